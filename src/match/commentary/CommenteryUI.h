#pragma once
// The commentary bar of the match overlay: the current one-line commentary
// on a background in the colour of the club concerned; a goal's line
// flashes (the bar swaps its two colours every 0.25 s of scaled time).
// Every frame the scene controller asks it to update: it asks the engine's
// commentary for a line about the state in force and shows it once the
// display reaches that state (the engine plays ahead of the display, and a
// line never tells of what the viewer has not seen yet). It works only
// while the match-day feature Commentery is on. One bar per overlay; the
// class keeps the one found in the scene.
#include "me/flow/cCommentary.h"
#include "platform/scene/Component.h"

#include <deque>
#include <optional>

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

namespace ME {
class cMatch;
}

class CommenteryUI : public Component {
public:
    // A line made for a state, waiting for the display to reach the state.
    struct HeldLine {
        float stateTime = 0.0f;
        ME::cCommentaryRes line;
    };

    // The bar in the scene (inactive ones included), looked up when none is
    // cached or the cached one is gone; none without a bar.
    static CommenteryUI* Instance();

    ui::Image* CommenteryBG = nullptr;
    ui::Text* CommenteryText = nullptr;
    // The bar's own canvas group, looked up on first use.
    ui::CanvasGroup* cg = nullptr;
    // The last line shown.
    std::optional<ME::cCommentaryRes> lastComRes;
    // The background alpha of a line: the background's own, read with the
    // first line; -1 until then.
    float commentaryBoxBackgroundAlpha = -1.0f;
    bool firstCommentaryShown = false;
    bool commBarFlashing = false;
    float flashTimer = 0.0f;
    bool flashDimmed = false;
    // Lines made for states the display has not reached yet, oldest first.
    std::deque<HeldLine> heldLines;

    // With the feature Commentery on: asks the match's commentary for a line
    // about the state in force, holds it, and shows the newest held line the
    // display time `time` (simulation seconds) has reached. Lines made for
    // states beyond the engine's time (taken back by a rollback) are dropped.
    void PerformCommenteryUpdate(ME::cMatch& match, float time);
    // The step after the request: the engine stands at `engineTime`, the
    // commentary's answer (none: nothing new) is held for it, and the newest
    // held line the display time has reached is shown.
    void TakeLine(float engineTime, const ME::cCommentaryRes* res, float displayTime);
    // Shows a line: the background in colour 0 at the kept alpha (none for
    // an empty line), the text in colour 1.
    void SetCommentery(const ME::cCommentaryRes& comRes);
    // The alpha of the bar's canvas group.
    void SetCommenteryAlpha(float alpha);
    // The flash step: after each 0.25 s of scaled time a flashing line
    // swaps its background and text colours.
    void Flashing(float deltaTime);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static CommenteryUI* instance_;
};
