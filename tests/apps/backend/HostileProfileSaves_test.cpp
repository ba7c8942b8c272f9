// Profile saves that break the stored document's rules, sent to the real
// backend: each is refused with its reason, the stored document stays as it
// was, the owner's account still reads in the client, and the next match of
// that user against another one is played and counted for both.
#include "BackendCalls.h"

#include "JwtRs256.h"

#include "app/account/UserDataSchema.h"
#include "app/json/TacticsJson.h"

#include <gtest/gtest.h>

#include <ctime>

using nlohmann::json;

namespace {

// Each call asks the backend again, so a comparison made with it shows what the account holds at
// that moment and not a copy kept by the test.
json userdata(BackendCalls& calls, const SignedInUser& user) {
    return calls.call("RetrieveUserData", user).body["Userdata"];
}

// The function returns nothing because a fatal ASSERT can only stand in a void function; a failure
// ends this helper and not the test that called it.
void createClub(BackendCalls& calls, const SignedInUser& user, const std::string& name) {
    const auto created = calls.call(
        "InitialiseUserGvx", user,
        {{"clubName", name}, {"stadiumName", "The Quay"}, {"badgeID", 1}, {"kitID", 1}, {"bannerID", 1},
         {"gdprAccepted", true}, {"selectedPlayer", 7},
         {"trackingData", {{"Email", ""}, {"AdvertisingID", "0"}, {"CountryCode", "GB"}, {"IsOver18", true}}}});
    // A reply without "success" reads as false here, so it fails with the reply's text instead of
    // throwing.
    ASSERT_TRUE(created.body.value("success", false)) << created.text;
}

// The profile a client sends: its club as stored, tactics written by the
// client's own writer with the first owned players in order, the stadium.
json clientProfile(const json& data) {
    // The line-up starts as the new record has it, so with fewer than sixteen owned players the
    // remaining places keep the values they were created with.
    auto tactics = GVX::TacticsJson::NewRecord();
    int place = 0;
    // The object's keys come in text order, not number order: player "10" is placed before player
    // "2". Any owned players will do, as long as no ID is placed twice, and object keys cannot
    // repeat.
    for (const auto& [id, card] : data["GVX_Players"].items())
        if (place < 16) (*tactics->lineUp)[place++] = std::stoi(id);
    // The tactics pass through text, so they end up as this JSON type whatever the writer returns.
    // Only these three sections are sent, since a profile that also names one such as GVX_Cash is
    // refused.
    return {{"GVX_Club", data["GVX_Club"]},
            {"GVX_Tactics", json::parse(GVX::TacticsJson{}.WriteJson(tactics).dump())},
            {"GVX_Facility", data["GVX_Facility"]}};
}

// One row of the table: a single change to an otherwise acceptable profile and the answer it must
// get. A row that gives no status expects 400.
struct Hostile {
    const char* what;
    // Edits the profile in place and may also replace it whole, as the row that turns it into a
    // list does.
    std::function<void(json& profile, const json& data)> change;
    const char* refusal; // a part of the error
    int status = 400;
};

}  // namespace

// All rows run against one account in one backend, so a change that slipped through in one row
// would still be there to fail the comparison after it.
TEST(BackendHostileProfileSaves, EachIsRefusedAndNothingOfTheAccountOrTheNextMatchChanges) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto other = calls.signIn();
    createClub(calls, user, "Harbour Town");
    createClub(calls, other, "Quay Rovers");
    // Read after the club was created, so the profile built from it has a real club, stadium and
    // owned players.
    const json before = userdata(calls, user);
    const json base = clientProfile(before);
    // The client's own profile is saved as it is.
    const auto plain = calls.call("SaveUserGVX", user, {{"userprofile", base.dump()}});
    // The test stops here if the unchanged profile is refused, because then a refusal further down
    // would say nothing about the change made in that row.
    ASSERT_EQ(plain.status, 200) << plain.text;
    // Taken after the plain save and not before it, because that save writes the tactics. This is
    // the state each refused save has to leave behind.
    const json stored = userdata(calls, user);

    // Worked out from the account's own players, so the row with an unowned player holds whichever
    // players the account was given.
    const std::vector<int> unowned = unownedFromTheTop(before["GVX_Players"], 1);
    // The player repeated in all sixteen places is an owned one, so that row can only fail for the
    // repetition and not for ownership.
    const int owned = std::stoi(before["GVX_Players"].begin().key());
    // The long texts are sized by shifts: 7 << 20 is 7,340,032 bytes and goes over the body limit
    // (413), while 300 << 10 is 307,200 bytes, which gets through as a body and is refused for the
    // length of the text (400).
    const Hostile cases[] = {
        {"a club name of 7 MiB", [](json& p, const json&) { p["GVX_Club"]["Name"] = std::string(7 << 20, 'x'); },
         "", 413},
        {"a club name of 300 KiB", [](json& p, const json&) { p["GVX_Club"]["Name"] = std::string(300 << 10, 'x'); },
         "is longer than"},
        {"a club name of 61 characters",
         [](json& p, const json&) { p["GVX_Club"]["Name"] = std::string(61, 'x'); }, "GVX_Club.Name: a name of 1 to 60"},
        {"an empty club name", [](json& p, const json&) { p["GVX_Club"]["Name"] = ""; }, "GVX_Club.Name"},
        {"a club name that is an object",
         [](json& p, const json&) { p["GVX_Club"]["Name"] = {{"first", "Harbour"}}; }, "expected a text"},
        {"an unowned badge", [](json& p, const json&) { p["GVX_Club"]["BadgeID"] = 2; }, "badge 2 is not owned", 200},
        {"an unowned kit", [](json& p, const json&) { p["GVX_Club"]["Kit"]["HomeID"] = 3; }, "kit 3 is not owned", 200},
        {"an unowned name plate", [](json& p, const json&) { p["GVX_Club"]["BannerID"] = 2; }, "banner 2 is not owned", 200},
        {"a pitch-line colour past the nine", [](json& p, const json&) { p["GVX_Club"]["PitchLinesCosmeticID"] = 10; },
         "pitch-line colour 10 is not owned", 200},
        {"a net colour of 0", [](json& p, const json&) { p["GVX_Club"]["NetCosmeticID"] = 0; }, "net colour 0 is not owned",
         200},
        {"other fireworks", [](json& p, const json&) { p["GVX_Club"]["FireWorksCosmeticIDs"] = 2; },
         "fireworks 2 is not owned", 200},
        {"an unowned seat colour", [](json& p, const json&) { p["GVX_Club"]["SeatsCosmeticID"] = 5; },
         "seat colour 5 is not owned", 200},
        {"\"Wins\": 9999 beside the club", [](json& p, const json&) { p["Wins"] = 9999; }, "cannot change \"Wins\""},
        {"\"Wins\": 9999 in the club", [](json& p, const json&) { p["GVX_Club"]["Wins"] = 9999; },
         "no member \"Wins\""},
        {"the club's total wins", [](json& p, const json&) { p["GVX_Club"]["TotalWins"] = 9999; },
         "TotalWins is counted by the backend"},
        {"cash", [](json& p, const json&) { p["GVX_Cash"] = 1000000; }, "cannot change \"GVX_Cash\""},
        {"players", [](json& p, const json&) { p["GVX_Players"] = {{"99", {{"PlayerID", 99}}}}; },
         "cannot change \"GVX_Players\""},
        {"tactics that are a number", [](json& p, const json&) { p["GVX_Tactics"] = 4; }, "expected an object"},
        {"one player in all sixteen places",
         [owned](json& p, const json&) { p["GVX_Tactics"]["lineUp"] = std::vector<int>(16, owned); },
         "named in more than one place"},
        {"an unowned player in the line-up",
         [unowned](json& p, const json&) { p["GVX_Tactics"]["lineUp"][0] = unowned.at(0); }, "is not owned by user", 200},
        {"a line-up of three places", [](json& p, const json&) { p["GVX_Tactics"]["lineUp"] = {-1, -1, -1}; },
         "16 places needed"},
        {"a line-up that is a text", [](json& p, const json&) { p["GVX_Tactics"]["lineUp"] = "all"; },
         "expected a list"},
        // A formation the formation table has no row for is refused by the line-up rules.
        {"a formation no table has",
         [](json& p, const json&) { p["GVX_Tactics"]["inst"]["formationid"] = 9999; }, "cannot be played", 200},
        {"a stadium that is a list", [](json& p, const json&) { p["GVX_Facility"] = json::array(); },
         "GVX_Facility: expected an object"},
        {"a stadium member no stadium has",
         [](json& p, const json&) { p["GVX_Facility"]["Padding"] = std::string(4000, 'p'); }, "has no member \"Padding\""},
        {"a stadium name of 61 characters",
         [](json& p, const json&) { p["GVX_Facility"]["Name"] = std::string(61, 'y'); }, "GVX_Facility.Name"},
        {"a nationality that is a number", [](json& p, const json&) { p["GVX_Club"]["Nationality"] = 4; },
         "the client cannot read it"},
        {"a profile that is a list", [](json& p, const json&) { p = json::array(); }, "not JSON text of an object"},
        {"the division's points", [](json& p, const json&) { p["GVX_Division"] = {{"TotalPoints", 999}}; },
         "cannot change \"GVX_Division\""},
        {"a badge that is a text", [](json& p, const json&) { p["GVX_Club"]["BadgeID"] = "2"; },
         "GVX_Club.BadgeID: expected a whole number"},
        {"a kit that is a list", [](json& p, const json&) { p["GVX_Club"]["Kit"] = json::array(); },
         "GVX_Club.Kit: expected an object"},
        {"the club's goals", [](json& p, const json&) { p["GVX_Club"]["TotalGoals"] = 50; },
         "TotalGoals is counted by the backend"},
        {"a club member no club has", [](json& p, const json&) { p["GVX_Club"]["Cash"] = 5; },
         "a club has no member \"Cash\""},
        {"a line-up place that is a fraction", [](json& p, const json&) { p["GVX_Tactics"]["lineUp"][3] = 2.5; },
         "a place is not a player ID"},
    };
    for (const auto& hostile : cases) {
        // A fresh copy for each row keeps the changes from adding up, so a refusal belongs to this
        // row's change alone.
        json profile = base;
        hostile.change(profile, before);
        // The profile travels as JSON text inside the request, not as a nested object, hence the
        // dump.
        const auto reply = calls.call("SaveUserGVX", user, {{"userprofile", profile.dump()}});
        // A right missing or a rule of the club broken is refused on its
        // merits (200), a save of the wrong shape is a bad request (400), a
        // body over the limit is too large (413).
        EXPECT_EQ(reply.status, hostile.status) << hostile.what << ": " << reply.text.substr(0, 300);
        // A reply that is not an object, which a 413 may be, gives an empty error here; calling
        // value() on it would throw.
        const std::string error = reply.body.is_object() ? reply.body.value("error", std::string()) : std::string();
        // Refusals over ownership must also be recognised by the schema's own NotOwned, so a
        // reworded message that it no longer matches fails here.
        if (std::string(hostile.refusal).find("not owned") != std::string::npos) {
            EXPECT_TRUE(GVX::UserDataSchema::NotOwned(error)) << hostile.what;
        }
        // For a body over the limit only the status and the unchanged account are checked, as
        // nothing is assumed about the form of that reply.
        if (hostile.status != 413) {
            EXPECT_EQ(reply.body["success"], false) << hostile.what;
            EXPECT_NE(error.find(hostile.refusal), std::string::npos) << hostile.what << ": " << error;
        }
        // The whole of the user data is compared, so a partly applied save shows up even in a
        // section the row did not touch.
        EXPECT_EQ(userdata(calls, user), stored) << hostile.what;
    }
    // A name of 60 characters that are not all one byte each is a name.
    json accented = base;
    std::string name;
    // The two bytes are one accented letter in UTF-8, so the name is 60 characters but 120 bytes.
    // A limit counted in bytes would refuse it, while 61 plain letters are refused above.
    for (int i = 0; i < 60; ++i) name += "\xC3\xA9";
    accented["GVX_Club"]["Name"] = name;
    EXPECT_EQ(calls.call("SaveUserGVX", user, {{"userprofile", accented.dump()}}).status, 200);
    EXPECT_EQ(userdata(calls, user)["GVX_Club"]["Name"], name);
    // The check takes the whole reply and not only its Userdata; no value means it found nothing
    // wrong.
    EXPECT_FALSE(GVX::UserDataSchema::CheckRecord(calls.call("RetrieveUserData", user).body).has_value());
    // Every club has the nine pitch-line and net colours.
    json colours = userdata(calls, user);
    // Built from the account as it is now and not from base, which would put the name "Harbour
    // Town" back and break the pre-match check of the accented name below.
    json lines = clientProfile(colours);
    // 9 is the highest pitch-line colour accepted, as 10 is refused in the table.
    lines["GVX_Club"]["PitchLinesCosmeticID"] = 9;
    lines["GVX_Club"]["NetCosmeticID"] = 2;
    EXPECT_EQ(calls.call("SaveUserGVX", user, {{"userprofile", lines.dump()}}).status, 200);
    colours = userdata(calls, user);
    EXPECT_EQ(colours["GVX_Club"]["PitchLinesCosmeticID"], 9);
    EXPECT_EQ(colours["GVX_Club"]["NetCosmeticID"], 2);

    // The other user's next match against this one is played and counted.
    const std::int64_t now = std::time(nullptr);
    // The user who sent the refused saves plays away, so the name is looked for in awayData, and a
    // 2-0 end is a win for the other user.
    const std::string token = backend::signRs256(
        {{"home", other.uid}, {"away", user.uid}, {"matchId", "after-hostile"}, {"iat", now}, {"exp", now + 3600}},
        backend.matchServerPrivateKey());
    const httplib::Headers bearer = {{"Authorization", "Bearer " + token}};
    const auto pre = calls.post("GVXPreMatch", json::object(), bearer);
    ASSERT_EQ(pre.status, 200) << pre.text;
    // The match server gets the accented name unchanged, so the stored document can still be read
    // for a match.
    EXPECT_EQ(pre.body["awayData"]["Name"], name);
    const auto ended = calls.post("GVXMatchEnd", {{"homeGoals", 2}, {"awayGoals", 0}}, bearer);
    ASSERT_EQ(ended.status, 200) << ended.text;
    // Exactly 1 on each side: the match was counted, and none of the refused 9999 wins found its
    // way in.
    EXPECT_EQ(userdata(calls, other)["SeasonalData"]["Wins"], 1);
    EXPECT_EQ(userdata(calls, user)["SeasonalData"]["Losses"], 1);
}

// The stage object is itself JSON text: a string of 307,200 letters with its quotes. That is small
// enough for the body limit, so the answer is 400 and not 413.
TEST(BackendHostileProfileSaves, ABodyWithAnOverlongTextIsRefusedBeforeAnyWork) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto reply =
        calls.call("UpdateGameStageClient", user,
                   {{"stageNumber", 1}, {"subStageNumber", 0}, {"stageObject", json(std::string(300 << 10, 'a')).dump()}});
    EXPECT_EQ(reply.status, 400) << reply.text.substr(0, 200);
    // The account had no stage before the call, so anything but null would mean that the refused
    // request had been stored.
    EXPECT_TRUE(userdata(calls, user)["GameStage"].is_null());
}
