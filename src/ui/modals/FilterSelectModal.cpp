/*
 * Builds a list of selectable rows from one template button and keeps the chosen id in
 * selectedItem, where 0 means no choice. InitModal sets the order: standard parts, references and
 * row slots, the preselected id from the record, then the rows. LanguageSelectModal supplies the
 * ids and acts on the confirm press. The slot in dataIDs, filterButtons and buttonHighlights with
 * the same index belongs to the same row.
 */
#include "ui/modals/FilterSelectModal.h"

#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Constants.h"
#include "app/core/GVXConstants.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"

#include <algorithm>

namespace GVX {

void FilterSelectModal::InitReferences() {
    if (Transform* t = transform()->Find("Modal_Template/Content/ScrollView/Viewport/Content")) {
        contentContainer = t->gameObject();
        if (Transform* b = t->Find("LayoutBtn")) filterButton = b->gameObject();
    }
    confirmBtn = PartComponent<ui::Button>("Buttons/Primary");
    if (confirmBtn) confirmBtn->onClick.AddListener([this] { OnConfirm(); });
    // The slots are sized from dataIDs, so a derived class has to fill dataIDs before calling this
    // method, as LanguageSelectModal does. AddRow writes by index without a range check.
    filterButtons.assign(dataIDs.size(), nullptr);
    buttonHighlights.assign(dataIDs.size(), nullptr);
}

void FilterSelectModal::InitModal(const EventBase* record) {
    SetUpModalNew();
    InitReferences();
    // The cast gives null for a missing record or one of another type, and selectedItem then keeps
    // its value, 0 by default. This must come before PopulateButtons, which reads it to mark the
    // row.
    if (const auto* opts = dynamic_cast<const FilterSelectModalOpts*>(record)) selectedItem = opts->selectedFilter;
    PopulateButtons();
}

GameObject* FilterSelectModal::AddRow(std::size_t index, const std::string& text) {
    if (!filterButton || !contentContainer) return nullptr;
    GameObject* row = Instantiate(filterButton.get(), contentContainer->transform());
    row->name = "LayoutBtn" + std::to_string(index);
    // Switched on explicitly, so the template may itself be inactive.
    row->SetActive(true);
    if (auto* rt = row->GetComponent<ui::RectTransform>()) {
        const ui::Vec2 p = rt->anchoredPosition();
        // Each copy starts at the template's position and moves down by its index. With a template
        // at y = -20 and a row height of 110, rows 0, 1 and 2 land at -20, -130 and -240.
        rt->SetAnchoredPosition({p.x, p.y - rowHeight * static_cast<float>(index)});
    }
    if (Transform* t = row->transform()->Find("Text"))
        if (auto* label = t->gameObject()->GetComponent<ui::Text>()) label->text = text;
    filterButtons[index] = row->GetComponent<ui::Button>();
    if (Transform* h = row->transform()->Find("Highlight")) {
        buttonHighlights[index] = h->gameObject();
        h->gameObject()->SetActive(false);
    }
    return row;
}

void FilterSelectModal::OnButtonSelected(std::size_t index, std::int32_t itemID) {
    // The state is read before the loop below clears it; afterwards a second press on the same row
    // could not be told from a first one.
    const bool wasOn = index < buttonHighlights.size() && buttonHighlights[index] && buttonHighlights[index]->activeSelf();
    for (auto& h : buttonHighlights)
        if (h) h->SetActive(false);
    if (wasOn) {
        selectedItem = 0;
        return;
    }
    selectedItem = itemID;
    if (index < buttonHighlights.size() && buttonHighlights[index]) buttonHighlights[index]->SetActive(true);
}

void LanguageSelectModal::InitReferences() {
    // Cleared so that a repeated call does not append the languages twice. The order follows
    // AvailableLangs, which PopulateButtons relies on when it pairs dataIDs[i] with langs[i].
    dataIDs.clear();
    for (const auto& lang : GVXConstants::AvailableLangs()) dataIDs.push_back(lang.CountryID);
    FilterSelectModal::InitReferences();
}

void LanguageSelectModal::PopulateButtons() {
    const auto& langs = GVXConstants::AvailableLangs();
    for (std::size_t i = 0; i < dataIDs.size(); ++i) {
        AddRow(i, ToUpperText(langs[i].Name));
        const std::int32_t id = dataIDs[i];
        if (filterButtons[i]) filterButtons[i]->onClick.AddListener([this, i, id] { OnButtonSelected(i, id); });
    }
    // Replays a press on the preselected row once all rows exist. AddRow leaves every highlight
    // off, so the press selects the row and does not toggle it off.
    for (std::size_t i = 0; i < dataIDs.size(); ++i)
        if (dataIDs[i] == selectedItem && filterButtons[i]) filterButtons[i]->onClick.Invoke();
}

void LanguageSelectModal::OnConfirm() {
    const auto& langs = GVXConstants::AvailableLangs();
    // With no choice selectedItem is 0, so the toast below appears as long as no language has
    // CountryID 0.
    const auto it = std::find_if(langs.begin(), langs.end(), [this](const auto& l) { return l.CountryID == selectedItem; });
    if (it == langs.end()) {
        // Nothing chosen: the language stays; the list stays open for a choice.
        if (UIController::Instance) UIController::Instance->ShowToast(Translation::GetText("gvx-select-language"), true);
        return;
    }
    const std::string code = it->KeyCode;
    Preferences::SetString("PrefLang", code);
    if (CustomerDataController::Instance().CustomerDataHolder) GVXController::GVXaccount.SetuserLanguage(code);
    FirebaseEventLogger::LogEvent("language", "gameLanguage", code, false);
    Translation::LoadTranslationFromFile();
    const auto& rtl = Translation::RTLlanguages();
    Constants::usingRTL = std::find(rtl.begin(), rtl.end(), code) != rtl.end();
    // The texts and the right-to-left flag are updated before the events go out, so listeners that
    // fetch texts get the new language. After the close this method uses no members of the modal.
    CloseModalSafely();
    EmitOnAppBus(UpdateTranslations());
    EmitOnAppBus(BottomBarTranslationUpdated());
}

}  // namespace GVX
