/*
 * Fills the five boxes from a list whose first entry is the latest result. SetClubForm picks the
 * entries, finds each box by its path and hands both to DisplayFixtureForm, which sets the sprite
 * and the translated letter.
 */
#include "ui/widgets/Form.h"

#include "app/core/Translation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

std::vector<std::size_t> Form::ShownEntries(std::size_t listSize) {
    std::vector<std::size_t> out;
    // Counts down so that the latest result lands in the last filled box. Three results give 2, 1,
    // 0 for the first three boxes; with seven, entries 5 and 6 are left out.
    for (int i = Boxes - 1; i >= 0; --i)
        if (static_cast<std::size_t>(i) < listSize) out.push_back(static_cast<std::size_t>(i));
    return out;
}

const std::string& Form::GetResultSprite(const PastFixture& fixture) const {
    using R = GVXConstants::MatchResult;
    if (fixture.Result == R::Win) return WinSprite;
    if (fixture.Result == R::Lose) return LossSprite;
    return DrawSprite;
}

std::string Form::GetResultText(const PastFixture& fixture) {
    using R = GVXConstants::MatchResult;
    switch (fixture.Result) {
        case R::Win: return Translation::GetText("w");
        case R::Lose: return Translation::GetText("l");
        case R::Draw: return Translation::GetText("d");
    }
    // Reached only by a result value outside the three cases.
    return "-";
}

void Form::DisplayFixtureForm(ui::Image* box, const PastFixture* fixture) const {
    if (!box) return;
    if (!fixture) {
        box->sprite = UnplayedSprite;
        return;
    }
    box->sprite = GetResultSprite(*fixture);
    if (auto* letter = box->gameObject()->GetComponentInChildren<ui::Text>(true)) letter->text = GetResultText(*fixture);
}

void Form::SetClubForm(const std::vector<PastFixture>& lastFixtures) {
    const std::vector<std::size_t> shown = ShownEntries(lastFixtures.size());
    for (int i = 0; i < Boxes; ++i) {
        auto* box = widgets::Part<ui::Image>(*this, "MatchPanel/Match" + std::to_string(i));
        const auto at = static_cast<std::size_t>(i);
        // Boxes past the shown entries get a null fixture, which selects the unplayed look. The
        // pointer into the caller's list is used only during this call.
        DisplayFixtureForm(box, at < shown.size() ? &lastFixtures[shown[at]] : nullptr);
    }
}

}  // namespace GVX
