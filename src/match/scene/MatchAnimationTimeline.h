#pragma once
// The players' animation timelines played at the display time. The engine
// queues each player's timed animation requests as it generates, up to a
// minute ahead of what the viewer is shown; this plays the requests of a
// state kind (a foul, a dive, a keeper's kick, a celebration, ...) to the
// match scene's animators once the display reaches them, and re-arms those
// later than the display when the scene's clock jumps back (a replay), so
// that they play again. The requests of a layer kind (kicks, controls,
// headers, tackles, throw-ins, dribbles) are blended on the two action
// layers of the player's animator instead: each frame the best-weighted
// due request on its clip's blend curve shows on the current action's
// layer, the best one met before it on the previous action's layer.
//
// It only reads the engine: which requests have played, the blend weights,
// the layers' choices and the positions a clip began at are kept here,
// never on the engine's requests or players, so a match plays the same
// with the scene shown or not. The scene is installed on the engine's
// players (the engine's own animation seam) so that whatever reaches a
// player's scene reaches these animators.
#include "match/scene/MatchAnimationCalls.h"
#include "match/scene/MatchPlayerAnimations.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/PlayerAnimationData.h"
#include "platform/Vector3.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class cMatch;
class cPlayer;
class MatchSceneVisuals;

class MatchAnimationTimeline {
public:
    // The action layers are set through the animation seam the visuals share.
    MatchAnimationTimeline(MatchSceneVisuals& visuals, std::shared_ptr<MatchAnimationCalls> calls)
        : visuals_(visuals), calls_(std::move(calls)), scene_(visuals) {}

    // What one of a player's two action layers shows.
    struct ActionLayer {
        std::uint64_t request = 0;  // the request's place in his queue (0: none yet)
        PlayerAnimation kind = PlayerAnimation::NONE;
        const PlayerAnimationData::ClipData* clip = nullptr;
        float clipLength = 0.0f;      // seconds, at the clip's playback speed
        float normalisedTime = 0.0f;  // within the clip, this frame
        float targetWeight = 0.0f;    // the blend curve's value this frame
        // The weight last given to the layer (before the clip's maximum);
        // -1 until the first frame, which sets both layers to 0.
        float layerWeight = -1.0f;
        std::int32_t clipHash = -1;  // of the clip in the layer's override slot
        bool playing = false;        // the layer shows a clip this frame
        bool mirror = false;
    };
    struct ActionLayers {
        ActionLayer previous;  // layer 7
        ActionLayer current;   // layer 8
        // Where the player stood when a request's clip began to show
        // (pitch metres), by the request's place in his queue.
        std::map<std::uint64_t, Vector3> startPositions;
    };
    // A player's action layers as the last frame left them; none before his first frame.
    const ActionLayers* actionLayers(TeamID side, int number) const;

    // Makes this scene every engine player's (both sides, substitutes too);
    // Uninstall gives them the headless one back.
    void Install(cMatch& match);
    void Uninstall(cMatch& match);

    // Plays, for every player on the pitch (home first), each request of a
    // state kind that starts before the display time and has not played,
    // then blends his due layer requests on the action layers (not in fast
    // mode, when the animators are left alone).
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
    void blendActionLayers(cPlayer& player, const std::string& model, ActionLayers& layers,
                           const std::vector<Ref<cPlayerAnimation>>& requests, float time);

    MatchSceneVisuals& visuals_;
    std::shared_ptr<MatchAnimationCalls> calls_;
    MatchPlayerAnimations scene_;
    std::map<PlayerKey, Played> played_;
    std::map<PlayerKey, ActionLayers> layers_;
    std::vector<float> weights_;  // the frame's blend weights of one player's requests
};

}  // namespace ME
