#pragma once
// The engine's view of the match scene controller: the little the engine
// reads of it. In the client role the scene controller that owns the engine
// is one of these; in the server role the engine root makes a detached one
// that holds only the defaults, so the engine reads the same settings
// whichever role runs it.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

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

    SeController() = default;
    explicit SeController(SeFixtureInfo* fixture) : seFixInfo(fixture) {}

    // The match is played out quickly without highlights.
    bool InFastMode() const { return highlightMode == HIGHLIGHT_NONE && !quickMatchShowingHighlight; }
    bool InGVXMode() const { return highlightMode == HIGHLIGHT_GVX; }
    bool InteractionsAllowed() const { return highlightMode == HIGHLIGHT_GVX; }
    // How much of the engine's current state has been shown.
    float CurrentTimeThisState(const cMatch& match) const;
};

}  // namespace ME
