// The endpoint table: one address per title, base address and path joined.
#include "app/backend/AjaxRequest.h"
#include "app/backend/BackendConfig.h"

#include <array>

namespace {

// One row of the table below, found by position alone: row n answers for the title whose enum
// value is n, and no names are compared at run time. A row inserted or dropped in the middle would
// shift every later title to a wrong address. A new title therefore takes the next number, a row
// at the end and an array size raised by one.
struct Endpoint {
    // Returned by TitleName for messages and as the front part of time-stamp keys such as
    // "openPack_lastUpdatedAt", so changing the text also changes the key.
    const char* member;
    bool datapack;  // on the datapack service instead of the main one
    // Appended to the base address unchanged, so it starts without a slash; the base supplies that
    // one.
    const char* path;
};

// In title order, 0 to 105. The training-facility upgrade completion has an
// endpoint of its own like every other request.
constexpr std::array<Endpoint, 106> endpoints{{
    {"saveGameStageClient", false, "UpdateGameStageClient"},
    {"saveGameStageServer", false, "UpdateGameStageServer"},
    {"tempMethodResetUserAccount", false, "TempDeleteResetUserAccount"},
    {"SeasonResetOrvexTempTest", false, "SeasonResetOrvexTempTest"},
    {"seasonDraftPurchase", false, "SeasonalDraftPurchasePlayers"},
    {"seasonDraftRetrievePlayerData", false, "SeasonalDraftFetchPlayerData"},
    {"timedPackBeginTimer", false, "StartTimedPackSlot"},
    {"timedPackOpen", false, "OpenTimedPackSlot"},
    {"lastChancePackOpen", false, "OpenLastChanceMatchPack"},
    {"openPack", false, "OpenPackGVX"},
    {"buyPack", false, "BuyPackGVX"},
    {"gvx_GetShopMetaData", false, "GetShopMetaData"},
    {"gvx_UpgradePlayer", false, "UpgradePlayerGVX"},
    {"gvx_OpenRewardPack", false, "OpenRewardPackGVX"},
    {"reserved14", false, ""},
    {"gvx_BuyPlayerPack", false, "BuyPlayerPackGVX"},
    {"gvx_OpenPlayerPack", false, "OpenPlayerPackGVX"},
    {"gvx_GetMetaData", false, "GVXGetAllmetaData"},
    {"gvx_BuyNonIapItem", false, "GVXBuyNonIapItems"},
    {"gvx_GetMatchReadyData", false, "GVXGetMatchReadyData"},
    {"gvx_CompleteTrainingFacilityUpgrade", false, "CompleteTrainingFacilityUpgrade"},
    {"gvx_StartFacilitiesUpgrade", false, "StartFacilityLevelUpgrade"},
    {"gvx_CompleteFacilityLevelUpgrade", false, "CompleteFacilityLevelUpgrade"},
    {"gvx_SellPlayers", false, "SellPlayersGVX"},
    {"gvx_PurchasePlayer", false, "PurchasePlayerGVX"},
    {"gvx_SaveUser", false, "SaveUserGVX"},
    {"gvx_InitialiseUserGvx", false, "InitialiseUserGvx"},
    {"gvx_GetPlayerData", false, "RetrievePlayerData"},
    {"consumeCashToAdd", false, "ConsumeCashToAdd"},
    {"sendUpFailedRecoverItemTicket", false, "CreateFailedPayment"},
    {"buyNonIapItem", false, "BuyNonIapItems"},
    {"sendCrashReport", false, "CreateCrashReport"},
    {"getS3SignedURL", false, "GetS3SignedURL"},
    {"sendFeedBack", false, "SubmitFeedback"},
    {"sendSupportTicketReply", false, "SendReply"},
    {"sendSupportTicket", false, "CreateSupportTicket"},
    {"retrieveSupportTickets", false, "RetrieveSupportTickets"},
    {"careerHistorySaveEntry", false, "SaveCareerHistoryEntry"},
    {"careerHistoryRetrieve", false, "RetrieveUserCareerHistory"},
    {"giveFreepack", false, "GiveFreePack"},
    {"consumeItem", false, "ConsumeItems"},
    {"managerLevelUp", false, "LevelUpManager"},
    {"registerDailyLoginDay", false, "RegisterDailyLoginDay"},
    {"claimDailyLogin", false, "ClaimDailyLoginReward"},
    {"reserved44", false, ""},
    {"newsFeedRetrieve", false, "RetrieveNewsfeedByLanguage"},
    {"datapacksUpload", true, "v1/UploadDatapack"},
    {"datapacksUploadURL", false, "CreateDatapackURL"},
    {"datapacksRetrieve", true, "v1/RetrieveDatapackList"},
    {"datapacksSearch", true, "v1/SearchDatapacks"},
    {"serverAuthFirebase", false, ""},
    {"serverRetrieveData", false, "RetrieveUserData"},
    {"serverSaveData", false, "SaveUserManagerProfile"},
    {"giveChallengeReward", false, "GiveIngameReward"},
    {"gameliftStart", false, "StartMatchmaking"},
    {"gameliftGetMatchmakingStatus", false, "GetMatchmakingStatus"},
    {"gameliftAccept", false, "AcceptMatch"},
    {"gameliftCancel", false, "CancelMatchmaking"},
    {"gameliftEndMatch", false, "GVXMatchEnd"},
    {"gameliftPrematch", false, "GVXPreMatch"},
    {"gameliftMatchFailure", false, "GVXMatchFailure"},
    {"gameliftSub", false, "GVXMatchSubstitute"},
    {"generic", false, ""},
    {"GetUpdatedPacks", false, "GetUpdatedPacks"},
    {"GetUpdatedPacksByType", false, "GetUpdatedPacksByType"},
    {"GetUpdatedCosmetics", false, "GetUpdatedCosmetics"},
    {"GetUpdatedCosmeticsByType", false, "GetUpdatedCosmeticsByType"},
    {"GetCosmeticByID", false, "GetCosmeticByID"},
    {"GetCosmeticByType", false, "GetCosmeticsByType"},
    {"GetUpdatedShopProducts", false, "GetUpdatedShopProducts"},
    {"GetUpdatedShopProductsByType", false, "GetUpdatedShopProductsByType"},
    {"GetShopProductsByID", false, "GetShopProductByID"},
    {"GetShopProductsByType", false, "GetShopProductsByType"},
    {"ExchangePlayers", false, "ExchangePlayers"},
    {"CreateClan", false, "CreateClan"},
    {"JoinClan", false, "JoinClan"},
    {"LeaveClan", false, "LeaveClan"},
    {"EditClan", false, "EditClan"},
    {"GrantPubNubToken", false, "GrantPubNubClanToken"},
    {"GetClans", false, "GetClans"},
    {"PromoteClanMember", false, "PromoteClanMember"},
    {"RemoveClanMember", false, "RemoveClanMember"},
    {"NotRequired", false, ""},
    {"CreateFriendlyMatch", false, "CreateClanFriendlyMatch"},
    {"AcceptFriendlyMatch", false, "AcceptClanFriendlyMatch"},
    {"CancelFriendlyMatch", false, "CancelClanFriendlyMatch"},
    {"UpdateFriendlyMatch", false, "UpdateClanFriendlyMatch"},
    {"TriggerClanEvent", false, "TriggerClanEvent"},
    {"ClaimClanEvent", false, "ClaimClanEventReward"},
    {"ReportUser", false, "ReportUser"},
    {"GetTopClans", false, "GetTopClans"},
    {"None", false, ""},
    {"GDPRUserDataRequest", false, "GDPRRequestData"},
    {"GDPRAccountDeletionRequest", false, "GDPRRequestAccountDeletion"},
    {"GDPRRemoveTrackingConsent", false, "GDPRRevokeTrackingConsent"},
    {"StartTrainingDrill", false, "StartTrainingDrill"},
    {"CompleteTrainingDrill", false, "CompleteTrainingDrill"},
    {"GetSpotlightPlayers", false, "GetSpotlightPlayers"},
    {"AddPlayerPick", false, "AddPlayerPick"},
    {"GetEndOfSeasonPlayerPicks", false, "GetEndOfSeasonPlayerPicks"},
    {"OpenEOSRewardPack", false, "OpenEOSRewardPack"},
    {"PurchaseNextEOSPack", false, "PurchaseNextEOSPack"},
    {"GetDailyObjectives", false, ""},
    {"ClaimCompletedObjective", false, "ClaimCompletedObjective"},
    {"StartAdView", false, "StartAdView"},
    {"GrantAdReward", false, "GrantAdReward"}
}};

}  // namespace

std::string AjaxRequest::GetServerURL(DataTitles linkType) {
    // A copy made under the configuration's lock, so the strings used below can't change while
    // another thread calls Set.
    const auto config = GVX::BackendConfig::Get();
    // The unsigned cast lets one comparison cover both ends of the range: a title cast from -1
    // becomes 4294967295 and fails the test just as 106 does, while 105 is the last value
    // accepted.
    const auto index = static_cast<std::uint32_t>(linkType);
    // A title added to the enum without a row ends here instead of reading past the array.
    if (index >= endpoints.size()) return config.mainBaseAddress;
    const Endpoint& e = endpoints[index];
    return (e.datapack ? config.datapackBaseAddress : config.mainBaseAddress) + e.path;
}

// Reads the same row as GetServerURL, so a title's name and address stay paired, but needs no
// configuration and takes no lock.
std::string AjaxRequest::TitleName(DataTitles linkType) {
    const auto index = static_cast<std::uint32_t>(linkType);
    // Falls back to the number, so messages can still tell unknown titles apart. It prints the
    // signed value: -1 gives "-1", not "4294967295".
    if (index >= endpoints.size()) return std::to_string(static_cast<std::int32_t>(linkType));
    return endpoints[index].member;
}
