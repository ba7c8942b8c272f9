/*
 * Everything drawn here follows from two running values: changing one of them, or the percentage
 * flag through its setter, ends in UpdateBars, which works out both halves and both texts anew.
 * Both sides are redone because each share depends on the sum, so a change at home also moves the
 * away half. Awake looks the parts up, and a part that is absent is skipped wherever it would be
 * used.
 */
#include "match/overlay/MatchdayStatsBar.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace overlay {

namespace {
// Gives null both for a missing child and for a child without a T, so one check covers the two
// cases.
template <class T>
T* Part(Transform* root, std::string_view path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void MatchdayStatsBar::Awake() {
    // A part found by its name replaces what the bar held (a copy holds its original's).
    Transform* t = transform();
    const auto find = [t]<class T>(T*& part, std::string_view path) {
        if (T* found = Part<T>(t, path)) part = found;
    };
    find(StatName, "Name");
    find(HomeText, "HomeValue");
    find(AwayText, "AwayValue");
    find(StatBar, "Bar");
    find(HomeBar, "Bar/Home");
    find(AwayBar, "Bar/Away");
    // The same two objects again, now for their Image: the size goes through the rect, the colour
    // through the image.
    find(HomeBarImage, "Bar/Home");
    find(AwayBarImage, "Bar/Away");
}

float MatchdayStatsBar::StatContainerWidth() const { return StatBar ? StatBar->rect().width : 0.0f; }

float MatchdayStatsBar::Total() const {
    const float sum = homeValue_ + awayValue_;
    return sum == 0.0f ? 2.0f : sum;
}

float MatchdayStatsBar::barSize(float value) const {
    const float w = StatContainerWidth();
    // Without this case both halves would shrink to nothing before the first event, as 0 / 2 of
    // the width is 0.
    if (homeValue_ == 0.0f && awayValue_ == 0.0f) return w * 0.5f - GAP;
    // With a width of 200 and values 3 and 1 the halves are 145 and 45. A side at 0 would come to
    // -5, hence the lower bound.
    return std::max(0.0f, w * value / Total() - GAP);
}

float MatchdayStatsBar::HomeBarSize() const { return barSize(homeValue_); }
float MatchdayStatsBar::AwayBarSize() const { return barSize(awayValue_); }

// Each side is rounded by itself, so the two percentages need not add up to 100: 1 against 7 gives
// 13% and 88%.
std::string MatchdayStatsBar::valueText(float value) const {
    // Whole numbers, halves away from zero.
    if (IsPercentage) return std::to_string(std::lround(value / Total() * 100.0f)) + "%";
    return std::to_string(std::lround(value));
}

std::string MatchdayStatsBar::GetHomeValue() const { return valueText(homeValue_); }
std::string MatchdayStatsBar::GetAwayValue() const { return valueText(awayValue_); }

void MatchdayStatsBar::UpdateBars() {
    // Only the width is written; each half keeps the height it has.
    if (HomeBar) HomeBar->SetSizeDelta({HomeBarSize(), HomeBar->sizeDelta().y});
    if (AwayBar) AwayBar->SetSizeDelta({AwayBarSize(), AwayBar->sizeDelta().y});
    if (HomeText) HomeText->text = GetHomeValue();
    if (AwayText) AwayText->text = GetAwayValue();
}

void MatchdayStatsBar::SetPecentage(bool flag) {
    IsPercentage = flag;
    UpdateBars();
}

// The amount is added, not assigned, so passing 0 keeps the value and merely redraws.
void MatchdayStatsBar::IncHomeValue(float v) {
    homeValue_ += v;
    UpdateBars();
}

void MatchdayStatsBar::IncAwayValue(float v) {
    awayValue_ += v;
    UpdateBars();
}

void MatchdayStatsBar::SetName(const std::string& text) {
    if (StatName) StatName->text = text;
}

std::string MatchdayStatsBar::GetName() const { return StatName ? StatName->text : std::string(); }

void MatchdayStatsBar::SetVisuals(Color homeColour, Color awayColour) {
    SetHomeColour(homeColour);
    SetAwayColour(awayColour);
    UpdateBars();
}

void MatchdayStatsBar::SetHomeColour(Color colour) {
    if (HomeBarImage) HomeBarImage->color = colour;
}

void MatchdayStatsBar::SetAwayColour(Color colour) {
    if (AwayBarImage) AwayBarImage->color = colour;
}

Color MatchdayStatsBar::GetHomeColour() const { return HomeBarImage ? HomeBarImage->color : Color{}; }
Color MatchdayStatsBar::GetAwayColour() const { return AwayBarImage ? AwayBarImage->color : Color{}; }

}  // namespace overlay
