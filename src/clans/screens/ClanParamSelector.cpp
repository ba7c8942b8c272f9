/*
 * Steps through a list of numbers with two arrow buttons and reports each selection through
 * OnSelect. InitSelector reports the starting value too, so OnSelect has to be assigned before it
 * is called.
 */
#include "clans/screens/ClanParamSelector.h"

#include "clans/screens/ClanScreenParts.h"
#include "platform/ui/Text.h"

namespace GVX {

void ClanParamSelector::InitReferences() {
    // Reached from both Awake and InitSelector, in either order; the flag makes the second call do
    // nothing.
    if (wired_) return;
    wired_ = true;
    choice = ClanScreenParts::ChildComponent<ui::Text>(gameObject(), "Container/Selector/Choice");
    ClanScreenParts::OnClick(gameObject(), "Container/Selector/Left", [this] { OnLeftClicked(); });
    ClanScreenParts::OnClick(gameObject(), "Container/Selector/Right", [this] { OnRightClicked(); });
}

void ClanParamSelector::InitSelector(std::vector<std::int32_t> values) {
    InitReferences();
    indexValues = std::move(values);
    // A position that still fits the new list is kept; position 3 in a list of two values goes
    // back to 0.
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<std::int32_t>(indexValues.size())) CurrentIndex = 0;
    select();
}

void ClanParamSelector::OnRightClicked() {
    if (indexValues.empty()) return;
    // With three values, right from position 2 goes to 0, and OnLeftClicked takes 0 back to 2.
    CurrentIndex = CurrentIndex + 1 >= static_cast<std::int32_t>(indexValues.size()) ? 0 : CurrentIndex + 1;
    select();
}

void ClanParamSelector::OnLeftClicked() {
    if (indexValues.empty()) return;
    CurrentIndex = CurrentIndex - 1 < 0 ? static_cast<std::int32_t>(indexValues.size()) - 1 : CurrentIndex - 1;
    select();
}

// An empty list gives 0, which looks the same as a listed 0.
std::int32_t ClanParamSelector::CurrentValue() const {
    return CurrentIndex >= 0 && CurrentIndex < static_cast<std::int32_t>(indexValues.size()) ? indexValues[CurrentIndex] : 0;
}

void ClanParamSelector::select() {
    // The text pointer is null when the Choice child was not found, so the handler must allow for
    // that.
    if (OnSelect && !indexValues.empty()) OnSelect(choice.get(), CurrentValue());
}

}  // namespace GVX
