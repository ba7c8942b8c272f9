/*
 * Keeps the texts of one settings row beside handles to the scene objects that show them. The
 * constructor sizes the handle lists, SetRowText and SetRowButton attach the objects, and only
 * then can listeners be added. ButtonText, RowButtons and buttonTextComponent share one index.
 */
#include "ui/modals/settings/SettingsRow.h"

#include "app/core/Translation.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace GVX {

SettingsRow::SettingsRow(std::string label, std::vector<std::string> captions)
    : RowText(std::move(label)), ButtonText(std::move(captions)) {
    // The slots start as empty handles, one per caption, so SetRowButton can fill them by index
    // and refuse an index beyond them.
    RowButtons.resize(ButtonText.size());
    buttonTextComponent.resize(ButtonText.size());
}

SettingsRow::SettingsRow(std::string label, std::string caption)
    : SettingsRow(std::move(label), std::vector<std::string>{std::move(caption)}) {}

void SettingsRow::SetRowText(GameObject* parent) {
    rowObject = parent;
    if (Transform* t = parent->transform()->Find("Text")) rowTextComponent = t->gameObject()->GetComponent<ui::Text>();
    if (rowTextComponent) rowTextComponent->text = RowText;
}

void SettingsRow::SetRowButton(std::size_t index, GameObject* parent) {
    if (index >= RowButtons.size()) return;
    RowButtons[index] = parent->GetComponent<ui::Button>();
    if (Transform* t = parent->transform()->Find("Text")) buttonTextComponent[index] = t->gameObject()->GetComponent<ui::Text>();
    if (buttonTextComponent[index]) buttonTextComponent[index]->text = ButtonText[index];
}

void SettingsRow::AddButtonListener(std::function<void()> listener) {
    // A listener added before SetRowButton has filled the slot is dropped silently.
    if (RowButtons.size() != 1 || !RowButtons[0]) return;
    RowButtons[0]->onClick.AddListener(std::move(listener));
}

void SettingsRow::AddMultipleButtonListeners(const std::vector<std::function<void()>>& listeners) {
    if (RowButtons.size() < 2) return;
    // Stops at the shorter list: three buttons with two listeners leave the third without one.
    for (std::size_t i = 0; i < RowButtons.size() && i < listeners.size(); ++i)
        if (RowButtons[i]) RowButtons[i]->onClick.AddListener(listeners[i]);
}

void SettingsRow::UpdateTexts() {
    // RowText itself stays the key, so the row can be translated again for the next language.
    if (rowTextComponent) rowTextComponent->text = Translation::GetText(RowText);
    for (std::size_t i = 0; i < buttonTextComponent.size(); ++i)
        if (buttonTextComponent[i]) buttonTextComponent[i]->text = Translation::GetText(ButtonText[i]);
}

}  // namespace GVX
