/*
 * Runs the screen where a user creates a clan or looks for one to join, with at most one of the
 * two panels open. Awake finds the layout parts and wires the buttons; OnEnable subscribes to
 * country and language events and closes both panels. Creating reads the inputs, checks them and
 * passes a ClanData to the CreateClan hook. Searching empties the rows, sends a query and builds
 * new rows when the reply reaches ShowResults. The chosen country arrives as a bus event and waits
 * in chosenCountryIndex until the create button is pressed.
 */
#include "clans/screens/CreateJoinClanScreen.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Translation.h"
#include "app/core/UserNameChecker.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "clans/screens/ClanParamSelector.h"
#include "clans/screens/ClanScreenParts.h"
#include "clans/screens/ClanScreens.h"
#include "clans/screens/ClanSearchContainer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"

namespace GVX {

using namespace ClanScreenParts;

namespace {
// Paths are relative to the screen's root and must match the layout's part names. Some also serve
// as prefixes, as in kSearch + "/Placeholder".
constexpr const char* kName = "CreateClanPanel/Container/NameAndCountry/NameEntry/ClanName";
constexpr const char* kDescription = "CreateClanPanel/Container/Description/Container/TextBox";
constexpr const char* kSearch = "JoinClanPanel/Container/NameEntry/ClanName/ClanNameSearch";
constexpr const char* kCountry = "CreateClanPanel/Container/NameAndCountry/Country/ChooseCountryButton";
constexpr const char* kResults = "JoinClanPanel/Container/SearchResults/MemberList";

// The level requirements a clan may ask, in the selector's order.
const std::vector<std::int32_t>& levelValues() {
    static const std::vector<std::int32_t> values{10, 25, 50, 100, 250, 500, 1000};
    return values;
}

// The 8 is the length of "{Number}", so a translation "Level {Number}" with 25 becomes "LEVEL 25".
// Upper-casing comes last, since the marker would no longer be found as "{NUMBER}". A translation
// without the marker is used as it stands.
std::string requirementText(std::int32_t value) {
    std::string text = Translation::GetText("gvx-membershiprequirement");
    if (const auto at = text.find("{Number}"); at != std::string::npos) text.replace(at, 8, std::to_string(value));
    return ToUpperText(text);
}
}  // namespace

void CreateJoinClanScreen::Awake() {
    BaseScreenUI::Awake();
    createPanel = Child(gameObject(), "CreateClanPanel");
    joinPanel = Child(gameObject(), "JoinClanPanel");
    resultsList = Child(gameObject(), kResults);
    rowTemplate = Child(gameObject(), std::string(kResults) + "/ScrollView/Viewport/OptionsPanel/ClanContainer");
    if (GameObject* selector = Child(gameObject(), "CreateClanPanel/Container/NameAndCountry/LevelAndAccess")) {
        levelSelector = selector->GetComponent<ClanParamSelector>();
        if (!levelSelector) levelSelector = selector->AddComponent<ClanParamSelector>();
        // Set before InitSelector, so the handler is in place from the moment the selector gets
        // its values.
        levelSelector->OnSelect = [](ui::Text* choice, std::int32_t value) {
            if (choice) choice->text = requirementText(value);
        };
        levelSelector->InitSelector(levelValues());
    }
    OnClick(gameObject(), "ShowCreateButton", [this] { SwitchView(ClanView::Create); });
    OnClick(gameObject(), "ShowJoinButton", [this] { SwitchView(ClanView::Join); });
    OnClick(gameObject(), "CreateClanPanel/Container/CreateButton", [this] { OnCreateClicked(); });
    OnClick(gameObject(), "JoinClanPanel/Container/NameEntry/SearchButton", [this] { OnSearchClicked(); });
    OnClick(gameObject(), "JoinClanPanel/Container/GetTopClans", [this] { OnTopClansClicked(); });
    OnClick(gameObject(), kCountry, [this] { OnCountryClicked(); });
    OnClick(gameObject(), "CreateClanPanel/TitleBar/CloseButton", [this] { SwitchView(ClanView::None); });
    OnClick(gameObject(), "JoinClanPanel/TitleBar/CloseButton", [this] { SwitchView(ClanView::None); });
    // The template stays hidden and serves only as the source of copies; ShowResults activates
    // each copy itself.
    if (rowTemplate) rowTemplate->SetActive(false);
    // Input is called for its side effect of wiring each field to its text and placeholder parts;
    // the returned field isn't needed here.
    for (const char* field : {kName, kDescription, kSearch}) Input(gameObject(), field);
    WriteLabels();
}

void CreateJoinClanScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    // The flag keeps a repeated enable from adding the listeners twice. If there is no bus yet it
    // stays false, so the next enable tries again.
    if (EventManager* bus = AppBus(); bus && !listening_) {
        bus->AddListener(this, &CreateJoinClanScreen::onCountry);
        bus->AddListener(this, &CreateJoinClanScreen::onTranslations);
        listening_ = true;
    }
    SwitchView(ClanView::None);
}

void CreateJoinClanScreen::OnDisable() {
    // The country choice is heard only while the screen shows; the labels
    // follow every language change.
    if (EventManager* bus = AppBus(); bus && listening_) bus->RemoveListener(this, &CreateJoinClanScreen::onCountry);
    if (listening_) {
        if (EventManager* bus = AppBus()) bus->RemoveListener(this, &CreateJoinClanScreen::onTranslations);
        listening_ = false;
    }
}

// After an earlier disable listening_ is already false, so this second pass removes nothing.
void CreateJoinClanScreen::OnDestroy() { OnDisable(); }

void CreateJoinClanScreen::SwitchView(ClanView view) {
    if (view == ClanView::Create) FirebaseEventLogger::LogEvent("visitClanCreate", false);
    if (view == ClanView::Join) FirebaseEventLogger::LogEvent("visitClanJoin", false);
    // Each panel's state is derived from the one view value, so opening one closes the other, and
    // None closes both.
    if (createPanel) createPanel->SetActive(view == ClanView::Create);
    if (joinPanel) joinPanel->SetActive(view == ClanView::Join);
}

std::string CreateJoinClanScreen::inputText(const char* path) const {
    auto* field = Input(gameObject(), path);
    return field ? field->text() : std::string();
}

void CreateJoinClanScreen::clearInput(const char* path) const {
    if (auto* field = Input(gameObject(), path)) field->SetText("");
}

// The checks run in order: banned words in the name, banned words in the description, then the
// name's validity. The first failure returns before a record is built. The banned-word checker
// also gets a callback that empties the field concerned.
void CreateJoinClanScreen::OnCreateClicked() {
    const std::string name = inputText(kName), description = inputText(kDescription);
    if (!UserNameChecker::CheckBannedWordFromInputField([this] { clearInput(kName); }, "gvx-clan-name", name)) return;
    if (!UserNameChecker::CheckBannedWordFromInputField([this] { clearInput(kDescription); }, "gvx-clan-description",
                                                        description))
        return;
    if (!UserNameChecker::NameIsValid("Clan Name", name)) return;
    ClanData clan;
    clan.ClanName = name;
    clan.Description = description;
    clan.BadgeID = clan.KitID = clan.NameplateID = 1;
    clan.LevelReq = levelSelector ? levelSelector->CurrentValue() : 0; // the level shown, which the backend checks
    // Zero stands for no country chosen yet: 0 sends kDefaultCountry, which is 61, while a chosen
    // 12 is sent as 12.
    clan.Country = chosenCountryIndex != 0 ? chosenCountryIndex : kDefaultCountry;
    clan.Type = 0;
    ClanScreens::CreateClan(clan);
}

// The list holds raw pointers, so it is emptied together with the destroyed rows; otherwise
// StackBelow and the next clearing would use dead objects.
void CreateJoinClanScreen::clearRows() {
    for (GameObject* row : clanRows) Object::Destroy(row);
    clanRows.clear();
}

void CreateJoinClanScreen::OnSearchClicked() {
    clearRows();
    // The reply may come after the screen is gone, so the callback holds a Handle and tests it
    // instead of capturing `this`. With an empty search text no query is sent, and the list just
    // stays cleared.
    Handle<CreateJoinClanScreen> self(this);
    ClanScreens::SearchClanByName(inputText(kSearch), [self](std::vector<ClanData> clans) {
        if (self) self->ShowResults(clans);
    });
}

void CreateJoinClanScreen::OnTopClansClicked() {
    clearRows();
    Handle<CreateJoinClanScreen> self(this);
    ClanScreens::GetTopClans([self](std::vector<ClanData> clans) {
        if (self) self->ShowResults(clans);
    });
}

void CreateJoinClanScreen::ShowResults(const std::vector<ClanData>& clans) {
    // Cleared again although the click already did so: two clicks in a row can bring two replies,
    // and the second would otherwise be added below the first one's rows.
    clearRows();
    if (rowTemplate) {
        Transform* parent = rowTemplate->transform()->parent();
        for (const ClanData& clan : clans) {
            GameObject* row = Object::Instantiate(rowTemplate.get(), parent);
            row->SetActive(true);
            // The row is placed before it joins clanRows, because StackBelow expects only the rows
            // above it. The third row, for example, is placed with two rows in the list, 10 canvas
            // units below them.
            StackBelow(row, clanRows, 10);
            ClanSearchContainer* container = row->GetComponent<ClanSearchContainer>();
            if (!container) container = row->AddComponent<ClanSearchContainer>();
            container->InitContainer(clan);
            clanRows.push_back(row);
        }
    }
    // Shown for an empty reply as well, so a search that finds nothing still opens the results
    // area, without rows.
    if (resultsList) resultsList->SetActive(true);
}

void CreateJoinClanScreen::OnCountryClicked() {
    // Opens the selector with the present choice; the answer comes back separately, as the event
    // onCountry handles.
    EmitOnAppBus(FilterSelectModalOpts(UIConstants::Modal::CountrySelect, chosenCountryIndex));
}

void CreateJoinClanScreen::onCountry(const SearchCountryCriteraSet& e) {
    chosenCountryIndex = e.CountryCode;
    const auto found = StaticData::Countries.find(e.CountryCode);
    // The event's code is the key of the country table, while the nationality text is looked up by
    // the entry's ID. A code missing from the table is used directly as that ID.
    // chosenCountryIndex keeps the code, which is what the new clan gets.
    const std::int32_t nationality = found != StaticData::Countries.end() ? found->second.ID : e.CountryCode;
    SetText(gameObject(), std::string(kCountry) + "/ButtonText", ToUpperText(StaticData::GetNationality(nationality)));
}

void CreateJoinClanScreen::onTranslations(const UpdateTranslations&) { WriteLabels(); }

// Runs at the end of Awake and again on each translations event heard, so a label added to the
// screen belongs here to follow a language change.
void CreateJoinClanScreen::WriteLabels() {
    SetText(gameObject(), "ShowCreateButton/ButtonText", Upper("gvx-createclan"));
    SetText(gameObject(), "ShowJoinButton/ButtonText", Upper("gvx-joinclan"));
    SetText(gameObject(), "JoinClanPanel/TitleBar/Text", Upper("gvx-joinclan"));
    SetText(gameObject(), "JoinClanPanel/Container/NameEntry/Title", Upper("gvx-clansearch"));
    SetText(gameObject(), std::string(kSearch) + "/Placeholder", Upper("gvx-clansearch-entername"));
    SetText(gameObject(), "JoinClanPanel/Container/GetTopClans/ButtonText", Upper("gvx-topclans"));
    SetText(gameObject(), "JoinClanPanel/TitleBar/CloseButton/ButtonText", Upper("gvx-cancel"));
    SetText(gameObject(), std::string(kResults) + "/Title", Upper("gvx-results"));
    SetText(gameObject(), "CreateClanPanel/TitleBar/Text", Upper("gvx-createclan"));
    SetText(gameObject(), "CreateClanPanel/Container/NameAndCountry/NameEntry/Title", Upper("gvx-clanname"));
    SetText(gameObject(), "CreateClanPanel/Container/NameAndCountry/Country/Title", Upper("gvx-selectcountry"));
    SetText(gameObject(), "CreateClanPanel/Container/NameAndCountry/LevelAndAccess/Title", Upper("gvx-levelrequirement"));
    // Rewritten from the selector's current value, so a language change alters the wording and
    // keeps the chosen level.
    if (levelSelector && levelSelector->choice) levelSelector->choice->text = requirementText(levelSelector->CurrentValue());
    SetText(gameObject(), std::string(kName) + "/Placeholder", Upper("gvx-clansearch-entername"));
    SetText(gameObject(), "CreateClanPanel/Container/Description/Title", Upper("gvx-description"));
    SetText(gameObject(), std::string(kDescription) + "/Placeholder", Upper("gvx-enterdescription"));
    SetText(gameObject(), "CreateClanPanel/Container/CreateButton/ButtonText", "200 - " + Upper("gvx-create"));
}

}  // namespace GVX
