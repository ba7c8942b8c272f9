/*
 * Builds the overview and the ladder as components made entirely in code, then fills them with
 * data. Build creates the child texts and images and stores pointers to them, and Draw writes
 * through those pointers without checking, so a view has to come from Build before it is drawn.
 * Draw can be repeated with new data, since it only rewrites texts, colours and visibility.
 */
#include "economy/screens/EndOfSeasonViews.h"

#include "app/core/Translation.h"
#include "economy/seasonpass/EndOfSeasonTiers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetBuilder.h"

namespace GVX {
namespace {

using widgets::Place;

constexpr Color kPanel{0.10f, 0.12f, 0.18f, 1};
constexpr Color kLight{0.95f, 0.95f, 0.97f, 1};

// Places a box from the parent's lower left corner, so a larger y is higher up; the ladder relies
// on this to have row 0 at the bottom.
Place box(float x, float y, float w, float h) { return Place{{0, 0}, {0, 0}, {x, y}, {w, h}, {0, 0}}; }

}  // namespace

EndOfSeasonOverview* EndOfSeasonOverview::Build(Transform* parent, float x, float y, float w, float h) {
    auto* panel = widgets::MakeImage(parent, "EndOfSeasonOverview", box(x, y, w, h), kPanel);
    auto* view = panel->gameObject()->AddComponent<EndOfSeasonOverview>();
    // The fields and the names are paired by index, so both lists need the same order and the loop
    // the same count.
    ui::Text** fields[] = {&view->wins, &view->draws, &view->losses, &view->division, &view->passLevel, &view->clubValue};
    const char* names[] = {"Wins", "Draws", "Loss", "Division", "SeasonPass", "ClubValue"};
    for (int i = 0; i < 6; ++i) {
        // This is the lower edge of a line as a fraction of the panel height. The first line runs
        // from about 0.85 to 0.97 and the sixth from about 0.08 to 0.20, with a small gap between
        // neighbours.
        const float top = 1.0f - static_cast<float>(i + 1) / 6.5f;
        *fields[i] = widgets::MakeText(panel->transform(), names[i], Place::Row(top, top + 0.12f, 12), "", 18, kLight);
    }
    return view;
}

void EndOfSeasonOverview::Draw(const std::optional<SeasonEndData>& record, std::int64_t value) {
    // Points into the caller's record and is used only during this call.
    const EndSeasondata* season = record && record->SeasonalEndData ? &*record->SeasonalEndData : nullptr;
    const auto or_dash = [](bool known, std::int64_t n) { return known ? std::to_string(n) : std::string("-"); };
    const bool stats = season && season->EndSeasonStats;
    const bool divisions = season && season->EndSeasonDivisionData;
    // The condition is tested here as well as inside or_dash, because the argument is evaluated
    // before the call and would otherwise read a missing record.
    wins->text = Translation::GetText("gvx-wins") + ": " + or_dash(stats, stats ? season->EndSeasonStats->Wins : 0);
    draws->text = Translation::GetText("gvx-draws") + ": " + or_dash(stats, stats ? season->EndSeasonStats->Draws : 0);
    losses->text = Translation::GetText("gvx-losses") + ": " + or_dash(stats, stats ? season->EndSeasonStats->Losses : 0);
    division->text = Translation::GetText("gvx-highest-division") + ": " +
                     or_dash(divisions, divisions ? season->EndSeasonDivisionData->HighestDivision : 0);
    passLevel->text = Translation::GetText("gvx-season-pass-level") + ": " + or_dash(season != nullptr, season ? season->BattlePassLevel : 0);
    // The club value arrives apart from the record, so it is shown even when the other lines are
    // dashes.
    clubValue->text = Translation::GetText("gvx-current-club-value") + ": " + std::to_string(value);
}

EndOfSeasonLadder* EndOfSeasonLadder::Build(Transform* parent, float x, float y, float w, float h, int count) {
    auto* root = widgets::MakeRect(parent, "EndofSeasonRewardLadder", box(x, y, w, h));
    auto* ladder = root->AddComponent<EndOfSeasonLadder>();
    // With a height of 400 and five rows each slot is 80 high; a box is 72 high and starts 4 above
    // its slot's edge, which leaves 8 between boxes.
    const float rowH = h / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Row 0 at the bottom: the lowest threshold.
        auto* row = widgets::MakeImage(root->transform(), "RewardTierBox" + std::to_string(i), box(0, i * rowH + 4, w, rowH - 8), OtherTier);
        // Both lists grow together, as Draw uses one index for the two.
        ladder->rows.push_back(row);
        ladder->thresholds.push_back(widgets::MakeText(row->transform(), "ClubValueAmount", Place::Fill(8), "", 16, kLight));
    }
    return ladder;
}

std::optional<std::size_t> EndOfSeasonLadder::Draw(std::vector<nlohmann::json> tiers, std::int64_t value) {
    // Sorts the tiers as well as finding the club's one, so it has to run before the rows are
    // filled. The list is taken by value, which leaves the caller's order alone.
    const auto current = EndOfSeasonTiers::TierForClubValue(tiers, value);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows beyond the tiers are hidden and come back if a later call has more. Tiers beyond
        // the built rows are not drawn, though the returned position can still name one.
        const bool shown = i < tiers.size();
        rows[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        // Both colours are written each time, which clears a mark left by an earlier draw.
        rows[i]->color = current && *current == i ? CurrentTier : OtherTier;
        thresholds[i]->text = Translation::GetText(tiers[i].value("PackName", std::string())) + "  " +
                              std::to_string(tiers[i].value("ClubValue", std::int64_t{0}));
    }
    return current;
}

}  // namespace GVX
