// The account family: the anonymous device sign-in and its token refresh,
// remote configuration, the customer-record load, the game-stage save, the
// profile save, club creation, the privacy requests, the member report and
// the developer resets that answer only for test accounts.
#include "ClanChat.h"
#include "ClanView.h"
#include "ClubValueTables.h"
#include "DivisionTable.h"
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "ExchangeChallenges.h"
#include "IdentityTokens.h"
#include "JsonText.h"
#include "LineUpRules.h"
#include "PlayerPool.h"
#include "RequestFields.h"
#include "ObjectiveTracker.h"
#include "SeasonEnd.h"
#include "SeasonEndPacks.h"

#include "app/account/UserDataSchema.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace backend {
namespace {

using nlohmann::json;

// The captain and the two goalkeepers count towards this number; they do not come on top of it.
constexpr std::size_t kStartingSquadSize = 18;
constexpr std::int64_t kStartingDraftPoints = 1000;

// Every call makes a new account, even for a device id seen before: the id is stored but not
// looked up. The refresh token leaves the backend only in this reply. The store gets its SHA-256,
// so a lost token cannot be read back from the account.
json signIn(CallContext& call) {
    const std::string deviceId = textField(call.body, "deviceId");
    const bool testAccount = optionalBool(call.body, "testAccount", false);
    // The limit is in bytes, as size() counts them, so 200 characters outside ASCII are too long.
    if (deviceId.empty() || deviceId.size() > 200) throw BadRequest("\"deviceId\" must be 1 to 200 characters");
    if (testAccount && !call.state.config.allowTestAccounts)
        throw Refusal("this backend does not make test accounts");
    const std::string refreshToken = randomHex(32);
    json record = newCustomerRecord();
    renewObjectives(record, call.nowMs);
    // The members are filled by position, so this list must follow the field order of
    // StoredAccount. The record becomes text here, after renewObjectives has worked on it; a later
    // change to the JSON object would not reach the store.
    StoredAccount account{randomHex(14), deviceId, sha256Hex(refreshToken), testAccount, record.dump()};
    call.state.store->createAccount(account);
    const auto lifetime = call.state.config.tokenLifetimeSeconds;
    return {{"uid", account.uid},
            {"idToken", issueIdentityToken(call.state.identityKey.privatePem, account.uid, call.nowMs / 1000, lifetime)},
            {"refreshToken", refreshToken},
            {"expiresIn", lifetime},
            {"testAccount", testAccount}};
}

// An unknown uid and a wrong token get the same refusal, so the answer does not tell which uids
// exist. The refresh token itself stays valid and unchanged, which is why the reply carries only a
// new identity token.
json refreshIdToken(CallContext& call) {
    const std::string uid = textField(call.body, "uid");
    const std::string hash = sha256Hex(textField(call.body, "refreshToken"));
    const auto account = call.state.store->account(uid);
    // The sizes are compared first because CRYPTO_memcmp reads hash.size() bytes from both sides.
    // It takes the same time wherever the first difference lies, which an ordinary string
    // comparison does not promise.
    if (!account || account->refreshTokenHash.size() != hash.size() ||
        CRYPTO_memcmp(account->refreshTokenHash.data(), hash.data(), hash.size()) != 0)
        throw Refusal("unknown user or refresh token");
    const auto lifetime = call.state.config.tokenLifetimeSeconds;
    return {{"uid", uid},
            {"idToken", issueIdentityToken(call.state.identityKey.privatePem, uid, call.nowMs / 1000, lifetime)},
            {"expiresIn", lifetime}};
}

json remoteConfig(CallContext& call) {
    return {{"values", call.state.config.remoteConfig}, {"staticDataVersions", call.state.config.staticDataVersions}};
}

// Members the backend keeps in the record for itself and never sends.
void stripPrivate(json& reply) {
    // The argument must be a copy of the record, as both callers pass: these erasures on
    // call.record itself would lose the backend's own data. Erasing a key that is absent does
    // nothing.
    reply.erase("ClanID");
    reply.erase("OfflineMatch");
    reply.erase(kObjectivesDay);
    reply.erase(kLastMatchObjectives);
    stripSeasonBookkeeping(reply);
}

// The reply starts as a copy of the record, so the tables, timers and chat token added below do
// not end up in the customer's own record.
json retrieveUserData(CallContext& call) {
    json reply = call.record;
    stripPrivate(reply);
    // This is worked out from the full record, because the reply has already lost its season
    // bookkeeping. With no reset to report the key is left out, not sent as null.
    if (const json reset = seasonResetData(call.record); !reset.is_null()) reply["seasonResetData"] = reset;
    reply["metaData"] = metaData(call.state, call.nowMs);
    // This assignment replaces the whole member, so it has to come before DivisionData is put
    // inside it.
    reply["GVXMetaData"] = clubValueTables();
    reply["GVXMetaData"]["DivisionData"] = divisionTable();
    reply["endOfSeasonPackData"] = seasonEndPacks();
    reply["timerData"] = timerData(call.state, call.nowMs);
    reply["playerExchangeChallenges"] = call.state.config.exchangeChallenges;
    reply["playerExchangePlayerData"] = challengeFootballers(call.state.config.exchangeChallenges);
    // The id is read from the record, since stripPrivate has taken it out of the reply. If the
    // store no longer has that clan, the reply simply has no clan, token or role data.
    if (call.record.contains("ClanID") && call.record["ClanID"].is_number_integer()) {
        if (const auto clan = call.state.store->clan(call.record["ClanID"].get<std::int64_t>())) {
            const std::int64_t clanId = call.record["ClanID"].get<std::int64_t>();
            reply["clan"] = shownClan(clanId, json::parse(*clan), true);
            reply["pubnubToken"] = chatTokenFor(call.state, clanId, call.uid, call.nowMs);
            reply["roleData"] = clanRoleTable();
        }
    }
    return reply;
}

// The client sends the stage object as text holding JSON, and it is stored parsed. A null
// stageObject is accepted and stores Data as null, so the previous stage's data does not linger.
json saveGameStage(CallContext& call) {
    const std::int64_t stage = intField(call.body, "stageNumber");
    const std::int64_t step = intField(call.body, "subStageNumber");
    const json& object = member(call.body, "stageObject");
    json data = nullptr;
    if (object.is_string()) {
        const json* parsed = call.jsonText("stageObject");
        if (!parsed) throw BadRequest("\"stageObject\" is not JSON text");
        data = *parsed;
    } else if (!object.is_null()) {
        throw BadRequest("\"stageObject\" must be JSON text or null");
    }
    json gameStage = {{"State", stage}, {"StateStep", step}, {"Data", std::move(data)}};
    userData(call.record)["GameStage"] = gameStage;
    return {{"updatedData", gameStage}};
}

// The profile save: the club and tactics are stored, and of the stadium
// only what the client edits. The save keeps the stored document's rules
// (`UserDataSchema`); what breaks one is refused and nothing is stored.
json saveUser(CallContext& call) {
    const std::string text = textField(call.body, "userprofile");
    if (text.size() > GVX::UserDataSchema::MaxProfileBytes)
        throw BadRequest("\"userprofile\" is longer than " + std::to_string(GVX::UserDataSchema::MaxProfileBytes) +
                         " bytes");
    // The shared null lets profile be a reference in both cases. Text that does not parse and JSON
    // of another kind, such as a list, then fail the same object test below.
    static const json none;
    const json* parsed = call.jsonText("userprofile");
    const json& profile = parsed ? *parsed : none;
    if (!profile.is_object()) throw BadRequest("\"userprofile\" is not JSON text of an object");
    auto& data = userData(call.record);
    // The whole profile is checked against the stored data before any part is written, so a bad
    // stadium cannot leave a new club behind. Something the user does not own is a Refusal; other
    // problems are a BadRequest.
    if (const auto problem = GVX::UserDataSchema::CheckProfileSave(profile, data)) {
        if (GVX::UserDataSchema::NotOwned(*problem)) throw Refusal(*problem);
        throw BadRequest(*problem);
    }
    if (profile.contains("GVX_Tactics")) {
        // This check can still throw, so it stands before the first write. Moved below the club or
        // stadium, it could fail with half the save applied.
        checkSavedTactics(call.record, profile["GVX_Tactics"]);
        data["GVX_Tactics"] = profile["GVX_Tactics"];
    }
    if (profile.contains("GVX_Club")) {
        // Members the save leaves out keep their stored values.
        json club = data["GVX_Club"].is_object() ? data["GVX_Club"] : json::object();
        // The update goes one level deep. A stored Name "A" and BadgeID 3 with a saved Name "B"
        // give "B" and 3, but a nested object such as Kit is replaced whole.
        club.update(profile["GVX_Club"]);
        data["GVX_Club"] = std::move(club);
    }
    if (profile.contains("GVX_Facility")) {
        // The stadium's level, building work and pieces are the backend's; the
        // client edits its name and looks.
        json stadium = profile["GVX_Facility"];
        // Unlike the club, the stadium sent by the client replaces the stored one, then these four
        // members are put back. A sent Level of 9 over a stored 2 ends as 2. A member with no
        // stored value becomes null, whatever the client sent.
        for (const char* kept : {"Level", "BuildTime", "UpgradeTargetLevel", "StadiumPieces"})
            stadium[kept] = data["GVX_Facility"].value(kept, json());
        data["GVX_Facility"] = std::move(stadium);
    }
    return json::object();
}

// The keys are the ids as decimal text, so an id listed twice gives one entry.
json recordsById(const std::vector<std::int32_t>& ids) {
    json records = json::object();
    for (const auto id : ids) records[std::to_string(id)] = playerRecord(id);
    return records;
}

// This works once per account: a record that already has players is refused. The request's fields
// are all read and checked before the first write to the record.
json initialiseUser(CallContext& call) {
    auto& data = userData(call.record);
    if (!playersOf(call.record).empty()) throw Refusal("the club has been created already");
    const std::string clubName = textField(call.body, "clubName");
    const std::string stadiumName = textField(call.body, "stadiumName");
    const auto nameLength = GVX::UserDataSchema::Characters(clubName);
    if (nameLength == 0 || nameLength > GVX::UserDataSchema::MaxClubNameCharacters)
        throw BadRequest("\"clubName\" must be 1 to 60 characters");
    const auto badge = intField(call.body, "badgeID");
    const auto kit = intField(call.body, "kitID");
    const auto banner = intField(call.body, "bannerID");
    const bool gdpr = boolField(call.body, "gdprAccepted");
    const auto captain = intField(call.body, "selectedPlayer");
    const json tracking = member(call.body, "trackingData");
    if (!tracking.is_object()) throw BadRequest("\"trackingData\" is not an object");

    std::vector<std::int32_t> squad;
    // A captain outside the pool is not an error; he is left out and the whole squad is drawn. The
    // draw below then asks for 18 players, otherwise for 17.
    if (inPool(captain)) squad.push_back(static_cast<std::int32_t>(captain));
    json none = json::object();
    if (inPool(captain)) none[std::to_string(captain)] = true;
    for (const auto id : drawPlayers(none, kStartingSquadSize - squad.size(), std::hash<std::string>{}(call.uid)))
        squad.push_back(id);
    // The squad holds two goalkeepers, so that it can field a line-up and
    // keep a keeper after a sale: drawn outfield players make room for them.
    const auto isKeeper = [](std::int32_t id) { return (playerRecord(id)["Position"].get<int>() & 1) != 0; };
    // Bit 0 of Position marks a keeper, so a value of 5 counts and 4 does not. A captain who is a
    // keeper is counted too, and then one more is enough.
    auto keepers = std::count_if(squad.begin(), squad.end(), isKeeper);
    const std::size_t start = std::hash<std::string>{}(call.uid + "/keepers");
    // The candidates are tried in turn from a start that depends on the uid. If start % 37 is 36,
    // the ids tried are 397, 1, 12 and so on. A candidate is counted below without the isKeeper
    // test, so the formula relies on these ids being keepers in the pool.
    for (std::size_t k = 0; keepers < 2 && k < 37; ++k) {
        const auto keeper = static_cast<std::int32_t>(1 + 11 * ((start + k) % 37)); // 1, 12 ... 397
        // A second copy of an id would fall together with the first in the players object, leaving
        // a squad of 17.
        if (std::find(squad.begin(), squad.end(), keeper) != squad.end()) continue;
        // The search runs from the back and passes over the captain and keepers. In a squad
        // without a keeper, the first one takes index 17 and the second index 16. Replacing in
        // place keeps the squad at its size.
        for (auto it = squad.rbegin(); it != squad.rend(); ++it) {
            if (*it == captain || isKeeper(*it)) continue;
            *it = keeper;
            ++keepers;
            break;
        }
    }
    json players = json::object();
    for (const auto id : squad) players[std::to_string(id)] = playerCard(id);
    data["GVX_Players"] = players;
    data["Club_Value"] = kStartingDraftPoints;
    auto& club = data["GVX_Club"];
    club["Name"] = clubName;
    club["BadgeID"] = badge;
    club["BannerID"] = banner;
    // Only HomeID is set, so other members of the stored kit stay.
    club["Kit"]["HomeID"] = kit;
    data["GVX_Facility"]["Name"] = stadiumName;
    // Zero stands for terms not accepted; otherwise this is the time of acceptance in
    // milliseconds.
    data["GDPRAcceptedDate"] = gdpr ? call.nowMs : 0;
    if (data["UserManagerProfile"].is_null()) data["UserManagerProfile"] = json::object();
    data["UserManagerProfile"]["CustomerDeviceData"] = tracking;
    data["UserManagerProfile"]["IsOver18"] = tracking.value("IsOver18", false);
    return {{"updatedData",
             {{"GVX_Players", players},
              {"GVX_Facility", data["GVX_Facility"]},
              {"GVX_Club", club},
              {"GVX_Cash", data["GVX_Cash"]},
              {"Credits", data["Credits"]},
              {"GVX_Packs", data["GVX_Packs"]}}},
            {"addedItems", json::object()},
            {"newPlayerData", recordsById(squad)},
            {"playerData", playerRecords(squad)}};
}

// The call still holds the deleted account's record in memory, so dropAccount is set together with
// the deletion.
json resetAccount(CallContext& call) {
    call.state.store->deleteAccount(call.uid);
    call.dropAccount = true;
    return json::object();
}

// The test accounts' season reset: the season's end now, whatever the dates.
json seasonReset(CallContext& call) {
    // The season is ended before the record is copied, so that the reply shows the record as it
    // stands afterwards.
    const json reset = endDatedSeason(call.record, call.nowMs, call.uid);
    json reply = call.record;
    stripPrivate(reply);
    reply["seasonResetData"] = reset;
    reply["endOfSeasonPackData"] = seasonEndPacks();
    return reply;
}

// This is a plausibility test, not a full syntax check: one character on each side of the @ is
// enough, and the domain needs no dot. The tests on the @ come first and rule out an empty string,
// on which back() must not be called.
bool plausibleEmail(const std::string& address) {
    const auto at = address.find('@');
    return at != std::string::npos && at > 0 && at + 1 < address.size() && address.find(' ') == std::string::npos &&
           address.back() != '.' && address.size() <= 254;
}

json revokeTrackingConsent(CallContext& call) {
    const bool reinstate = boolField(call.body, "reinstate");
    // The time of withdrawal is kept, and 0 means consent is in force again. The same value goes
    // into the user data under a key spelt with one more R, so the two must change together.
    call.record["GDPRejectedDate"] = reinstate ? 0 : call.nowMs;
    userData(call.record)["GDPRRejectedDate"] = call.record["GDPRejectedDate"];
    return {{"data", {{"GDPRejectedDate", call.record["GDPRejectedDate"]}}}};
}

// A bad address is answered with an error text inside a normal reply, not with an exception, and
// the record stays as it was. The address itself is not stored, only the fact of the request.
json requestData(CallContext& call) {
    if (!plausibleEmail(textField(call.body, "emailAddress")))
        return {{"data", {{"error", "The email entered is invalid"}}}};
    call.record["GDPRDataRequested"] = true;
    return {{"data", {{"GDPRDataRequested", true}}}};
}

// One handler both sets and clears the request. Cancelling needs no address, and the field is then
// not even read.
json requestDeletion(CallContext& call) {
    const bool cancel = boolField(call.body, "cancelRequest");
    if (!cancel && !plausibleEmail(textField(call.body, "emailAddress")))
        return {{"data", {{"error", "The email entered is invalid"}}}};
    call.record["AccountDeletionRequested"] = !cancel;
    return {{"data", {{"AccountDeletionRequested", !cancel}}}};
}

json reportUser(CallContext& call) {
    const std::string offender = textField(call.body, "offenderUid");
    textField(call.body, "messageContent");
    intField(call.body, "clanId");
    textField(call.body, "reportType");
    // The account lookup below would find the caller's own account and accept it, so this case
    // needs its own test.
    if (offender == call.uid) throw Refusal("a user cannot report himself");
    if (!call.state.store->account(offender)) throw Refusal("no such user to report");
    return json::object();
}

} // namespace

// The two sign-in calls are public because their callers have no valid identity token yet. The
// last flag is true for the handlers that change call.record, and a new entry should follow that
// pattern.
void addAccountEndpoints(EndpointTable& table) {
    table["SignInAnonymously"] = {false, Access::Public, false, signIn};
    table["RefreshIdToken"] = {false, Access::Public, false, refreshIdToken};
    table["GetRemoteConfig"] = {false, Access::User, false, remoteConfig};
    table["RetrieveUserData"] = {false, Access::User, false, retrieveUserData};
    table["UpdateGameStageClient"] = {false, Access::User, true, saveGameStage};
    table["SaveUserGVX"] = {false, Access::User, true, saveUser};
    table["InitialiseUserGvx"] = {false, Access::User, true, initialiseUser};
    table["TempDeleteResetUserAccount"] = {false, Access::TestUser, false, resetAccount};
    table["SeasonResetOrvexTempTest"] = {false, Access::TestUser, true, seasonReset};
    table["GDPRRevokeTrackingConsent"] = {false, Access::User, true, revokeTrackingConsent};
    table["GDPRRequestData"] = {false, Access::User, true, requestData};
    table["GDPRRequestAccountDeletion"] = {false, Access::User, true, requestDeletion};
    table["ReportUser"] = {false, Access::User, false, reportUser};
}

} // namespace backend
