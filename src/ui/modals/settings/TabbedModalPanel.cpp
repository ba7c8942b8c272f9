/*
 * Turns a list of SettingsRow entries into scene objects by copying a row template and the button
 * template inside it, and draws button states. A derived tab calls the base InitTab to find the
 * templates and the modal, fills rows, then calls InstantiateRows, which finishes with the tab's
 * own InitButtonOnclicks.
 */
#include "ui/modals/settings/TabbedModalPanel.h"

#include "app/core/Translation.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/modals/settings/SettingsModal.h"
#include "ui/shell/TextCase.h"

namespace GVX {

void TabbedModalPanel::InitTab() {
    if (Transform* t = transform()->Find("ScrollView/Viewport/OptionsPanel")) optionsPanel = t->gameObject();
    if (optionsPanel)
        if (Transform* t = optionsPanel->transform()->Find("RowTile")) rowTile = t->gameObject();
    settingsModal = GetComponentInParent<SettingsModal>();
}

void TabbedModalPanel::InstantiateRows() {
    // Without the template or the list nothing is built, and InitButtonOnclicks is not called
    // either.
    if (!rowTile || !optionsPanel) return;
    int index = 0;
    for (SettingsRow& row : rows) {
        GameObject* made = Instantiate(rowTile.get(), optionsPanel->transform());
        made->name = "Row" + std::to_string(index);
        if (auto* rt = made->GetComponent<ui::RectTransform>()) {
            const ui::Vec2 p = rt->anchoredPosition();
            // Each copy is moved down from the template's own position: with a rowHeight of 110,
            // row 2 sits 220 units below it.
            rt->SetAnchoredPosition({p.x, p.y - rowHeight * static_cast<float>(index)});
        }
        row.SetRowText(made);
        AddButtonsToRow(row, made);
        // Activates the copy, so the template itself can stay inactive.
        made->SetActive(true);
        if (TranslatesRows()) row.UpdateTexts();
        ++index;
    }
    // Must follow the loop: listeners need attached buttons, and UpdateTexts would overwrite
    // switch captions drawn earlier.
    InitButtonOnclicks();
}

void TabbedModalPanel::AddButtonsToRow(SettingsRow& row, GameObject* rowObj) {
    Transform* container = rowObj->transform()->Find("ButtonContainer");
    Transform* templ = container ? container->Find("Button") : nullptr;
    if (!templ) return;
    for (std::size_t i = 0; i < row.ButtonText.size(); ++i) {
        GameObject* made = Instantiate(templ->gameObject(), container);
        made->name = "Button" + std::to_string(i);
        if (auto* rt = made->GetComponent<ui::RectTransform>()) {
            const ui::Vec2 p = rt->anchoredPosition();
            const float width = rt->sizeDelta().x + 12;
            // Keeps the last button at the template's position and steps the earlier ones to the
            // left. Three buttons 100 wide use a step of 112, giving offsets of 224, 112 and 0.
            rt->SetAnchoredPosition({p.x - width * static_cast<float>(row.ButtonText.size() - 1 - i), p.y});
        }
        row.SetRowButton(i, made);
        made->SetActive(true);
    }
}

void TabbedModalPanel::ToggleOnOFFButton(ui::Button* button, bool isActive) {
    if (!button) return;
    if (Transform* t = button->transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>())
            text->text = ToUpperText(Translation::GetText(isActive ? "on" : "off"));
    // The sprites and colours belong to the modal, so without one only the caption changes.
    if (settingsModal)
        if (auto* image = button->GetComponent<ui::Image>()) {
            image->sprite = isActive ? settingsModal->OnButton : settingsModal->OffButton;
            image->color = isActive ? settingsModal->onColour : settingsModal->offColour;
        }
}

void TabbedModalPanel::ToggleHighLowButton(ui::Button* button, bool isActive) {
    if (!button) return;
    if (Transform* t = button->transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->text = isActive ? "High" : "Low";
}

void TabbedModalPanel::UpdateTranslations() {
    if (!TranslatesRows()) return;
    for (SettingsRow& row : rows) row.UpdateTexts();
}

void MatchSettings::InitTab() {
    TabbedModalPanel::InitTab();
    // The row list is empty here, so no objects are made.
    InstantiateRows();
}

}  // namespace GVX
