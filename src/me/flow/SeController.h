#pragma once
// The engine's view of the match scene controller: the little the engine
// reads of it. In the client role the scene controller that owns the engine
// is one of these; in the server role the engine root makes a detached one
// that holds only the defaults, so the engine reads the same settings
// whichever role runs it.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/pitch/ModelAnimatorView.h"
#include "me/player/PlayerAnimation.h"
#include "me/setup/TacticInfo.h"
#include "platform/Vector3.h"

#include <map>
#include <string>

namespace ME {

class SeFixtureInfo;
class cMatch;

class SeController {
public:
    // Highlight modes.
    static constexpr int HIGHLIGHT_FULL = 0;
    static constexpr int HIGHLIGHT_KEY = 1;
    static constexpr int HIGHLIGHT_EXTENDED = 2;
    static constexpr int HIGHLIGHT_COMMENTARY = 3;
    static constexpr int HIGHLIGHT_DEBUG = 4;
    static constexpr int HIGHLIGHT_NONE = 5;
    static constexpr int HIGHLIGHT_GVX = 6;

    // The engine match record the client-role match is built from; not owned.
    SeFixtureInfo* seFixInfo = nullptr;
    // Presentation settings, at the values a controller starts with.
    int speedLevel = 3;
    float timeScale = 1.0f;
    int highlightMode = HIGHLIGHT_KEY;
    bool quickMatchShowingHighlight = false;
    // The display time.
    float time = 0.0f;
    // The scene positions of the ball and of the "PitchExtras" object; a
    // controller without a scene has neither.
    Ref<v3d> ballScenePosition;
    Ref<v3d> pitchExtrasScenePosition;

    // Contact delays by clip name, read from the animator's clips when a
    // match scene is set up; empty where no scene exists (the server role).
    static thread_local std::map<std::string, float> animationDelays;

    SeController() = default;
    explicit SeController(SeFixtureInfo* fixture) : seFixInfo(fixture) {}

    // The match is played out quickly without highlights.
    bool InFastMode() const { return highlightMode == HIGHLIGHT_NONE && !quickMatchShowingHighlight; }
    bool InGVXMode() const { return highlightMode == HIGHLIGHT_GVX; }
    bool InteractionsAllowed() const { return highlightMode == HIGHLIGHT_GVX; }
    // How much of the engine's current state has been shown.
    float CurrentTimeThisState(const cMatch& match) const;

    // Animation timing, from the clip table every role shares.
    // Seconds an animation lasts: 5 for FOULED and FALL_OVER, 0 for a kind
    // without a clip, else the clip's length over its playback speed.
    static float GetAnimationLength(PlayerAnimation kind);
    // Seconds from an animation's start to its ball contact: the clip's
    // contact time for the kinds that touch the ball, the "KeeperKick" delay
    // (0 without one) for KEEPER_KICK, 0 for the rest.
    static float GetAnimationDelay(PlayerAnimation kind);

    // ---- the computer manager ----
    // The match-day tactic record of the computer-managed side, which the
    // side's team logic fills when the viewer reaches its goals, cards and
    // injuries. Per thread, like every engine-wide value.
    static thread_local TacticInfo seTacticInfo;
    // ---- presentation of the models: the frame, the scene's placement of the pitch, the animators ----
    // The real time of the frame being drawn, s; read as at least 0.0001.
    float frameDeltaTime = 0.0f;
    // Where the pitch's origin lies in the scene, and the scene's scale.
    Vector3 localPos;
    Vector3 localScale = Vector3::one();
    // What the scene's animators report; none: the headless view.
    const ModelAnimatorView* animatorView = nullptr;

    float FrameDeltaTime() const { return frameDeltaTime > 0.0001f ? frameDeltaTime : 0.0001f; }
    // The effective time scale: the scene's own times the developer game speed.
    float TimeScale() const;
    const ModelAnimatorView& Animator() const {
        return animatorView ? *animatorView : ModelAnimatorView::Headless();
    }
    // A pitch position in the scene: x along the pitch, y up (the height less
    // 0.05 m when useHeight, else 0), z = -y, from the scene's origin and scale.
    Vector3 pitchToScreen(const v3d* pos, bool useHeight) const;
    // A pitch velocity in the scene's axes and scale; a direction has no origin.
    Vector3 pitchToScreenDirection(const v3d* velocity) const;
};

}  // namespace ME
