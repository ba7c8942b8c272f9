#pragma once
// The match view's overlay, built with the UI toolkit: a panel in the
// top-left corner with both sides' short names, the score and the match
// clock ("RED 1 - 0 BLU  23:41"); the commentary bar along the bottom edge
// (hidden until the scene controller shows it) with the list of timed
// commentary lines above it (nothing in the match queues lines into it);
// and, while the match-day feature AssistantManager is on, the assistant
// panel in the top-right corner, whose buttons take the pointer. With the
// match UI (the window's and the game's offline match), the match canvas
// "OverlayCanvasMatch" holds the match UI made from the data folder's
// templates: the overview panel (shown as the scene controller asks, and
// again after each change of what the match presents), the half-time
// screen of a break's tactics stop and the minimap. Each frame it is given
// what to show and hands the draw data of the UI's canvases to the
// renderer as an overlay batch.
#include "platform/gl/UiOverlay.h"
#include "platform/scene/Handle.h"
#include "platform/ui/UiDrawBuilder.h"

#include <array>
#include <string>

class AssistantPanelView;
class CommenteryParent;
class CommenteryUI;
class GameObject;

namespace ui {
class Canvas;
class Text;
}  // namespace ui
namespace overlay {
class MatchOverlay;
}  // namespace overlay
namespace ME::MatchdayEvent {
class OverviewReenableCheck;
}  // namespace ME::MatchdayEvent

namespace matchview {

class MatchOverlay {
public:
    MatchOverlay(int width, int height, std::array<std::string, 2> shortNames, bool withMatchUI = false);
    // Takes its canvas out of the scene (a later overlay draws alone).
    ~MatchOverlay();
    MatchOverlay(const MatchOverlay&) = delete;
    MatchOverlay& operator=(const MatchOverlay&) = delete;

    // The score and the clock, in match seconds (shown as minutes:seconds).
    // A blank clock shows the score alone.
    void Set(int homeScore, int awayScore, float clockSeconds, bool clockShown = true);
    // The overlay's geometry for the renderer.
    render::OverlayBatch Draw();
    // The same in two parts: the canvases drawn before `from` (a menu
    // cut-scene's own, with its people drawn between) returned, those
    // from it on in `above`.
    render::OverlayBatch Draw(const ui::Canvas* from, render::OverlayBatch& above);

    // What the panel's text reads now.
    const std::string& text() const;
    // Where the text's glyphs lie (pixels from the top-left corner), as last drawn.
    const render::OverlayClip& textBounds() const { return textBounds_; }
    // The commentary bar; the assistant panel (none with the feature off).
    CommenteryUI& commentary() const { return *commentary_; }
    CommenteryParent& commentaryList() const { return *commentaryList_; }
    AssistantPanelView* assistant() const { return assistant_; }
    // The commentary bar's place on the screen (pixels from the top-left corner).
    static render::OverlayClip CommentaryBarBounds(int width, int height);
    // The match UI's overlay root (none without the match UI, or when its
    // templates could not be loaded).
    overlay::MatchOverlay* matchUI() const;
    // Whether the half-time screen shows now, and the overview panel.
    bool halfTimeScreenShown() const;
    bool overviewShown() const;

    // The scene controller's re-check of the overview panel after a change
    // of what the match presents (the loaders' part, which this host plays).
    void OnReenableCheck(const ME::MatchdayEvent::OverviewReenableCheck& e);

private:
    // Lays the generated tab buttons out in a row, the overview tab's event
    // rows down their columns and the settings tab's rows with their
    // buttons side by side, and labels the play button.
    void layOutMatchUI();

    std::array<std::string, 2> names_;
    Handle<GameObject> matchCanvas_;
    Handle<overlay::MatchOverlay> matchUI_;
    Handle<GameObject> root_;
    const ui::Canvas* rootCanvas_ = nullptr;
    // The event system made for the assistant panel's buttons, if any.
    Handle<GameObject> eventSystem_;
    ui::Text* label_ = nullptr;
    CommenteryUI* commentary_ = nullptr;
    CommenteryParent* commentaryList_ = nullptr;
    AssistantPanelView* assistant_ = nullptr;  // the installed panel, owned by its installation
    ui::UiDrawBuilder builder_;
    gl::UiOverlay overlay_;
    render::OverlayClip textBounds_;
    int height_;
};

// "m:ss" of a match clock in seconds (whole seconds, rounded down).
std::string ClockText(float seconds);

}  // namespace matchview
