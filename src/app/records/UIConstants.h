/*
 * Gives screens, modals and screen groups fixed 32-bit numbers through three scoped enums. The
 * number spaces are independent: 5 is Tactics as a screen, ApplyConsumable as a modal and Training
 * as a group, so a bare number has no meaning without its enum. Each enumerator spells out its
 * value, so moving one within the text does not change its number.
 */
#pragma once
// The numbers by which screens, screen groups and modals are addressed. They
// are stable: notifications and deep links hold them, and each template is
// found by its name.
#include <cstdint>

namespace GVX::UIConstants {

// None is 0, so a value-initialised Screen names no screen. The numbers run to 45 without a gap; a
// new screen takes 46, since reusing a number would send holders of the old one elsewhere.
enum class Screen : std::int32_t {
    None = 0, ClubCreation = 1, Landing = 2, Stadium = 3, StadiumUpgrade = 4, Tactics = 5,
    TacticsInstructions = 6, Squad = 7, Pack = 8, Coins = 9, Consumables = 10, Spotlight = 11, Promo = 12,
    PlayerExchange = 13, PlayerExchangeOptions = 14, PlayerExchangeReward = 15, Transfers = 16, Manager = 17,
    ConfirmTactics = 18, PreMatch = 19, UpgradeTraining = 20, TrainingCardCollection = 21, PostMatchInfo = 22,
    PostMatchRewards = 23, SelectStartingSquad = 24, UpgradeScout = 25, ScoutDiscovery = 26, Cash = 27,
    ConsumableCollection = 28, LandingTutorial = 29, DraftPoints = 30, ClubItems = 31, PostMatch = 32,
    StadiumItems = 33, ChooseCaptainTC = 34, LaunchLoading = 35, ClanHome = 36, EndOfSeasonOverview = 37,
    MaintenanceMode = 38, CreateJoinClan = 39, FacilitiesOverview = 40, ShopHome = 41, Facilities = 42,
    TemporaryOnboarding = 43, EndofSeasonRewardLadder = 44, PlayerExchangeChallenge = 45,
};

// Unlike the other two enums, 0 is a real modal here and None is 62, so a zeroed Modal means
// ColourSelect and "no modal" has to be written out. None is no upper bound: further modals
// continue at 63.
enum class Modal : std::int32_t {
    ColourSelect = 0, DailyLogin = 1, SwapPlayer = 2, BannedWord = 3, PlayerProfile = 4, ApplyConsumable = 5,
    AdvancedSearch = 6, CountrySelect = 7, LeagueSelect = 8, RatingSlider = 9, TutorialHolder = 10,
    TacticsInvalid = 11, Selector = 12, PlayerConsumable = 13, Settings = 14, EditClub = 15, LoadSpinner = 16,
    Generic = 17, PackOptions = 18, PlayerPositionSearch = 19, UnopenedPacks = 20, TrainingUpgrade = 21,
    SaveTactics = 22, ChangeName = 23, ServerFail = 24, SeasonPass = 25, DraftPoints = 26, RewardPack = 27,
    RewardPackContents = 28, ClubLandingScreen = 29, TacticsFormation = 30, SelectDraftPlayer = 31,
    DraftPointInfo = 32, FirstLaunch = 33, ConfirmDraftSelection = 34, OpenMatchPack = 35, MatchPacksFull = 36,
    StadiumCosmetic = 37, PlayerExchangePickPlayer = 38, PlayerExchangeReward = 39,
    PlayerExchangeAutoPickCriteria = 40, SeasonPassUpgrade = 41, TrainingCardCollection = 42,
    ClanMemberProfile = 43, SeasonPassGoldUnlock = 44, DataRequest = 45, AccountDeletion = 46,
    LanguageSelect = 47, Debug = 48, LocalMatchIPInput = 49, ShopSale = 50, TrainingCardInfo = 51,
    UpgradePlayer = 52, EditClan = 53, Banned = 54, RemoveTrackingConsent = 55, ClanWager = 56,
    TrainingDrillsSelection = 57, GetHelp = 58, PlayerPick = 59, SquadCapSell = 60, CodeOfConduct = 61,
    None = 62,
};

enum class ScreenGroups : std::int32_t {
    None = 0, Tactics = 1, PlayerExchange = 2, Shop = 3, PreMatch = 4, Training = 5, PostMatch = 6,
    ClubCreation = 7, Scout = 8, PackOpening = 9, CardCollection = 10,
};

}  // namespace GVX::UIConstants
