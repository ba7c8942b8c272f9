/*
 * Holds the on state of toggles and the rule that a group has one on at most. Toggle and
 * ToggleGroup point at each other, and each clears the other's pointer when destroyed. Switching
 * on reports to the group, which switches the others off through the same Set.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/ToggleGroup.h"

namespace ui {

void Toggle::Awake() {
    Selectable::Awake();
    RefreshGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetIsOn(bool on) { Set(on, true); }
// Silences only this toggle's listeners; others that the group switches off still tell theirs.
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    if (on == isOn_) return;
    isOn_ = on;
    RefreshGraphic();
    // The group goes first, so the others have been switched off before this toggle's listeners
    // run. Switching off does not report back, which ends the recursion.
    if (on && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::RefreshGraphic() {
    if (Graphic* check = graphic.get()) check->alphaMultiplier = isOn_ ? 1.0f : 0.0f;
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // The one that is on in a group that must keep one stays on.
    ToggleGroup* g = group_.get();
    // Only clicks are held back here; SetIsOn(false) still switches it off.
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Works on a copy, since listeners may change the group's list.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != on && t->isOn()) t->Set(false, true);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : ActiveToggles()) t->Set(false, true);
}

}  // namespace ui
