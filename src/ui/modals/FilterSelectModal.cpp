#include "ui/modals/FilterSelectModal.h"

#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Constants.h"
#include "app/core/GVXConstants.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/players/Player.h"
#include "app/images/ImageController.h"
#include "app/records/CardData.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/layout/LocalisedText.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"

#include <algorithm>
#include <climits>
#include <set>

namespace GVX {

void FilterSelectModal::InitReferences() {
    if (Transform* t = transform()->Find("Modal_Template/Content/ScrollView/Viewport/Content")) {
        contentContainer = t->gameObject();
        if (Transform* b = t->Find("LayoutBtn")) filterButton = b->gameObject();
    }
    confirmBtn = PartComponent<ui::Button>("Buttons/Primary");
    if (confirmBtn) confirmBtn->onClick.AddListener([this] { OnConfirm(); });
    filterButtons.assign(dataIDs.size(), nullptr);
    buttonHighlights.assign(dataIDs.size(), nullptr);
}

void FilterSelectModal::InitModal(const EventBase* record) {
    SetUpModalNew();
    InitReferences();
    if (const auto* opts = dynamic_cast<const FilterSelectModalOpts*>(record)) selectedItem = opts->selectedFilter;
    PopulateButtons();
}

GameObject* FilterSelectModal::AddRow(std::size_t index, const std::string& text) {
    if (!filterButton || !contentContainer) return nullptr;
    GameObject* row = Instantiate(filterButton.get(), contentContainer->transform());
    row->name = "LayoutBtn" + std::to_string(index);
    row->SetActive(true);
    if (auto* rt = row->GetComponent<ui::RectTransform>()) {
        const ui::Vec2 p = rt->anchoredPosition();
        rt->SetAnchoredPosition({p.x, p.y - rowHeight * static_cast<float>(index)});
    }
    if (Transform* t = row->transform()->Find("Text"))
        if (auto* label = t->gameObject()->GetComponent<ui::Text>()) label->text = text;
    filterButtons[index] = row->GetComponent<ui::Button>();
    if (filterButtons[index] && index < dataIDs.size()) {
        const std::int32_t id = dataIDs[index];
        filterButtons[index]->onClick.AddListener([this, index, id] { OnButtonSelected(index, id); });
    }
    if (Transform* h = row->transform()->Find("Highlight")) {
        buttonHighlights[index] = h->gameObject();
        h->gameObject()->SetActive(false);
    }
    return row;
}

void FilterSelectModal::PressSelected() {
    for (std::size_t i = 0; i < dataIDs.size(); ++i)
        if (dataIDs[i] == selectedItem && filterButtons[i]) filterButtons[i]->onClick.Invoke();
}

ui::Text* FilterSelectModal::GetTextElement(GameObject* element) const {
    Transform* t = element ? element->transform()->Find("Text") : nullptr;
    return t ? t->gameObject()->GetComponent<ui::Text>() : nullptr;
}

int FilterSelectModal::GetIndexFromNation(std::int32_t nation) const {
    const auto it = std::find(dataIDs.begin(), dataIDs.end(), nation);
    return it == dataIDs.end() ? -1 : static_cast<int>(it - dataIDs.begin());
}

ui::Image* FilterSelectModal::RowIcon(GameObject* row) {
    Transform* t = row ? row->transform()->Find("Icon") : nullptr;
    return t ? t->gameObject()->GetComponent<ui::Image>() : nullptr;
}

void FilterSelectModal::OnButtonSelected(std::size_t index, std::int32_t itemID) {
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
    dataIDs.clear();
    for (const auto& lang : GVXConstants::AvailableLangs()) dataIDs.push_back(lang.CountryID);
    FilterSelectModal::InitReferences();
}

void LanguageSelectModal::PopulateButtons() {
    const auto& langs = GVXConstants::AvailableLangs();
    for (std::size_t i = 0; i < dataIDs.size(); ++i)
        CardData::SetFlag(dataIDs[i], RowIcon(AddRow(i, ToUpperText(langs[i].Name))));
    PressSelected();
}

namespace {
// The distinct ids of the owned players, ascending, without the given one.
template <class Of>
std::vector<std::int32_t> distinctIds(Of of, std::int32_t without) {
    std::set<std::int32_t> ids;
    if (!CustomerDataController::Instance().CustomerDataHolder) return {};
    const GVXAccount& account = GVXController::GVXaccount;
    for (const auto& [playerID, player] : account.Players())
        if (const auto data = account.GetPlayerData(playerID)) {
            const std::int32_t id = of(*data);
            if (id != without) ids.insert(id);
        }
    return {ids.begin(), ids.end()};
}
}  // namespace

void CountrySelectModal::InitReferences() {
    dataIDs = distinctIds([](const PlayerData& d) { return d.CountryDataID; }, INT32_MIN);
    FilterSelectModal::InitReferences();
}

void CountrySelectModal::OnEnable() {
    if (auto* t = PartComponent<ui::Text>("TopPanel/Text")) t->text = Translation::GetText("gvx-nationality-select");
    if (auto* t = PartComponent<ui::Text>("Buttons/Primary/ButtonText")) t->text = Translation::GetText("confirm");
}

void CountrySelectModal::PopulateButtons() {
    for (std::size_t i = 0; i < dataIDs.size(); ++i) {
        GameObject* row = AddRow(i, ToUpperText(StaticData::GetNationality(dataIDs[i])));
        // The nationality is a translated name: it follows a language change.
        LocalisedText::Follow(GetTextElement(row), [id = dataIDs[i]] { return ToUpperText(StaticData::GetNationality(id)); });
        CardData::SetFlag(dataIDs[i], RowIcon(row));
    }
    PressSelected();
}

void CountrySelectModal::OnConfirm() {
    EmitOnAppBus(SearchCountryCriteraSet(selectedItem));
    CloseModalSafely();
}

void LeagueSelectModal::InitReferences() {
    dataIDs = distinctIds([](const PlayerData& d) { return d.LeagueID; }, -1);
    FilterSelectModal::InitReferences();
}

void LeagueSelectModal::PopulateButtons() {
    ImageController* images = ImageController::GetInstance();
    for (std::size_t i = 0; i < dataIDs.size(); ++i) {
        ui::Image* icon = RowIcon(AddRow(i, ToUpperText(StaticData::GetLeagueName(dataIDs[i]))));
        if (images && icon) images->GVXLoadLeagueImage(StaticData::GetLeagueImageURL(dataIDs[i]), dataIDs[i], icon);
    }
    PressSelected();
}

void LeagueSelectModal::OnConfirm() {
    EmitOnAppBus(SearchLeagueCriteraSet(selectedItem));
    CloseModalSafely();
}

void LanguageSelectModal::OnConfirm() {
    const auto& langs = GVXConstants::AvailableLangs();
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
    CloseModalSafely();
    EmitOnAppBus(UpdateTranslations());
    EmitOnAppBus(BottomBarTranslationUpdated());
}

}  // namespace GVX
