/*
 * Lets a clan's details and cosmetics be edited in a modal and sends the result to the EditClan
 * hook. Awake wires the buttons and the level selector once; InitModal runs for each opening,
 * filling the fields from the hub's clan, resetting the cosmetic selections and writing the
 * labels. While the modal is open, choices gather in the input fields, chosenCountryIndex, the
 * selector and editCosmetics. OnConfirmEdit collects them into one EditClanData and sends it only
 * if the name and description pass the banned-word checks.
 */
#include "clans/screens/EditClanModal.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/core/UserNameChecker.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "clans/screens/ClanParamSelector.h"
#include "clans/screens/ClanScreenParts.h"
#include "clans/screens/ClanScreens.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"

namespace GVX {

using namespace ClanScreenParts;

namespace {
constexpr const char* kRoot = "CreateClanPanel/Container";
constexpr const char* kName = "CreateClanPanel/Container/NameDescription/NameAndCountry/NameEntry/ClanName";
constexpr const char* kDescription = "CreateClanPanel/Container/NameDescription/Description/Container/TextBox";
constexpr const char* kCountry = "CreateClanPanel/Container/NameDescription/NameAndCountry/Country/ChooseCountryButton";

std::string requirementText(std::int32_t value) {
    std::string text = Translation::GetText("gvx-membershiprequirement");
    if (const auto at = text.find("{Number}"); at != std::string::npos) text.replace(at, 8, std::to_string(value));
    return ToUpperText(text);
}

// A key missing from the table gives an empty string, which leaves the country button without
// text.
std::string countryName(std::int32_t key) {
    const auto found = StaticData::Countries.find(key);
    return found != StaticData::Countries.end() ? found->second.Name : std::string();
}
}  // namespace

void EditClanModal::Awake() {
    SetUpModalNew();
    if (GameObject* selector = Part(std::string(kRoot) + "/NameDescription/NameAndCountry/LevelandAccess")) {
        levelSelector = selector->GetComponent<ClanParamSelector>();
        if (!levelSelector) levelSelector = selector->AddComponent<ClanParamSelector>();
        // Only the handler is set here; the list of levels is given in InitModal, on each opening.
        levelSelector->OnSelect = [](ui::Text* choice, std::int32_t value) {
            if (choice) choice->text = requirementText(value);
        };
    }
    Input(modalTemplate.get(), kName);
    Input(modalTemplate.get(), kDescription);
    OnClick(modalTemplate.get(), "Buttons/ConfirmButton", [this] { OnConfirmEdit(); });
    OnClick(modalTemplate.get(), kCountry, [this] { OnCountrySelect(); });
    OnClick(modalTemplate.get(), std::string(kRoot) + "/EditCosmetics", [this] { TogglePanel(false); });
    OnClick(modalTemplate.get(), std::string(kRoot) + "/EditName", [this] { TogglePanel(true); });
    const std::string cosmetics = std::string(kRoot) + "/Cosmetics/BadgeCreation/";
    // The actions reach editCosmetics through `this` at click time, so they use the object
    // InitModal assigned last, not the one that existed when they were wired.
    OnClick(modalTemplate.get(), cosmetics + "BadgeSelector/ChooseBadgeButton", [this] { editCosmetics.InitBadgeOnclick(); });
    OnClick(modalTemplate.get(), cosmetics + "NameplateSelection/ChooseNameplateButton",
            [this] { editCosmetics.InitNameplateOnclick(); });
    OnClick(modalTemplate.get(), cosmetics + "KitPanel/KitSelector/ChooseKitButton", [this] { editCosmetics.InitKitOnclick(); });
}

void EditClanModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    // The modal can be initialised more than once, and the flag keeps it to a single country
    // listener until OnDisable removes it.
    if (EventManager* bus = AppBus(); bus && !listening_) {
        bus->AddListener(this, &EditClanModal::onCountry);
        listening_ = true;
    }
    ClanController* hub = Hub();
    const ClanData* clan = hub ? hub->Clan() : nullptr;
    // Without a hub or a clan this block is skipped, so the inputs and chosenCountryIndex keep
    // what they held before.
    if (clan) {
        chosenCountryIndex = clan->Country;
        SetText(modalTemplate.get(), std::string(kCountry) + "/ButtonText", countryName(clan->Country));
        if (auto* name = Input(modalTemplate.get(), kName)) name->SetText(clan->ClanName);
        if (auto* text = Input(modalTemplate.get(), kDescription)) text->SetText(clan->Description);
    }
    const Club club = GVXController::GVXaccount.Club();
    const std::string cosmeticsPanel = std::string(kRoot) + "/Cosmetics/BadgeCreation/";
    // A fresh object drops the selections left from an earlier opening, which a confirm would
    // otherwise send. It must come before the three Init calls, which give it its images and
    // starting ids.
    editCosmetics = EditCosmetics();
    editCosmetics.InitBadge(ChildComponent<ui::Image>(modalTemplate.get(), cosmeticsPanel + "BadgeSelector/BadgeContainer/Image"),
                            club.BadgeID);
    editCosmetics.InitNameplate(ChildComponent<ui::Image>(modalTemplate.get(), cosmeticsPanel + "NameplateSelection/Image"),
                                club.BannerID);
    editCosmetics.InitKit(ChildComponent<ui::Image>(modalTemplate.get(), cosmeticsPanel + "KitPanel/KitSelector/Image"),
                          club.Kit.HomeID);
    // The same seven levels are listed in levelValues() of the create screen; a change to one list
    // has to be made in the other too, or the two screens will offer different requirements.
    if (levelSelector) levelSelector->InitSelector({10, 25, 50, 100, 250, 500, 1000});
    SetModalTitle(Upper("gvx-editclan"));
    const std::string details = std::string(kRoot) + "/NameDescription/";
    SetText(modalTemplate.get(), details + "NameAndCountry/NameEntry/Title", Upper("gvx-clanname"));
    SetText(modalTemplate.get(), std::string(kName) + "/Placeholder", Upper("gvx-clansearch-entername"));
    SetText(modalTemplate.get(), details + "NameAndCountry/LevelandAccess/Title", Upper("gvx-levelrequirement"));
    SetText(modalTemplate.get(), details + "NameAndCountry/Country/Title", Upper("gvx-selectcountry"));
    SetText(modalTemplate.get(), details + "Description/Title", Upper("gvx-description"));
    SetText(modalTemplate.get(), std::string(kDescription) + "/Placeholder", Upper("gvx-enterdescription"));
    SetText(modalTemplate.get(), std::string(kRoot) + "/EditCosmetics/ButtonText", Upper("gvx-cosmetics"));
    SetText(modalTemplate.get(), std::string(kRoot) + "/EditName/ButtonText", Upper("gvx-details"));
    SetText(modalTemplate.get(), "Buttons/ConfirmButton/ButtonText", Upper("confirm"));
    const std::string cosmetics = std::string(kRoot) + "/Cosmetics/BadgeCreation/";
    SetText(modalTemplate.get(), cosmetics + "BadgeSelector/ChooseBadgeButton/ButtonText", Upper("gvx-profile-choose-badge"));
    SetText(modalTemplate.get(), cosmetics + "KitPanel/KitSelector/ChooseKitButton/ButtonText", Upper("gvx-profile-choose-kit"));
    SetText(modalTemplate.get(), cosmetics + "NameplateSelection/ChooseNameplateButton/ButtonText",
            Upper("gvx-profile-choose-nameplate"));
    // Each opening starts on the details, whichever panel was showing last.
    TogglePanel(true);
}

// Clearing the flag lets the next InitModal subscribe again; if it stayed true, a reopened modal
// would no longer hear the country choice.
void EditClanModal::OnDisable() {
    if (EventManager* bus = AppBus(); bus && listening_) bus->RemoveListener(this, &EditClanModal::onCountry);
    listening_ = false;
}

// Both panels are set from one flag with opposite values, so exactly one of them is shown.
void EditClanModal::TogglePanel(bool showDetails) {
    Show(modalTemplate.get(), std::string(kRoot) + "/NameDescription", showDetails);
    Show(modalTemplate.get(), std::string(kRoot) + "/Cosmetics", !showDetails);
}

void EditClanModal::OnCountrySelect() {
    EmitOnAppBus(FilterSelectModalOpts(UIConstants::Modal::CountrySelect, chosenCountryIndex));
}

// The choice is only stored and displayed; it reaches the clan when the edit is confirmed.
void EditClanModal::onCountry(const SearchCountryCriteraSet& e) {
    chosenCountryIndex = e.CountryCode;
    SetText(modalTemplate.get(), std::string(kCountry) + "/ButtonText", countryName(e.CountryCode));
}

void EditClanModal::OnConfirmEdit() {
    auto* name = Input(modalTemplate.get(), kName);
    auto* description = Input(modalTemplate.get(), kDescription);
    EditClanData edit;
    edit.ClanName = name ? name->text() : std::string();
    edit.Description = description ? description->text() : std::string();
    const Club club = GVXController::GVXaccount.Club();
    // A newly picked cosmetic wins, and without one the club's id is sent: with a club badge 3 and
    // a new badge 7 the edit carries 7, and with no new badge it carries 3. The name plate and the
    // kit follow the same rule.
    edit.BadgeID = editCosmetics.NewBadge ? editCosmetics.NewBadge->ItemID : club.BadgeID;
    edit.NameplateID = editCosmetics.NewNamePlate ? editCosmetics.NewNamePlate->ItemID : club.BannerID;
    edit.KitID = editCosmetics.NewKit ? editCosmetics.NewKit->ItemID : club.Kit.HomeID;
    // This is the clan's own country, set by InitModal, unless another was chosen since.
    edit.Country = chosenCountryIndex;
    edit.LevelReq = levelSelector ? levelSelector->CurrentValue() : 0;
    edit.Type = 0;
    // The texts were already copied into `edit`, so the callback that empties a field doesn't
    // change what is being checked. The callbacks test the pointer because Input may have found no
    // field. A failed check returns before the hook is called, so no part of the edit is sent.
    if (!UserNameChecker::CheckBannedWordFromInputField([name] { if (name) name->SetText(""); }, "gvx-clan-name", edit.ClanName))
        return;
    if (!UserNameChecker::CheckBannedWordFromInputField([description] { if (description) description->SetText(""); },
                                                        "gvx-clan-description", edit.Description))
        return;
    ClanScreens::EditClan(edit);
}

}  // namespace GVX
