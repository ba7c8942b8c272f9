/*
 * Takes lines from the match's commentary, holds each until the display time reaches the engine
 * time it was made at, then shows it. PerformCommenteryUpdate feeds TakeLine, which keeps
 * heldLines in time order and passes a due line to SetCommentery. That stores the line, so
 * Flashing, run on each update, can recolour the bar from it later.
 */
#include "match/commentary/CommenteryUI.h"

#include "match/day/MatchdayFeatures.h"
#include "me/flow/cMatch.h"
#include "platform/Time.h"
#include "platform/math/ColorConversions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Colours travel as 8-bit channels; the view takes 0-to-1 floats.
Color ToColor(const Color32& c) { return ColorConversions::FromColor32(c); }

// The pair of a line, or two clear colours when it holds none.
ME::cCommentaryColours ColoursOf(const ME::cCommentaryRes& res) {
    return res.colours ? *res.colours : ME::cCommentaryColours{};
}

}  // namespace

CommenteryUI* CommenteryUI::instance_ = nullptr;

CommenteryUI* CommenteryUI::Instance() {
    if (!instance_) instance_ = Object::FindObjectOfType<CommenteryUI>(true);
    return instance_;
}

void CommenteryUI::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void CommenteryUI::PerformCommenteryUpdate(ME::cMatch& match, float time) {
    // With the feature off or no commentary, held lines are neither dropped nor shown.
    if (!MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::Commentery) || !match.commentary) return;
    TakeLine(match.time, match.commentary->updateCommentary(time), time);
}

void CommenteryUI::TakeLine(float engineTime, const ME::cCommentaryRes* res, float time) {
    // A rollback takes the engine's future back; the lines made for it go too.
    while (!heldLines.empty() && heldLines.back().stateTime > engineTime) heldLines.pop_back();
    // The commentary rewrites its one record on every request: the line is
    // kept as it is now.
    if (res) heldLines.push_back({engineTime, *res});
    // Each due line overwrites the one before, so only the newest is shown: with lines at 10, 12
    // and 15 and a time of 13, the first two leave the queue and 12 appears.
    std::optional<HeldLine> due;
    while (!heldLines.empty() && heldLines.front().stateTime <= time) {
        due = std::move(heldLines.front());
        heldLines.pop_front();
    }
    if (due) SetCommentery(due->line);
}

void CommenteryUI::SetCommentery(const ME::cCommentaryRes& comRes) {
    lastComRes = comRes;
    const ME::cCommentaryColours colours = ColoursOf(comRes);
    if (CommenteryBG) {
        // The value -1 marks the authored alpha as not yet read. It has to be taken before the
        // first write below, since an empty line sets the alpha to 0 and later lines would
        // otherwise inherit that.
        if (commentaryBoxBackgroundAlpha == -1.0f) commentaryBoxBackgroundAlpha = CommenteryBG->color.a;
        Color bg = ToColor(colours[0]);
        bg.a = comRes.text.empty() ? 0.0f : commentaryBoxBackgroundAlpha;
        CommenteryBG->color = bg;
    }
    if (CommenteryText) {
        CommenteryText->color = ToColor(colours[1]);
        CommenteryText->text = comRes.text;
    }
    firstCommentaryShown = true;
    commBarFlashing = comRes.flashing;
}

void CommenteryUI::SetCommenteryAlpha(float alpha) {
    // Looked up once and kept; an object without a canvas group is given one on the first call.
    if (!cg) cg = gameObject()->GetComponent<ui::CanvasGroup>();
    if (!cg) cg = gameObject()->AddComponent<ui::CanvasGroup>();
    cg->alpha = alpha;
}

void CommenteryUI::Update() { Flashing(Time::deltaTime()); }

void CommenteryUI::Flashing(float deltaTime) {
    if (!commBarFlashing) {
        flashTimer = 0.0f;
        return;
    }
    flashTimer += deltaTime;
    // The wait must exceed 0.25 seconds: with frames of 0.1 the change comes on the third, at 0.3,
    // and the excess is dropped as the timer restarts from 0.
    if (flashTimer <= 0.25f) return;
    flashTimer = 0.0f;
    const bool wasDimmed = flashDimmed;
    flashDimmed = !flashDimmed;
    const ME::cCommentaryColours colours = lastComRes ? ColoursOf(*lastComRes) : ME::cCommentaryColours{};
    const Color first = ToColor(colours[wasDimmed ? 1 : 0]);
    const Color second = ToColor(colours[wasDimmed ? 0 : 1]);
    if (CommenteryBG) CommenteryBG->color = first;
    if (CommenteryText) CommenteryText->color = second;
}
