#pragma once
// The players' animation timelines played at the display time. The engine
// queues each player's timed animation requests as it generates, up to a
// minute ahead of what the viewer is shown; this plays the requests of a
// state kind (a foul, a dive, a keeper's kick, a celebration, ...) to the
// match scene's animators once the display reaches them, and re-arms those
// later than the display when the scene's clock jumps back (a replay), so
// that they play again.
//
// It only reads the engine: which requests have played is kept here, never
// on the engine's requests or players, so a match plays the same with the
// scene shown or not. The scene is installed on the engine's players (the
// engine's own animation seam) so that whatever reaches a player's scene
// reaches these animators.
#include "match/scene/MatchPlayerAnimations.h"
#include "me/geometry/meConst.h"

#include <cstdint>
#include <map>
#include <utility>

namespace ME {

class cMatch;
class cPlayer;
class MatchSceneVisuals;

class MatchAnimationTimeline {
public:
    explicit MatchAnimationTimeline(MatchSceneVisuals& visuals) : visuals_(visuals), scene_(visuals) {}

    // Makes this scene every engine player's (both sides, substitutes too);
    // Uninstall gives them the headless one back.
    void Install(cMatch& match);
    void Uninstall(cMatch& match);

    // Plays, for every player on the pitch (home first), each request of a
    // state kind that starts before the display time and has not played.
    void UpdateAllPlayerAnimations(cMatch& match, float time);
    // The scene's clock moved: for every player of the home side, then the
    // away side, the requests later than the time play again (a foul among
    // them gets him up first), and his visual is hard-reset.
    void ResetPlayerAnimations(cMatch& match, float time);

    void SetFastMode(bool fast) { scene_.SetFastMode(fast); }
    MatchPlayerAnimations& scene() { return scene_; }

private:
    using PlayerKey = std::pair<TeamID, int>;
    // The requests played, by their place in the player's queue, with their times.
    using Played = std::map<std::uint64_t, float>;

    void clearAnimationPlayedFlag(cPlayer& player, Played& played, float time);

    MatchSceneVisuals& visuals_;
    MatchPlayerAnimations scene_;
    std::map<PlayerKey, Played> played_;
};

}  // namespace ME
