#pragma once
// The program's one client of the backend's JSON-over-HTTPS service. An
// instance serves one request. The client POSTs add the six identity fields
// after the caller's entries; every exchange runs on a network thread with
// a 30-second time-out and is checked for completion every 100 ms on the
// main thread, where the side records of the reply ("metadata",
// "GVXMetaData", "timerData") are applied and the reply handler runs. The
// results come back through completion callbacks on the main thread. The
// instance and the body must live until the completion callback has run.
#include "app/backend/DataFromServerOpts.h"
#include "app/backend/HttpExchange.h"
#include "app/backend/PostData.h"
#include "app/backend/ServerFailObject.h"

#include <nlohmann/json.hpp>

#include <any>
#include <exception>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AjaxRequest {
public:
    using HttpOutcome = GVX::HttpOutcome;
    using HttpRequest = GVX::HttpRequest;
    using HttpExchange = GVX::HttpExchange;

public:
    enum class DataTitles : std::int32_t {
        saveGameStageClient = 0,
        saveGameStageServer = 1,
        tempMethodResetUserAccount = 2,
        SeasonResetOrvexTempTest = 3,
        seasonDraftPurchase = 4,
        seasonDraftRetrievePlayerData = 5,
        timedPackBeginTimer = 6,
        timedPackOpen = 7,
        lastChancePackOpen = 8,
        openPack = 9,
        buyPack = 10,
        gvx_GetShopMetaData = 11,
        gvx_UpgradePlayer = 12,
        gvx_OpenRewardPack = 13,
        reserved14 = 14,
        gvx_BuyPlayerPack = 15,
        gvx_OpenPlayerPack = 16,
        gvx_GetMetaData = 17,
        gvx_BuyNonIapItem = 18,
        gvx_GetMatchReadyData = 19,
        gvx_CompleteTrainingFacilityUpgrade = 20,
        gvx_StartFacilitiesUpgrade = 21,
        gvx_CompleteFacilityLevelUpgrade = 22,
        gvx_SellPlayers = 23,
        gvx_PurchasePlayer = 24,
        gvx_SaveUser = 25,
        gvx_InitialiseUserGvx = 26,
        gvx_GetPlayerData = 27,
        consumeCashToAdd = 28,
        sendUpFailedRecoverItemTicket = 29,
        buyNonIapItem = 30,
        sendCrashReport = 31,
        getS3SignedURL = 32,
        sendFeedBack = 33,
        sendSupportTicketReply = 34,
        sendSupportTicket = 35,
        retrieveSupportTickets = 36,
        careerHistorySaveEntry = 37,
        careerHistoryRetrieve = 38,
        giveFreepack = 39,
        consumeItem = 40,
        managerLevelUp = 41,
        registerDailyLoginDay = 42,
        claimDailyLogin = 43,
        reserved44 = 44,
        newsFeedRetrieve = 45,
        datapacksUpload = 46,
        datapacksUploadURL = 47,
        datapacksRetrieve = 48,
        datapacksSearch = 49,
        serverAuthFirebase = 50,
        serverRetrieveData = 51,
        serverSaveData = 52,
        giveChallengeReward = 53,
        gameliftStart = 54,
        gameliftGetMatchmakingStatus = 55,
        gameliftAccept = 56,
        gameliftCancel = 57,
        gameliftEndMatch = 58,
        gameliftPrematch = 59,
        gameliftMatchFailure = 60,
        gameliftSub = 61,
        generic = 62,
        GetUpdatedPacks = 63,
        GetUpdatedPacksByType = 64,
        GetUpdatedCosmetics = 65,
        GetUpdatedCosmeticsByType = 66,
        GetCosmeticByID = 67,
        GetCosmeticByType = 68,
        GetUpdatedShopProducts = 69,
        GetUpdatedShopProductsByType = 70,
        GetShopProductsByID = 71,
        GetShopProductsByType = 72,
        ExchangePlayers = 73,
        CreateClan = 74,
        JoinClan = 75,
        LeaveClan = 76,
        EditClan = 77,
        GrantPubNubToken = 78,
        GetClans = 79,
        PromoteClanMember = 80,
        RemoveClanMember = 81,
        NotRequired = 82,
        CreateFriendlyMatch = 83,
        AcceptFriendlyMatch = 84,
        CancelFriendlyMatch = 85,
        UpdateFriendlyMatch = 86,
        TriggerClanEvent = 87,
        ClaimClanEvent = 88,
        ReportUser = 89,
        GetTopClans = 90,
        None = 91,
        GDPRUserDataRequest = 92,
        GDPRAccountDeletionRequest = 93,
        GDPRRemoveTrackingConsent = 94,
        StartTrainingDrill = 95,
        CompleteTrainingDrill = 96,
        GetSpotlightPlayers = 97,
        AddPlayerPick = 98,
        GetEndOfSeasonPlayerPicks = 99,
        OpenEOSRewardPack = 100,
        PurchaseNextEOSPack = 101,
        GetDailyObjectives = 102,
        ClaimCompletedObjective = 103,
        // The rewarded videos of the advert stand-in: a view opened for a
        // reward kind, and its reward once the advert has run.
        StartAdView = 104,
        GrantAdReward = 105
    };

    using json = nlohmann::json;
    // Reply handlers: the parsed reply (a JSON object).
    using UpdateGVXAccountData = std::function<void(const json&)>;
    // The handler's value becomes the result; an empty std::any is null.
    using UpdateAndReturnGVXAccountData = std::function<std::any(const json&)>;
    // The failed exchange: its status, error text and reply body.
    using OnErrorCallback = std::function<void(const HttpOutcome&)>;
    // A reply handler or side-record update threw: the call ends with no
    // result (the error is logged as an unhandled error of the app).
    using FaultCallback = std::function<void(std::exception_ptr)>;

    static constexpr std::string_view requestTimeStampKey = "_lastUpdatedAt";

    // The endpoint's address; a value outside the table gives the main base
    // address alone.
    static std::string GetServerURL(DataTitles linkType);
    // The title's member name ("openPack"), for messages and time-stamp keys.
    static std::string TitleName(DataTitles linkType);

    // POST with the identity fields; side records "metadata", "GVXMetaData",
    // "timerData"; the handler always runs after a successful exchange.
    void PostAsyncGVXData(PostData& postData, DataTitles linkType, UpdateGVXAccountData updateCallback,
                          OnErrorCallback errorCallback, std::function<void(GVX::DataFromServerOpts)> done,
                          FaultCallback onFault = {});
    // As above, but the handler runs only when the reply's success test holds;
    // the result is the handler's value, null when the test fails, or a
    // GVX::ServerFailObject after a failed exchange.
    void PostAsyncGVXDataCallback(PostData& postData, DataTitles linkType,
                                  UpdateAndReturnGVXAccountData updateAndReturnAndReturnDataCallback,
                                  std::function<void(std::any)> done, FaultCallback onFault = {});
    // As PostAsyncGVXData; the handler always runs and the result is the
    // success test's value (false after a failed exchange, or when the
    // handler throws).
    void PostAsyncGVX(PostData& postData, DataTitles linkType, UpdateGVXAccountData updateCallback,
                      OnErrorCallback errorCallback, std::function<void(bool)> done, FaultCallback onFault = {});
    // GET with getParams as the query; side record "timerData". The result is
    // the handler's value or a GVX::ServerFailObject. The endpoint's time
    // stamp is the backend's, stored only after the handler succeeded.
    void GetAsyncGVXDataCallback(DataTitles linkType, const PostData* getParams,
                                 UpdateAndReturnGVXAccountData updateAndReturnAndReturnDataCallback,
                                 std::function<void(std::any)> done, FaultCallback onFault = {});
    // Always posts to gvx_SaveUser; no reply handler.
    void SaveUserGVX(PostData& postData, std::function<void(GVX::DataFromServerOpts)> done);
    // Blocking POST for a worker thread: "uid", "token", "platform",
    // "authtype"; at most three attempts with a pause after each empty
    // reply. The raw reply, or the empty text.
    std::string GameliftPostSync(PostData& postData, DataTitles linkType, bool authenticate);

    static void StoreRequestTimeStamp(DataTitles linkType, std::int64_t unixMilliseconds);
    static std::int64_t GetRequestLastTimeStamp(DataTitles linkType);
    // "?" then key=value joined by "&", each key and value percent-encoded.
    static std::string DictionaryToQueryString(const PostData& dict);
    static bool isParseable(const HttpOutcome& request);
    static std::string GetBuildTargetString();

    // The failure message of a failed exchange: the reply's "error" when the
    // reply is a JSON object holding one, else "Server Call Error : " and the
    // title's name.
    static std::string FailureMessage(const HttpOutcome& outcome, const std::string& titleName);
    // The success test of a reply.
    static bool JsonDataGetSuccess(const json& data);

    // Calls started and not yet ended, over all instances (for a host or a
    // test that waits until the client is idle).
    static int InFlight();

    // The exchange of the running call, for tests and diagnostics.
    std::shared_ptr<HttpExchange> CurrentExchange() const { return exchange_; }

private:
    struct Exchanged {
        bool ok = false;
        HttpOutcome outcome;
        json parsed;
    };
    void clientPost(PostData& postData, DataTitles linkType, std::function<void(Exchanged)> then);
    void send(HttpRequest request, std::function<void(Exchanged)> then);
    void getReply(HttpRequest request, DataTitles linkType, const std::string& name,
                  UpdateAndReturnGVXAccountData handler, std::function<void(std::any)> done, FaultCallback onFault);

    std::shared_ptr<HttpExchange> exchange_;
};

// The per-run map of GET time stamps, by the title's name + "_lastUpdatedAt".
// Written and read on the main thread only.
class SessionPrefs {
public:
    static std::map<std::string, std::int64_t>& data();
};
