/*
 * Translates between the numbers of screens, modals and screen groups and their names, and builds
 * template paths from those names. The name tables are indexed by the enumeration's number, so
 * NameOf is an index and the Parse functions are a search that returns the index. The group table
 * and the deep-link lists are separate fixed data, used to find a screen's group and to accept or
 * refuse a number from a link.
 */
#include "ui/shell/UIConstantsTables.h"

#include <algorithm>
#include <cctype>

namespace GVX::UIConstants {
namespace {

// The position of a name is its enumeration number, so the order must follow the enumeration and a
// new name goes where its number puts it. The stated size makes too many names a compile error,
// while too few would leave empty names at the end.
constexpr std::array<std::string_view, 46> kScreens = {
    "None", "ClubCreation", "Landing", "Stadium", "StadiumUpgrade", "Tactics", "TacticsInstructions", "Squad", "Pack",
    "Coins", "Consumables", "Spotlight", "Promo", "PlayerExchange", "PlayerExchangeOptions", "PlayerExchangeReward",
    "Transfers", "Manager", "ConfirmTactics", "PreMatch", "UpgradeTraining", "TrainingCardCollection", "PostMatchInfo",
    "PostMatchRewards", "SelectStartingSquad", "UpgradeScout", "ScoutDiscovery", "Cash", "ConsumableCollection",
    "LandingTutorial", "DraftPoints", "ClubItems", "PostMatch", "StadiumItems", "ChooseCaptainTC", "LaunchLoading",
    "ClanHome", "EndOfSeasonOverview", "MaintenanceMode", "CreateJoinClan", "FacilitiesOverview", "ShopHome",
    "Facilities", "TemporaryOnboarding", "EndofSeasonRewardLadder", "PlayerExchangeChallenge"};

// Ordered by number like the screens, but here "None" is the last entry, at 62, and 0 is
// "ColourSelect".
constexpr std::array<std::string_view, 63> kModals = {
    "ColourSelect", "DailyLogin", "SwapPlayer", "BannedWord", "PlayerProfile", "ApplyConsumable", "AdvancedSearch",
    "CountrySelect", "LeagueSelect", "RatingSlider", "TutorialHolder", "TacticsInvalid", "Selector", "PlayerConsumable",
    "Settings", "EditClub", "LoadSpinner", "Generic", "PackOptions", "PlayerPositionSearch", "UnopenedPacks",
    "TrainingUpgrade", "SaveTactics", "ChangeName", "ServerFail", "SeasonPass", "DraftPoints", "RewardPack",
    "RewardPackContents", "ClubLandingScreen", "TacticsFormation", "SelectDraftPlayer", "DraftPointInfo", "FirstLaunch",
    "ConfirmDraftSelection", "OpenMatchPack", "MatchPacksFull", "StadiumCosmetic", "PlayerExchangePickPlayer",
    "PlayerExchangeReward", "PlayerExchangeAutoPickCriteria", "SeasonPassUpgrade", "TrainingCardCollection",
    "ClanMemberProfile", "SeasonPassGoldUnlock", "DataRequest", "AccountDeletion", "LanguageSelect", "Debug",
    "LocalMatchIPInput", "ShopSale", "TrainingCardInfo", "UpgradePlayer", "EditClan", "Banned",
    "RemoveTrackingConsent", "ClanWager", "TrainingDrillsSelection", "GetHelp", "PlayerPick", "SquadCapSell",
    "CodeOfConduct", "None"};

constexpr std::array<std::string_view, 11> kGroups = {"None",     "Tactics",  "PlayerExchange", "Shop",
                                                      "PreMatch", "Training", "PostMatch",      "ClubCreation",
                                                      "Scout",    "PackOpening", "CardCollection"};

template <std::size_t N>
std::string nameIn(const std::array<std::string_view, N>& names, std::int32_t v) {
    // The sign is tested before the conversion to an unsigned index. With the 46 screens, -1 gives
    // "-1" and 46 gives "46", so an odd number still yields a readable name for logs and paths.
    if (v < 0 || static_cast<std::size_t>(v) >= N) return std::to_string(v);
    return std::string(names[static_cast<std::size_t>(v)]);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts keep tolower defined for bytes above 0x7F.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns the position of the first matching name. Digits are not understood, so the "46" that
// nameIn gives for an unknown number does not parse back.
template <std::size_t N>
std::optional<std::int32_t> parseIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (sameIgnoringCase(names[i], name)) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

}  // namespace

std::string NameOf(Screen s) { return nameIn(kScreens, static_cast<std::int32_t>(s)); }
std::string NameOf(Modal m) { return nameIn(kModals, static_cast<std::int32_t>(m)); }
std::string NameOf(ScreenGroups g) { return nameIn(kGroups, static_cast<std::int32_t>(g)); }

std::optional<Screen> ParseScreen(std::string_view name) {
    if (auto v = parseIn(kScreens, name)) return static_cast<Screen>(*v);
    return std::nullopt;
}
std::optional<Modal> ParseModal(std::string_view name) {
    if (auto v = parseIn(kModals, name)) return static_cast<Modal>(*v);
    return std::nullopt;
}
std::optional<ScreenGroups> ParseScreenGroup(std::string_view name) {
    if (auto v = parseIn(kGroups, name)) return static_cast<ScreenGroups>(*v);
    return std::nullopt;
}

// The names end up in resource paths, so renaming a table entry also changes which template is
// loaded.
std::string TemplatePath(Screen s) { return std::string(ScreenResourcePath) + NameOf(s) + "Screen"; }
std::string TemplatePath(ScreenGroups g) { return std::string(ScreenGroupResourcePath) + NameOf(g) + "ScreenGroup"; }
std::string TemplatePath(Modal m) { return std::string(ModalResourcePath) + NameOf(m) + "Modal"; }

// Shop is the one group listed, so its seven screens are the ones UIController treats as grouped;
// screens outside this table are created and shown on their own. The table is built on the first
// call and lives until the program ends, so references to it stay valid.
const std::vector<GroupMembers>& ScreenGroupContainers() {
    static const std::vector<GroupMembers> table = {
        {ScreenGroups::Shop,
         {Screen::Pack, Screen::Coins, Screen::Cash, Screen::ClubItems, Screen::Spotlight, Screen::StadiumItems,
          Screen::ShopHome}}};
    return table;
}

const std::vector<Screen>& MembersOf(ScreenGroups g) {
    // A shared empty list lets the function return a reference for groups without members too.
    static const std::vector<Screen> none;
    for (const auto& entry : ScreenGroupContainers())
        if (entry.group == g) return entry.screens;
    return none;
}

bool IsDeepLinkScreen(std::int64_t number) {
    static constexpr std::array allowed = {Screen::Landing,   Screen::Stadium,        Screen::Tactics,
                                           Screen::Squad,     Screen::Pack,           Screen::Coins,
                                           Screen::Spotlight, Screen::PlayerExchange, Screen::UpgradeTraining,
                                           Screen::Cash,      Screen::DraftPoints,    Screen::ClubItems,
                                           Screen::StadiumItems, Screen::ClanHome,    Screen::FacilitiesOverview,
                                           Screen::ShopHome,  Screen::Facilities};
    // The range is checked on the 64-bit number before the cast. If the enumeration is 32 bits
    // wide, 4294967298 would otherwise be cut down to 2, the position of "Landing" in the table,
    // and be accepted.
    if (number < 0 || number >= static_cast<std::int64_t>(kScreens.size())) return false;
    return std::find(allowed.begin(), allowed.end(), static_cast<Screen>(number)) != allowed.end();
}

// Works like IsDeepLinkScreen with its own list. A number inside the enumeration but not on the
// list, such as that of "Debug", is refused too.
bool IsDeepLinkModal(std::int64_t number) {
    static constexpr std::array allowed = {Modal::DailyLogin,   Modal::Settings,          Modal::UnopenedPacks,
                                           Modal::SeasonPass,   Modal::DraftPoints,       Modal::SeasonPassUpgrade,
                                           Modal::TrainingCardCollection, Modal::ShopSale, Modal::GetHelp};
    if (number < 0 || number >= static_cast<std::int64_t>(kModals.size())) return false;
    return std::find(allowed.begin(), allowed.end(), static_cast<Modal>(number)) != allowed.end();
}

}  // namespace GVX::UIConstants
