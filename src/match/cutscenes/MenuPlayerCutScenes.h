#pragma once
// The menu cut-scenes that choose among their asset's tracks: the training
// drill (one child of "TrainingAnimations" by the training card), the
// level-up celebration (one of four named tracks), and the pack opening's
// star-player reveals (a slow-motion track and, for a top player, a
// walk-out). Draws use the platform's clock-seeded `Random`; the pure
// choices are exposed for tests.
#include "app/players/PlayerData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

class PlayableDirector;
struct TimelineTrack;

namespace GVX {

class TrainingCutScene : public Component {
public:
    enum class TrainingType { Attacking = 0, Defending = 1, GoalKeeper = 2, Technical = 3, Physical = 4 };
    Handle<::PlayableDirector> director;
    std::vector<std::shared_ptr<TimelineTrack>> trackAssets;
    std::shared_ptr<TimelineTrack> animationTrack;

    // The child track a training card shows.
    static TrainingType TypeOf(int trainingCardID);
    // False (logged) when the asset has no "TrainingAnimations" group.
    bool InitialiseScene(int trainingCardID);
    void OnAnimationEnd();
};

struct LevelUpCelebration {
    static const std::vector<std::string>& Names();
    // Unmutes the root track named `chosen` and mutes the other three.
    static void Choose(::PlayableDirector* director, const std::string& chosen);
};

class PlayerCutScene : public Component {
public:
    Handle<::PlayableDirector> director;
    std::vector<std::shared_ptr<TimelineTrack>> slowmotionTracks;
    std::shared_ptr<TimelineTrack> slowmotionTrack;
    PlayerData player;

    void InitPlayer(const PlayerData& mainPlayer);
    void PlayTrack();
    virtual void CreateAssetTrackList() {}
    virtual void UnmuteTrack() {}
    virtual void OnPostAnimation() {}

protected:
    // The child tracks of a root group track of the director's timeline.
    std::vector<std::shared_ptr<TimelineTrack>> ChildrenOf(const std::string& group) const;
};

class GoodPlayerCutScene : public PlayerCutScene {
public:
    void CreateAssetTrackList() override;
    void UnmuteTrack() override;
    void OnPostAnimation() override;
};

class TopPlayerCutScene : public PlayerCutScene {
public:
    // The pack opening's animation kinds.
    enum class AnimationType { GoalKeeper = 0, Defender = 1, CentreMid = 2, Winger = 3, Forward = 4 };
    std::vector<std::shared_ptr<TimelineTrack>> walkOutTracks;
    std::shared_ptr<TimelineTrack> walkOutTrack;

    static AnimationType SetAnimationType(int position);
    void CreateAssetTrackList() override;
    void UnmuteTrack() override;
    void OnPostAnimation() override;
};

}  // namespace GVX
