/*
 * Builds a fixed set of level columns once and repaints them for a given pass state. Build creates
 * the images and texts and keeps pointers to them in the strip, a component on the panel that
 * holds them; Draw then only changes colours, texts, fill and visibility. Column i stands for
 * firstLevel + i, so drawing again with another first level moves the same columns along the
 * table. Draw ends with placeLockedRows, which reads the reached flags and the visibility just
 * set.
 */
#include "economy/screens/SeasonPassStrip.h"

#include "economy/seasonpass/SeasonPassProgress.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetBuilder.h"

#include <algorithm>

namespace GVX {
namespace {

using widgets::Place;

constexpr Color kPanel{0.10f, 0.12f, 0.18f, 1};
constexpr Color kNoReward{0.18f, 0.19f, 0.24f, 1};
constexpr Color kTick{0.15f, 0.85f, 0.30f, 1};
constexpr Color kPadlock{0.45f, 0.10f, 0.12f, 1};
constexpr Color kBarBack{0.20f, 0.22f, 0.28f, 1};
constexpr Color kBarFill{0.58f, 1.00f, 0.47f, 1}; // (149, 255, 121)

// Places a rectangle of fixed size by its offset from the parent's bottom left corner.
Place box(float x, float y, float w, float h) { return Place{{0, 0}, {0, 0}, {x, y}, {w, h}, {0, 0}}; }

Color faded(Color c, bool reached) {
    c.a = reached ? 1.0f : 0.5f;
    return c;
}

}  // namespace

Color SeasonPassStrip::RewardColour(const BattlePassReward* reward) {
    if (!reward) return kNoReward;
    switch (reward->itemID) {
    case 0: return {0.20f, 0.65f, 0.30f, 1};  // cash
    case 1: return {0.95f, 0.80f, 0.20f, 1};  // coins
    case 2: return {0.35f, 0.55f, 0.95f, 1};  // a pack
    case 3: return {0.70f, 0.45f, 0.90f, 1};  // contracts
    case 5:
    case 6: return {0.95f, 0.55f, 0.25f, 1};  // a player
    case 7: return {0.90f, 0.35f, 0.60f, 1};  // a cosmetic
    // Kinds without a case of their own get the same dark cell as a missing reward.
    default: return kNoReward;
    }
}

SeasonPassStrip* SeasonPassStrip::Build(Transform* parent, float x, float y, float w, float h, int count) {
    auto* panel = widgets::MakeImage(parent, "SeasonPass", box(x, y, w, h), kPanel);
    auto* strip = panel->gameObject()->AddComponent<SeasonPassStrip>();
    Transform* root = panel->transform();
    // Rectangles placed from the panel's top left (the canvas counts up from the bottom).
    const auto fromTop = [h](float bx, float by, float bw, float bh) { return box(bx, h - by - bh, bw, bh); };
    // The progress bar along the top.
    auto* bar = widgets::MakeImage(root, "ProgressBar", fromTop(10, 8, w - 20, 18), kBarBack);
    strip->progressFill = widgets::MakeImage(bar->transform(), "Fill", Place::Fill(), kBarFill);
    strip->progressFill->type = ui::Image::Type::Filled;
    strip->progressText = widgets::MakeText(bar->transform(), "XPAmount", Place::Fill(), "", 12, {0.05f, 0.05f, 0.05f, 1});
    // count is the divisor here, so it must be above zero.
    const float columnW = (w - 20) / static_cast<float>(count);
    // Cells are square, limited by the column width less 10 or by the height left for two rows,
    // where 40 covers the number row of 30 and 10 at the bottom: w 620, h 236 and six columns give
    // columnW 100 and cell min(90, 80) = 80.
    const float top = 36, cell = std::min(columnW - 10, (h - top - 40) / 2);
    for (int i = 0; i < count; ++i) {
        // Centres the cell in its column: with those sizes column 0 starts at 10 + 0 + (100 - 80)
        // / 2 = 20.
        const float cx = 10 + i * columnW + (columnW - cell) / 2;
        Column column;
        column.freeCell = widgets::MakeImage(root, "Free" + std::to_string(i), fromTop(cx, top, cell, cell), kNoReward);
        column.freeTick = widgets::MakeImage(column.freeCell->transform(), "TickImage", Place::At({0.8f, 0.8f}, {12, 12}), kTick);
        column.number = widgets::MakeText(root, "Level" + std::to_string(i), fromTop(cx, top + cell, cell, 30), "", 16,
                                          {1, 1, 1, 1}, ui::TextAnchor::MiddleCenter, true);
        column.premiumCell = widgets::MakeImage(root, "Premium" + std::to_string(i), fromTop(cx, top + cell + 30, cell, cell), kNoReward);
        column.premiumTick = widgets::MakeImage(column.premiumCell->transform(), "TickImage", Place::At({0.8f, 0.8f}, {12, 12}), kTick);
        column.padlock = widgets::MakeImage(column.premiumCell->transform(), "Locked", Place::At({0.2f, 0.8f}, {12, 12}), kPadlock);
        strip->columns.push_back(column);
    }
    // The levels ahead as rows (free rewards, level numbers, premium
    // rewards): drawn nothing of their own, they are what the season pass's
    // tutorial frames. Placed by each drawing.
    strip->lockedRows = widgets::MakeRect(root, "Locked", box(0, 0, 0, h));
    widgets::MakeRect(strip->lockedRows->transform(), "RewardRowFree", fromTop(0, top, 0, cell));
    widgets::MakeRect(strip->lockedRows->transform(), "RewardLevelRow", fromTop(0, top + cell, 0, 30));
    widgets::MakeRect(strip->lockedRows->transform(), "RewardRowPaid", fromTop(0, top + cell + 30, 0, cell));
    strip->stripWidth_ = w;
    strip->columnWidth_ = columnW;
    return strip;
}

void SeasonPassStrip::Draw(const std::vector<BattlePassLevel>& table, const UsersBattlePass& pass, std::int32_t firstLevel) {
    const auto progress = SeasonPassProgress::Progress(table, pass);
    progressFill->SetFillAmount(progress.fill);
    progressText->text = progress.atTop ? std::string() : std::to_string(progress.gathered) + "/" + std::to_string(progress.needed);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        auto& column = columns[i];
        column.level = firstLevel + static_cast<std::int32_t>(i);
        const auto* entry = SeasonPassProgress::Entry(table, column.level);
        // Columns past the table's end or below level 1 are hidden; ticks and padlock are children
        // of the cells and go with them.
        const bool shown = entry && column.level >= 1;
        for (auto* part : {column.freeCell, column.premiumCell}) part->gameObject()->SetActive(shown);
        column.number->gameObject()->SetActive(shown);
        // A hidden column keeps its old reached flag, which is why placeLockedRows tests
        // visibility too.
        if (!shown) continue;
        column.reached = column.level <= pass.Level;
        column.freeCell->color = faded(RewardColour(entry->FreeReward.get()), column.reached);
        column.premiumCell->color = faded(RewardColour(entry->PremiumReward.get()), column.reached);
        column.number->text = std::to_string(column.level);
        column.freeTick->gameObject()->SetActive(column.reached && entry->FreeReward != nullptr);
        // The premium tick needs a premium pass as well as the level, while the padlock depends on
        // the pass alone and so also stands on reached levels.
        column.premiumTick->gameObject()->SetActive(column.reached && pass.IsPremium && entry->PremiumReward != nullptr);
        column.padlock->gameObject()->SetActive(!pass.IsPremium);
    }
    placeLockedRows();
}

void SeasonPassStrip::placeLockedRows() {
    if (!lockedRows) return;
    // From the first column ahead to the strip's end; none ahead: no width.
    std::size_t first = 0;
    // Levels rise from left to right, so the reached columns come first; hidden ones ahead of the
    // first open level are passed over too.
    while (first < columns.size() && (columns[first].reached || !columns[first].freeCell->gameObject()->activeSelf()))
        ++first;
    // With a strip 620 wide, columns of 100 and two of them reached, left is 10 + 200 = 210 and
    // the width 620 - 10 - 210 = 400.
    const float left = 10 + static_cast<float>(first) * columnWidth_;
    const float width = first < columns.size() ? std::max(0.0f, stripWidth_ - 10 - left) : 0.0f;
    if (auto* rt = lockedRows->GetComponent<ui::RectTransform>()) {
        rt->SetAnchoredPosition({left, rt->anchoredPosition().y});
        rt->SetSizeDelta({width, rt->sizeDelta().y});
    }
    // The rows sit at x 0 inside Locked and move with it, so only their width needs setting.
    for (Transform* row : lockedRows->transform()->children())
        if (auto* rt = row->gameObject()->GetComponent<ui::RectTransform>()) rt->SetSizeDelta({width, rt->sizeDelta().y});
}

}  // namespace GVX
