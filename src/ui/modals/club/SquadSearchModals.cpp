/*
 * Filters the user's cards in one modal and picks pitch positions in a second one, the two talking
 * through app bus events. The search modal opens its pickers by emitting option records and takes
 * their answers in the Set...Critera handlers, which store the value, redraw its caption and
 * update the reset button. InitModal feeds earlier criteria through those same handlers, so state
 * and captions change together. A successful search emits the criteria, then the found cards, and
 * closes; an empty result leaves the modal open. The position picker keeps buttons, highlights,
 * masks and list rows aligned by one shared index.
 */
#include "ui/modals/club/SquadSearchModals.h"

#include "app/backend/ServerCallServices.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "me/setup/FormationData.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace GVX {

namespace {
// An empty path means the root itself. A missing root or path gives null, which setText and
// onClick accept and ignore.
GameObject* child(GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void setText(GameObject* go, const std::string& text) {
    if (go)
        if (auto* t = go->GetComponent<ui::Text>()) t->text = text;
}
// Replaces whatever listeners the button had, so it holds one action afterwards. The picker's
// select-all button depends on this when it switches between selecting and clearing.
void onClick(GameObject* go, std::function<void()> action) {
    if (auto* b = go ? go->GetComponent<ui::Button>() : nullptr) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}
// Default stream formatting drops trailing zeros: 50.0f becomes "50" and 72.5f becomes "72.5",
// where std::to_string would print six decimals.
std::string shortest(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
std::string lower(std::string text) {
    // The parameter is unsigned char because std::tolower has undefined behaviour for negative
    // values, which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
// Cuts spaces, tabs and line breaks at both ends. For "  Ana " the first kept index is 2 and the
// last is 4, so 3 characters remain; a blank text returns early, before the length is computed
// from npos.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
constexpr const char* kOptions = "Content/Options/";
constexpr const char* kName = "Content/x_Searchbar/SearchField";
}  // namespace

// --- Advanced search -------------------------------------------------------------

void AdvancedSearchModal::Awake() {
    SetUpModalNew();
    if (auto* field = PartComponent<ui::InputField>(kName)) {
        // Text components already assigned are kept; the lookup by path fills in the ones that are
        // unset.
        if (!field->textComponent) field->textComponent = PartComponent<ui::Text>(std::string(kName) + "/Text Area/Text");
        if (!field->placeholder) field->placeholder = PartComponent<ui::Text>(std::string(kName) + "/Text Area/Placeholder");
        // Sets the text again once the components are attached. The variant without notification
        // is used, so onValueChanged is not raised here.
        field->SetTextWithoutNotify(field->text());
        field->onValueChanged.AddListener([this](const std::string&) { checkReset(); });
    }
    // The button actions capture this and read the members when clicked. They therefore see the
    // squad list that InitModal stores after Awake and the filters as they are at that moment.
    onClick(Part("Buttons/Primary"), [this] { PerformSearch(squadPlayers); });
    onClick(Part("Content/x_Searchbar/SearchButton"), [this] { PerformQuickSearch(squadPlayers, nameText()); });
    onClick(Part("Buttons/Cancel"), [this] { ResetSearch(); });
    onClick(Part(std::string(kOptions) + "PositionSearch/Button"), [this] { EmitOnAppBus(SearchPlayerPosModalOpts(positionIds)); });
    onClick(Part(std::string(kOptions) + "NationalitySearch/Button"),
            [this] { EmitOnAppBus(FilterSelectModalOpts(UIConstants::Modal::CountrySelect, countryID)); });
    onClick(Part(std::string(kOptions) + "LeagueSearch/Button"),
            [this] { EmitOnAppBus(FilterSelectModalOpts(UIConstants::Modal::LeagueSelect, leagueID)); });
    // The slider record takes whole numbers, so the casts drop any fraction of the current bounds.
    onClick(Part(std::string(kOptions) + "RatingSearch/Button"), [this] {
        EmitOnAppBus(RatingSliderModalOpts(static_cast<std::int32_t>(lowerPlayerRating), static_cast<std::int32_t>(upperPlayerRating)));
    });
}

void AdvancedSearchModal::OnEnable() {
    listen(true);
    SetModalTitle(Translation::GetText("gvx-advanced-search"));
    setText(Part("Buttons/Primary/ButtonText"), Translation::GetText("search"));
    setText(Part("Buttons/Cancel/ButtonText"), Translation::GetText("gvx-reset"));
    setText(Part(std::string(kOptions) + "PositionSearch/Text"), Translation::GetText("position"));
    setText(Part(std::string(kOptions) + "NationalitySearch/Text"), Translation::GetText("nationality"));
    setText(Part(std::string(kOptions) + "RatingSearch/Text"), Translation::GetText("Squad-Rating"));
    setText(Part(std::string(kName) + "/Text Area/Placeholder"), Translation::GetText("gvx-enter-player-name"));
    // These are the captions of unset filters; the matching setters replace them when a value is
    // chosen.
    for (const char* button : {"PositionSearch", "NationalitySearch", "LeagueSearch"})
        setText(Part(std::string(kOptions) + button + "/Button/ButtonText"), Translation::GetText("gvx-add"));
    setText(Part(std::string(kOptions) + "RatingSearch/Button/ButtonText"), shortest(lowerPlayerRating) + " - " + shortest(upperPlayerRating));
}

// Adding and removing go through one list of handlers, so the two cannot drift apart. A new
// criteria event needs its handler added here.
void AdvancedSearchModal::listen(bool add) {
    ListenOnAppBus(this, add, listening_,
                   &AdvancedSearchModal::SetSliderCritera,
                   &AdvancedSearchModal::SetPositionCritera,
                   &AdvancedSearchModal::SetCountryCritera,
                   &AdvancedSearchModal::SetLeagueCritera);
}

void AdvancedSearchModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const AdvancedSearchModalOpts*>(record);
    if (!opts) return;
    // Copies the list the record points to, so later searches do not depend on the caller's vector
    // staying alive.
    if (opts->SquadPlayers) squadPlayers = *opts->SquadPlayers;
    const auto& c = opts->AdvancedSearchCritera;
    // Stored criteria are replayed as if the pickers had just answered. With NoFilters set, the
    // members keep the values they already have.
    if (!c.NoFilters) {
        SetSliderCritera(RatingSliderCriteraSet(c.RatingValues[0], c.RatingValues[1]));
        SetPositionCritera(SearchPositionCriteraSet(c.Positions, c.AllPositionsSet));
        SetCountryCritera(SearchCountryCriteraSet(c.NationalityCode));
        SetLeagueCritera(SearchLeagueCriteraSet(c.LeagueCode));
        if (auto* field = PartComponent<ui::InputField>(kName)) field->SetText(c.PlayerName);
    }
    checkReset();
}

void AdvancedSearchModal::SetSliderCritera(const RatingSliderCriteraSet& e) {
    lowerPlayerRating = e.LowerSliderVal;
    upperPlayerRating = e.UpperSliderVal;
    setText(Part(std::string(kOptions) + "RatingSearch/Button/ButtonText"), shortest(lowerPlayerRating) + " - " + shortest(upperPlayerRating));
    checkReset();
}

// An empty list means no position filter and brings back the add caption. Otherwise the caption is
// one word for all positions or the names of the chosen masks, each followed by a space.
void AdvancedSearchModal::SetPositionCritera(const SearchPositionCriteraSet& e) {
    GameObject* label = Part(std::string(kOptions) + "PositionSearch/Button/ButtonText");
    if (e.PositionCritera.empty()) {
        positionIds.clear();
        setText(label, Translation::GetText("gvx-add"));
    } else {
        allPositionsSelected = e.AllPositionsSelected;
        positionIds = e.PositionCritera;
        std::string shown;
        if (allPositionsSelected) shown = Translation::GetText("all");
        else
            for (std::int32_t mask : positionIds) shown += Helpers::GetPlayerPosString(mask) + " ";
        setText(label, shown);
    }
    checkReset();
}

// Code 0 stands for no country: it shows the add caption here and matches any card in
// SearchByCriteria. SetLeagueCritera treats 0 the same way.
void AdvancedSearchModal::SetCountryCritera(const SearchCountryCriteraSet& e) {
    countryID = e.CountryCode;
    setText(Part(std::string(kOptions) + "NationalitySearch/Button/ButtonText"),
            countryID == 0 ? Translation::GetText("gvx-add") : ToUpperText(StaticData::GetNationality(countryID)));
    checkReset();
}

void AdvancedSearchModal::SetLeagueCritera(const SearchLeagueCriteraSet& e) {
    leagueID = e.LeagueCode;
    setText(Part(std::string(kOptions) + "LeagueSearch/Button/ButtonText"),
            leagueID == 0 ? Translation::GetText("gvx-add") : ToUpperText(StaticData::GetLeagueName(leagueID)));
    checkReset();
}

// The typed name is not counted, so checkReset and ResetSearch test it separately. Comparing the
// floats exactly works because 50 and 99 have exact float values and a reset assigns these same
// constants.
bool AdvancedSearchModal::AnyCriteraEntered() const {
    return countryID != 0 || !positionIds.empty() || leagueID != 0 || lowerPlayerRating != kLowestRating ||
           upperPlayerRating != kHighestRating;
}

std::string AdvancedSearchModal::nameText() const {
    auto* field = PartComponent<ui::InputField>(kName);
    return field ? field->text() : std::string();
}

void AdvancedSearchModal::checkReset() {
    if (GameObject* reset = Part("Buttons/Cancel")) reset->SetActive(AnyCriteraEntered() || !nameText().empty());
}

// Keeps cards that pass all the filters, in the order of the input; an unset filter passes any
// card. The typed name plays no part here.
std::vector<Player> AdvancedSearchModal::SearchByCriteria(const std::vector<Player>& players) const {
    std::vector<Player> found;
    for (const Player& p : players) {
        // Declared outside the try block so that the tests after it can use the record, while a
        // failed lookup skips just that card.
        PlayerData data;
        try {
            data = p.PlayerData();
        } catch (const std::out_of_range&) {
            continue; // a card without its static record is not searched
        }
        // Positions are bit masks, and one shared bit with one chosen mask is enough. Chosen masks
        // 2 and 8 match a card whose Position is 8, because 8 & 8 is not zero.
        const bool position = positionIds.empty() ||
                              std::any_of(positionIds.begin(), positionIds.end(), [&](std::int32_t m) { return (m & data.Position) != 0; });
        const float rating = static_cast<float>(data.Rating);
        if (position && (countryID == 0 || countryID == data.CountryDataID) && (leagueID == 0 || leagueID == data.LeagueID) &&
            lowerPlayerRating <= rating && rating <= upperPlayerRating)
            found.push_back(p);
    }
    return found;
}

void AdvancedSearchModal::PerformSearch(const std::vector<Player>& players) {
    if (AnyCriteraEntered()) {
        const std::vector<Player> found = SearchByCriteria(players);
        if (found.empty()) {
            ServerCallServices::ShowToast(Translation::GetText("gvx-no-results"));
            return;
        }
        // The criteria go out before the cards they produced; PerformQuickSearch keeps the same
        // order.
        EmitOnAppBus(AdvancedSearchCritera(positionIds, allPositionsSelected, countryID, leagueID, {lowerPlayerRating, upperPlayerRating}));
        EmitOnAppBus(OnSquadPageCardsFiltered(found));
        CloseModalSafely();
        return;
    }
    // Without a filter the search becomes a reset: the modal's state is cleared and the squad
    // screen gets the full list back.
    ResetSearch();
    if (auto* field = PartComponent<ui::InputField>(kName)) field->SetText("");
    EmitOnAppBus(OnSquadPageCardReset(squadPlayers));
    CloseModalSafely();
}

std::vector<Player> AdvancedSearchModal::SearchByName(const std::vector<Player>& players, const std::string& text) {
    // Text and names are both lowered, so case does not matter, and a match may start anywhere in
    // the surname or forename. " SIL" becomes "sil" and finds both "Silva" and "Basil".
    const std::string wanted = trimmed(lower(text));
    std::vector<Player> found;
    for (const Player& p : players) {
        try {
            const PlayerData& data = p.PlayerData();
            if (lower(data.Surname).find(wanted) != std::string::npos || lower(data.Forename).find(wanted) != std::string::npos)
                found.push_back(p);
        } catch (const std::out_of_range&) {
        }
    }
    return found;
}

// Searches by name alone; the filters set in the modal are neither applied nor sent with the
// criteria. A missing text or an empty result shows a toast and keeps the modal open.
void AdvancedSearchModal::PerformQuickSearch(const std::vector<Player>& players, const std::string& text) {
    if (text.empty()) {
        ServerCallServices::ShowToast(Translation::GetText("no-search-criteria"));
        return;
    }
    const std::vector<Player> found = SearchByName(players, text);
    if (found.empty()) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-no-results"));
        return;
    }
    EmitOnAppBus(AdvancedSearchCritera(text));
    EmitOnAppBus(OnSquadPageCardsFiltered(found));
    CloseModalSafely();
}

// Clears the modal's own state and captions without closing it. The squad screen is not told here;
// that happens when PerformSearch emits OnSquadPageCardReset.
void AdvancedSearchModal::ResetSearch() {
    if (!AnyCriteraEntered() && nameText().empty()) return;
    SetSliderCritera(RatingSliderCriteraSet(kLowestRating, kHighestRating));
    // SetPositionCritera leaves this flag untouched when it gets an empty list, so it is cleared
    // here.
    allPositionsSelected = false;
    SetPositionCritera(SearchPositionCriteraSet({}, false));
    SetCountryCritera(SearchCountryCriteraSet(0));
    SetLeagueCritera(SearchLeagueCriteraSet(0));
    if (auto* field = PartComponent<ui::InputField>(kName)) field->SetText("");
    checkReset();
}

void AdvancedSearchModal::CloseModalSafely() {
    // Stops listening before the base class closes the modal, so the criteria handlers are
    // detached by the time it goes.
    listen(false);
    BaseModalUI::CloseModalSafely();
}

// --- Position picker ---------------------------------------------------------------

void PlayerPositionSearchModal::Awake() {
    // The order of this list gives the buttons their meaning: buttons are numbered row by row and
    // matched to it by index. If the first row has 3 buttons, the second row starts at index 3.
    // Buttons beyond the end of the list get no action.
    playerPositions = FormationData::FormationPositionList();
    if (GameObject* formation = Part("Content/Left/TacticPitch/Formation"))
        for (int r = 0; r < formation->transform()->childCount(); ++r) {
            Transform* row = formation->transform()->GetChild(r);
            for (int b = 0; b < row->childCount() && playerPositionButtons.size() < playerPositions.size(); ++b) {
                GameObject* button = row->GetChild(b)->gameObject();
                const std::size_t index = playerPositionButtons.size();
                playerPositionButtons.push_back(button);
                // A button without a highlight still adds a null entry, which keeps this vector in
                // step with playerPositionButtons.
                buttonHighlights.push_back(child(button, "Highlight"));
                onClick(button, [this, index] { OnPositonButtonSelected(index); });
            }
        }
    onClick(Part("Buttons/ConfirmButton"), [this] { OnConfirm(); });
    toSelectAll();
    SetUpModalNew();
}

void PlayerPositionSearchModal::OnEnable() {
    SetModalTitle(Translation::GetText("gvx-select-position"));
    setText(Part("Buttons/SelectAllButton/ButtonText"), Translation::GetText(allSelected ? "gvx-clear-all" : "gvx-select-all"));
    setText(Part("Buttons/ConfirmButton/ButtonText"), Translation::GetText("confirm"));
}

void PlayerPositionSearchModal::showRow(std::size_t index, bool on) {
    if (GameObject* list = Part("Content/Right/ScrollView/Viewport/Content/List"))
        if (static_cast<int>(index) < list->transform()->childCount()) list->transform()->GetChild(static_cast<int>(index))->gameObject()->SetActive(on);
}

// Restores an earlier choice by pressing the matching buttons in code. A press is a toggle, so
// this relies on the highlights being off when it starts.
void PlayerPositionSearchModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const SearchPlayerPosModalOpts*>(record);
    if (!opts || opts->PositionFilters.empty()) return;
    for (std::int32_t mask : opts->PositionFilters) {
        const auto at = std::find(playerPositions.begin(), playerPositions.end(), mask);
        if (at != playerPositions.end()) OnPositonButtonSelected(static_cast<std::size_t>(at - playerPositions.begin()));
    }
    // The presses have already filled the list; assigning the record's filters brings back their
    // exact order and any mask that has no button.
    positionsSelected = opts->PositionFilters;
}

// Toggles one position, with the highlight's active state deciding the direction. The mask list,
// list row and highlight change together, and the select-all button switches when the last
// position is added or the first one is removed from a full set.
void PlayerPositionSearchModal::OnPositonButtonSelected(std::size_t index) {
    if (index >= playerPositionButtons.size()) return;
    GameObject* highlight = buttonHighlights[index];
    const std::int32_t mask = playerPositions[index];
    if (highlight && highlight->activeSelf()) {
        positionsSelected.erase(std::remove(positionsSelected.begin(), positionsSelected.end(), mask), positionsSelected.end());
        showRow(index, false);
        if (allSelected) toSelectAll();
        highlight->SetActive(false);
    } else {
        positionsSelected.push_back(mask);
        showRow(index, true);
        if (positionsSelected.size() == playerPositionButtons.size()) toClearAll();
        if (highlight) highlight->SetActive(true);
    }
}

// Caption, action and flag describe one state and have to change together; toClearAll is the
// counterpart.
void PlayerPositionSearchModal::toSelectAll() {
    setText(Part("Buttons/SelectAllButton/ButtonText"), Translation::GetText("gvx-select-all"));
    onClick(Part("Buttons/SelectAllButton"), [this] { OnSelectAll(); });
    allSelected = false;
}

void PlayerPositionSearchModal::toClearAll() {
    setText(Part("Buttons/SelectAllButton/ButtonText"), Translation::GetText("gvx-clear-all"));
    onClick(Part("Buttons/SelectAllButton"), [this] { OnClearAll(); });
    allSelected = true;
}

void PlayerPositionSearchModal::OnSelectAll() {
    if (allSelected) return;
    // Emptying the list and switching each highlight off first makes every press below take the
    // selecting branch, so positions that were already chosen are not added twice.
    positionsSelected.clear();
    for (std::size_t i = 0; i < playerPositionButtons.size(); ++i) {
        if (buttonHighlights[i]) buttonHighlights[i]->SetActive(false);
        OnPositonButtonSelected(i);
    }
    toClearAll();
}

void PlayerPositionSearchModal::OnClearAll() {
    if (!allSelected) return;
    positionsSelected.clear();
    for (std::size_t i = 0; i < playerPositionButtons.size(); ++i) {
        // Switching the highlight on first sends the press into the deselecting branch, which
        // hides the list row and turns the highlight off again.
        if (buttonHighlights[i]) buttonHighlights[i]->SetActive(true);
        OnPositonButtonSelected(i);
    }
    toSelectAll();
}

void PlayerPositionSearchModal::OnConfirm() {
    // An empty selection is sent too; the search modal takes it as removing the position filter.
    EmitOnAppBus(SearchPositionCriteraSet(positionsSelected, allSelected));
    CloseModalSafely();
}

}  // namespace GVX
