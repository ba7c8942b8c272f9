#pragma once
// Builds the match UI under the match canvas ("OverlayCanvasMatch") from the
// data folder's templates: the overview-mode screen ("UI/TZLMatchOverviewMode":
// the overview panel with its tabs and play button, the half-time screen
// and the background behind it) and the overlay root ("UI/MatchOverlay_GVX":
// its root component and the minimap). The templates hold the look and the
// components; this loader sets the references between their objects by
// the names the layouts give them (docs/match-overlay.md), wires the
// panel's play button, the half-time screen's continue button and the
// score widgets, the overview tab's event list and statistic bars, the
// latest-scores block and the settings tab (whose rows it makes with the
// Settings feature), and lets the minimap hear the match start (or makes
// its markers at once when the match has started). The overlay root sets
// up the rest when it starts (the next frame).
#include <string>

class GameObject;

namespace overlay {

class MatchOverlay;

class MatchUILoader {
public:
    static constexpr const char* OVERVIEW_TEMPLATE = "UI/TZLMatchOverviewMode";
    static constexpr const char* OVERLAY_TEMPLATE = "UI/MatchOverlay_GVX";

    // Copies both templates under the canvas; the overlay root, or null with
    // the reason logged when a template cannot be loaded (the match plays
    // on without the overlay; nothing of a half-made UI is left behind).
    static MatchOverlay* Load(GameObject& canvas);
};

}  // namespace overlay
