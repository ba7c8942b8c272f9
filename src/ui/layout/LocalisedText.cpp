/*
 * Writes a key's translation into the Text on the same object, listening to the app bus from
 * OnEnable to OnDisable.
 */
#include "ui/layout/LocalisedText.h"

#include "app/core/Translation.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"

namespace GVX {

// Members that are absent keep their present values; the label itself changes at the next
// Refresh().
void LocalisedText::ReadFields(const nlohmann::json& f) {
    key = f.value("key", key);
    upper = f.value("upper", upper);
}

void LocalisedText::SetKey(std::string k, bool upperCase) {
    key = std::move(k);
    upper = upperCase;
    Refresh();
}

void LocalisedText::Refresh() {
    // Without a key the Text keeps whatever it already shows.
    if (key.empty()) return;
    if (auto* text = GetComponent<ui::Text>()) {
        const std::string t = Translation::GetText(key);
        text->text = upper ? ToUpperText(t) : t;
    }
}

void LocalisedText::OnEnable() {
    Refresh();
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &LocalisedText::onTranslations);
        // Set only when a bus was there, so OnDisable() removes just a listener that was added.
        listening_ = true;
    }
}

void LocalisedText::OnDisable() {
    if (!listening_) return;
    if (EventManager* bus = AppBus()) bus->RemoveListener(this, &LocalisedText::onTranslations);
    listening_ = false;
}

void LocalisedText::onTranslations(const UpdateTranslations&) { Refresh(); }

}  // namespace GVX
