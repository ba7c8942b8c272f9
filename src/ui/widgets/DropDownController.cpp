/*
 * Keeps the hidden options as a list of indexes, apart from the list object that exists only while
 * the drop-down is open. EnableOption changes both the indexes and any open entry, while
 * LateUpdate catches a newly opened list and applies the stored indexes to it. An option's index
 * doubles as the child index of its entry.
 */
#include "ui/widgets/DropDownController.h"

#include "app/core/Translation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>
#include <cctype>

void DropDownController::Awake() { dropdown_ = gameObject()->GetComponent<ui::Dropdown>(); }

GameObject* DropDownController::EntryOf(int index) const {
    GameObject* list = dropdown_ ? dropdown_->list() : nullptr;
    if (!list || index < 0) return nullptr;
    Transform* entry = list->transform()->GetChild(index);
    return entry ? entry->gameObject() : nullptr;
}

void DropDownController::EnableOption(int index, bool enable) {
    // An index is stored only when missing, so the single erase is enough to enable it again. It
    // is kept even while the list is closed.
    auto it = std::find(indexesToDisable.begin(), indexesToDisable.end(), index);
    if (enable && it != indexesToDisable.end()) indexesToDisable.erase(it);
    if (!enable && it == indexesToDisable.end()) indexesToDisable.push_back(index);
    widgets::SetShown(EntryOf(index), enable);
}

void DropDownController::EnableOption(const std::string& label, bool enable) {
    if (!dropdown_) return;
    const auto& options = dropdown_->options;
    // Only the first option with this text is switched; a later one with the same text keeps its
    // state.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].text == label) return EnableOption(static_cast<int>(i), enable);
}

void DropDownController::ToggleAllOptions(bool enabled) {
    if (!dropdown_) return;
    for (std::size_t i = 0; i < dropdown_->options.size(); ++i) EnableOption(static_cast<int>(i), enabled);
}

void DropDownController::ApplyToOpenList() {
    GameObject* list = dropdown_ ? dropdown_->list() : nullptr;
    if (!list) return;
    for (int i = 0; i < list->transform()->childCount(); ++i) {
        const bool hidden = std::find(indexesToDisable.begin(), indexesToDisable.end(), i) != indexesToDisable.end();
        widgets::SetShown(EntryOf(i), !hidden);
    }
    appliedTo_ = list;
}

void DropDownController::LateUpdate() {
    GameObject* list = dropdown_ ? dropdown_->list() : nullptr;
    // Remembering the list last handled means the entries are set once per opening and not in each
    // frame.
    if (list && appliedTo_.get() != list) ApplyToOpenList();
}

void DropDownController::TranslateDropdown() {
    if (!dropdown_) return;
    for (std::size_t i = 0; i < dropdown_->options.size(); ++i) {
        GameObject* entry = EntryOf(static_cast<int>(i));
        auto* label = entry ? widgets::Part<ui::Text>(entry->transform(), "Item Label") : nullptr;
        if (!label) continue;
        std::string key = dropdown_->options[i].text;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which the bytes of non-ASCII text can be.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        label->text = Translation::GetText(key);
    }
}
