/*
 * Finds or makes the view that draws a landing pack slot. ViewOf looks first for a view among the
 * slot object's components, then asks the installed maker, and falls back to the headless view
 * defined here. The headless view is added to the object itself, so the next call finds it again.
 */
#include "ui/club/landing/LandingPackSlot.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "ui/club/screens/ScreenParts.h"

namespace GVX {

namespace {

// The headless slot: the layout's "Empty" text, or its "Pack" face with the
// pack's tier name.
class NamedPackSlot : public Component, public LandingPackSlot {
public:
    void InitPack(std::int32_t, const std::optional<TimedPack>& pack, bool anotherPackUnlocking) override {
        GameObject* slot = gameObject();
        ScreenParts::SetActive(slot, "Empty", !pack.has_value());
        ScreenParts::SetActive(slot, "Pack", pack.has_value());
        if (!pack) return;
        // The tier is the part before the first '#', so "Gold#x" shows "Gold". Without a '#', find
        // gives npos and the whole id is shown.
        ScreenParts::SetText(slot, "Pack/Name", pack->PackID.substr(0, pack->PackID.find('#')));
        ScreenParts::SetActive(slot, "Pack/Unlocking", anotherPackUnlocking && pack->PackOpenTime != 0);
    }
};

LandingPackSlots::Maker& maker() {
    static LandingPackSlots::Maker installed;
    return installed;
}

// The view already on a slot object.
LandingPackSlot* existing(const GameObject* slot) {
    for (const auto& component : slot->components())
        if (auto* view = dynamic_cast<LandingPackSlot*>(component.get())) return view;
    return nullptr;
}

}  // namespace

namespace LandingPackSlots {

void Install(Maker m) { maker() = std::move(m); }
void Uninstall() { maker() = nullptr; }

LandingPackSlot* ViewOf(GameObject* slot, int index) {
    if (!slot) return nullptr;
    if (LandingPackSlot* view = existing(slot)) return view;
    // An empty std::function throws when called, hence the test; a maker that returns null also
    // leads to the headless view.
    LandingPackSlot* view = maker() ? maker()(slot, index) : nullptr;
    return view ? view : slot->AddComponent<NamedPackSlot>();
}

}  // namespace LandingPackSlots
}  // namespace GVX
