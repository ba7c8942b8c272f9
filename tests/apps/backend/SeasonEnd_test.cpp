// The ends of a club's seasons as the backend decides them: where a
// division season's points take the club (the table's lines), the result
// that completes the division's games moving the club and carrying the
// division update, an account of an earlier backend put in the bottom
// division on load, and the dated season ending once on the backend's
// clock with its summary, which the game reads. Against the real backend
// process where a request is involved.
#include "BackendCalls.h"

#include "DivisionTable.h"
#include "JwtRs256.h"
#include "SeasonEnd.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/json/JsonFields.h"
#include "app/records/ResultData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

using nlohmann::json;

namespace {

constexpr std::int64_t kMinute = 60 * 1000;
constexpr std::int64_t kDay = 24 * 60 * kMinute;

std::int64_t systemNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Club {
    explicit Club(json config = {{"testClock", true}})
        : backend(BackendProcess::Options{true, false, std::move(config)}), calls(backend), user(calls.signIn()) {
        create(user);
    }
    void create(const SignedInUser& who) {
        const json body = {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1},
                           {"bannerID", 1}, {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", json::object()}};
        const auto made = calls.call("InitialiseUserGvx", who, body);
        ASSERT_TRUE(made.body.value("success", false)) << made.text;
    }
    BackendReply load(const SignedInUser& who) { return calls.call("RetrieveUserData", who); }
    BackendReply load() { return load(user); }
    // An offline match reported with this score.
    BackendReply play(int home, int away) {
        const std::string id = calls.call("StartOfflineMatch", user).body["matchId"];
        return calls.call("SubmitOfflineMatchResult", user,
                          {{"matchId", id}, {"homeGoals", home}, {"awayGoals", away}, {"opponentName", "Rovers"}});
    }
    void advance(std::int64_t ms) {
        const auto moved = calls.call("AdvanceTestClock", user, {{"milliseconds", ms}});
        ASSERT_TRUE(moved.body.value("success", false)) << moved.text;
    }
    json stored() {
        json kept;
        editStoredRecord(backend, user.uid, [&](json& record) { kept = record; });
        return kept;
    }

    BackendProcess backend;
    BackendCalls calls;
    SignedInUser user;
};

// A division record part way through its season.
json divisionAt(int id, int wins, int draws, int losses) {
    return {{"DivisionID", id}, {"TotalPoints", 3 * wins + draws}, {"Wins", wins}, {"Draws", draws},
            {"Losses", losses}, {"GamesPlayed", wins + draws + losses}, {"overallDivGames", 10},
            {"MatchHistory", json::array()}};
}

// The number the game shows for the division of this customer record.
int shownDivision(const json& reply) {
    GVX::GVXMetaData::DivisionData = {};
    GVX::GVXMetaData::UpdateMetaData(reply);
    CustomerDataController customer;
    customer.LoadCustomerRecord(reply);
    const int shown = GVX::GVXAccount(customer).DivisionNumberNormalised();
    GVX::GVXMetaData::DivisionData = {};
    return shown;
}

} // namespace

TEST(BackendSeasonEnd, TheDivisionsLinesDecideWhereADivisionSeasonEnds) {
    backend::loadDivisionTable(std::filesystem::path(TEST_DATA_DIR) / "DivisionData.json");
    using P = backend::PromotionType;
    // Lines of the table: division 0 (-, 15, 21), 5 (9, 17, 23), 9 (11, 19, 25).
    struct Case {
        std::int32_t division;
        std::int64_t points;
        P kind;
        std::int32_t next;
    } cases[] = {
        {0, 0, P::NoChange, 0},   {0, 14, P::NoChange, 0},    {0, 15, P::Promotion, 1},  {0, 21, P::Champions, 1},
        {5, 8, P::Relegation, 4}, {5, 9, P::NoChange, 5},     {5, 16, P::NoChange, 5},   {5, 17, P::Promotion, 6},
        {5, 23, P::Champions, 6}, {5, 30, P::Champions, 6},   {9, 10, P::Relegation, 8}, {9, 11, P::NoChange, 9},
        {9, 19, P::NoChange, 9},  {9, 24, P::NoChange, 9},    {9, 25, P::Champions, 9},
        // An id outside the table is the bottom division.
        {10, 21, P::Champions, 1}, {-1, 0, P::NoChange, 0},
    };
    for (const Case& c : cases) {
        const auto finish = backend::divisionFinish(c.division, c.points);
        EXPECT_EQ(finish.kind, c.kind) << "division " << c.division << ", " << c.points << " points";
        EXPECT_EQ(finish.division, c.next) << "division " << c.division << ", " << c.points << " points";
    }
}

TEST(BackendSeasonEnd, TheTenthResultEndsTheDivisionSeasonAndTheGameShowsTheNewDivision) {
    Club club;
    // Seven wins and three defeats: 21 points, the bottom division's title.
    for (int game = 1; game <= 10; ++game) {
        const auto reply = game <= 7 ? club.play(2, 0) : club.play(0, 1);
        ASSERT_TRUE(reply.body.value("success", false)) << reply.text;
        if (game < 10) {
            EXPECT_FALSE(reply.body.contains("divisionUpdate")) << "game " << game << ": " << reply.text;
            EXPECT_EQ(reply.body["updateDivision"]["DivisionID"], 0);
            continue;
        }
        // The title's gold pack, named as the game's pack catalogue finds it
        // ("Gold#3#3"), held until opened.
        EXPECT_EQ(reply.body["divisionUpdate"], (json{{"reward", "Gold#3#3"}, {"promoType", 3}})) << reply.text;
        EXPECT_EQ(reply.body["updateDivision"]["DivisionID"], 1);
        EXPECT_EQ(reply.body["updateDivision"]["TotalPoints"], 0);
        EXPECT_EQ(reply.body["updateDivision"]["Wins"], 0);
    }
    const auto loaded = club.load();
    const json& data = loaded.body["Userdata"];
    EXPECT_EQ(data["GVX_Division"]["DivisionID"], 1);
    EXPECT_EQ(data["GVX_DivisionTrackedData"]["0"]["Champions"], 1) << data["GVX_DivisionTrackedData"];
    EXPECT_EQ(data["GVX_Packs"]["Gold#Division#0"], 1) << data["GVX_Packs"];
    // The user opens it once.
    const auto opened = club.calls.call("OpenPackGVX", club.user, {{"packID", "Gold#Division#0"}});
    ASSERT_TRUE(opened.body.value("success", false)) << opened.text;
    EXPECT_FALSE(club.calls.call("OpenPackGVX", club.user, {{"packID", "Gold#Division#0"}}).body.value("success", false));
    EXPECT_FALSE(club.load().body["Userdata"]["GVX_Packs"].contains("Gold#Division#0"));
    // The season's results are the dated season's and stay.
    EXPECT_EQ(data["SeasonalData"]["Wins"], 7);
    EXPECT_EQ(shownDivision(loaded.body), 9) << "the landing's \"Division 9\"";
    // The match-ready data the game asks for after a match says the same.
    const auto ready = club.calls.call("GVXGetMatchReadyData", club.user, {{"callLoc", 0}});
    EXPECT_EQ(ready.body["updateMatchedRelatedData"]["updateDivision"]["DivisionID"], 1);

    // Each way a season ends, from nine games played and the last result.
    struct Case {
        const char* what;
        json division;
        int home, away;
        int promoType;
        int next;
        const char* counted;
    } cases[] = {
        {"promoted on the line", divisionAt(4, 4, 2, 3), 1, 0, 2, 5, "Promotions"},
        {"relegated below the line", divisionAt(4, 2, 1, 6), 0, 2, 0, 3, "Relegations"},
        {"mid-table", divisionAt(4, 3, 1, 5), 0, 3, 1, 4, "MidTables"},
        {"the top division's title", divisionAt(9, 8, 0, 1), 1, 1, 3, 9, "Champions"},
        {"promotion points in the top division", divisionAt(9, 6, 0, 3), 2, 1, 1, 9, "MidTables"},
        {"last in the bottom division", divisionAt(0, 0, 0, 9), 0, 5, 1, 0, "MidTables"},
    };
    for (const Case& c : cases) {
        editStoredRecord(club.backend, club.user.uid, [&](json& record) {
            record["Userdata"]["GVX_Division"] = c.division;
            record["Userdata"]["GVX_DivisionTrackedData"] = json::object();
        });
        const auto reply = club.play(c.home, c.away);
        ASSERT_TRUE(reply.body.value("success", false)) << c.what << ": " << reply.text;
        EXPECT_EQ(reply.body["divisionUpdate"]["promoType"], c.promoType) << c.what;
        const char* pack = c.promoType == 3 ? "Gold#3#3" : c.promoType == 2 ? "Silver#2#2" : "Bronze#1#1";
        EXPECT_EQ(reply.body["divisionUpdate"]["reward"], pack) << c.what;
        EXPECT_EQ(reply.body["updateDivision"]["DivisionID"], c.next) << c.what;
        const json after = club.load().body["Userdata"];
        EXPECT_EQ(after["GVX_Division"]["DivisionID"], c.next) << c.what;
        EXPECT_EQ(after["GVX_DivisionTrackedData"][std::to_string(c.division["DivisionID"].get<int>())][c.counted], 1)
            << c.what << ": " << after["GVX_DivisionTrackedData"];
    }
}

TEST(BackendSeasonEnd, AnAccountOfAnEarlierBackendIsInTheBottomDivisionOnLoad) {
    Club club;
    // An earlier backend's bottom division was id 10, which the game showed as "Division -10".
    for (const json& old : {json(10), json(37), json(-2), json("10")}) {
        editStoredRecord(club.backend, club.user.uid, [&](json& record) {
            record["Userdata"]["GVX_Division"] = divisionAt(0, 1, 0, 0);
            record["Userdata"]["GVX_Division"]["DivisionID"] = old;
        });
        const auto loaded = club.load();
        EXPECT_EQ(loaded.body["Userdata"]["GVX_Division"]["DivisionID"], 0) << old;
        EXPECT_EQ(loaded.body["Userdata"]["GVX_Division"]["TotalPoints"], 3) << "the standing stays: " << old;
        EXPECT_EQ(shownDivision(loaded.body), 10) << old;
        EXPECT_EQ(club.stored()["Userdata"]["GVX_Division"]["DivisionID"], 0) << "the mend is kept: " << old;
    }
    // A user not seen since is shown to the match server in the bottom division as well.
    editStoredRecord(club.backend, club.user.uid, [&](json& record) { record["Userdata"]["GVX_Division"]["DivisionID"] = 10; });
    const std::int64_t now = std::time(nullptr);
    const std::string token = backend::signRs256(
        {{"home", club.user.uid}, {"away", ""}, {"matchId", "c-old"}, {"isBot", true}, {"iat", now}, {"exp", now + 3600}},
        club.backend.matchServerPrivateKey());
    const auto pre = club.calls.post("GVXPreMatch", {{"isBot", true}}, {{"Authorization", "Bearer " + token}});
    ASSERT_TRUE(pre.body.value("success", false)) << pre.text;
    EXPECT_EQ(pre.body["home"]["GVX_Division"]["DivisionID"], 0) << pre.text;
    // A division inside the table is left as it is.
    editStoredRecord(club.backend, club.user.uid, [&](json& record) { record["Userdata"]["GVX_Division"] = divisionAt(6, 0, 0, 0); });
    EXPECT_EQ(club.load().body["Userdata"]["GVX_Division"]["DivisionID"], 6);
}

TEST(BackendSeasonEnd, TheDatedSeasonEndsOnceOnTheBackendsClockAndTheGameReadsItsSummary) {
    const std::int64_t now = systemNowMs();
    const std::int64_t finish = now + 60 * kMinute, end = now + 120 * kMinute;
    Club club({{"testClock", true}, {"seasonFinishTime", finish}, {"seasonEndTime", end}});
    // Division 5 with nine games played: a defeat relegates the club; 5 is
    // the season's highest division, 4 the one it ends in.
    editStoredRecord(club.backend, club.user.uid,
                     [](json& record) { record["Userdata"]["GVX_Division"] = divisionAt(5, 1, 1, 7); });
    ASSERT_EQ(club.play(0, 2).body["divisionUpdate"]["promoType"], 0);
    ASSERT_TRUE(club.play(1, 1).body.value("success", false));
    const auto running = club.load();
    EXPECT_FALSE(running.body.contains("seasonResetData")) << "the season runs";
    EXPECT_EQ(running.body["Userdata"]["SeasonNumber"], 0);
    for (const char* own : {"SeasonFinishApplied", "SeasonHighestDivision", "SeasonResetData"})
        EXPECT_FALSE(running.body.contains(own)) << own;

    // A pass part way up the ladder, premium, some levels paid.
    editStoredRecord(club.backend, club.user.uid, [](json& record) {
        record["Userdata"]["GVX_BattlePass"] = {{"Level", 7}, {"XP", 1500}, {"IsPremium", true},
                                                {"ClaimedFree", json::array({1, 2, 3, 4, 5, 6, 7})},
                                                {"ClaimedPrem", json::array({1, 2, 3, 4, 5, 6, 7})}};
    });
    club.advance(61 * kMinute);
    // A user who makes his club in the reset window starts the new season.
    const auto newcomer = club.calls.signIn();
    club.create(newcomer);

    const auto ended = club.load();
    ASSERT_TRUE(ended.body.contains("seasonResetData")) << ended.text;
    const json& summary = ended.body["seasonResetData"]["endSeasonData"];
    EXPECT_EQ(summary["Stats"], (json{{"Draws", 1}, {"Wins", 0}, {"Losses", 1}}));
    EXPECT_EQ(summary["DivisionData"], (json{{"Highest", 5}, {"Current", 4}}));
    EXPECT_EQ(summary["BattlePassLevel"], 7) << "the level the season reached";
    const json& data = ended.body["Userdata"];
    EXPECT_EQ(data["SeasonNumber"], 1);
    EXPECT_EQ(data["SeasonalData"], (json{{"Wins", 0}, {"Losses", 0}, {"Draws", 0}}));
    EXPECT_EQ(data["GameStage"], (json{{"State", 2}, {"StateStep", 0}, {"Data", nullptr}}))
        << "the game runs the new season's steps";
    // The new season's pass starts afresh.
    EXPECT_EQ(data["GVX_BattlePass"], (json{{"Level", 1}, {"XP", 0}, {"IsPremium", false},
                                            {"ClaimedFree", json::array()}, {"ClaimedPrem", json::array()}}));
    // The pack the club value reaches (a new club's 1000: the second), and the ladder the game draws.
    EXPECT_EQ(data["EndOfSeasonData"]["packAchieved"], "2");
    ASSERT_EQ(ended.body["endOfSeasonPackData"].size(), 5u) << ended.text;
    EXPECT_EQ(ended.body["endOfSeasonPackData"][1]["ClubValue"], 1000);
    EXPECT_EQ(data["EndOfSeasonData"]["playerPicks"][0]["Candidates"].size(), 3u);
    EXPECT_EQ(ended.body["seasonResetData"]["playerData"].size(), 3u);
    EXPECT_EQ(data["GVX_Division"]["DivisionID"], 4) << "the division season runs on";
    EXPECT_EQ(ended.body["timerData"]["SeasonPassFinishDate"], finish);
    for (const char* own : {"SeasonFinishApplied", "SeasonHighestDivision", "SeasonResetData"})
        EXPECT_FALSE(ended.body.contains(own)) << own;

    // The game reads the summary its end-of-season overview shows.
    CustomerDataController customer;
    customer.GetCustomerDataCallback(ended.body);
    ASSERT_TRUE(customer.seasonEndData && customer.seasonEndData->SeasonalEndData) << ended.text;
    const auto& read = *customer.seasonEndData->SeasonalEndData;
    ASSERT_TRUE(read.EndSeasonDivisionData && read.EndSeasonStats);
    EXPECT_EQ(read.EndSeasonDivisionData->HighestDivision, 5);
    EXPECT_EQ(read.EndSeasonDivisionData->CurrentDivision, 4);
    EXPECT_EQ(read.EndSeasonStats->Draws, 1);
    EXPECT_EQ(customer.seasonEndData->PlayerData.size(), 3u);

    // Once: the next load ends nothing more and still carries the summary.
    const auto again = club.load();
    EXPECT_EQ(again.body["Userdata"]["SeasonNumber"], 1);
    EXPECT_EQ(again.body["seasonResetData"], ended.body["seasonResetData"]);
    EXPECT_EQ(again.body["Userdata"]["GVX_BattlePass"], data["GVX_BattlePass"]) << "reset once";
    const auto fresh = club.load(newcomer);
    EXPECT_EQ(fresh.body["Userdata"]["SeasonNumber"], 0) << fresh.text;
    EXPECT_FALSE(fresh.body.contains("seasonResetData"));

    // Past the end the next season's dates are served: thirty days on.
    club.advance(60 * kMinute);
    const auto next = club.load();
    EXPECT_EQ(next.body["timerData"]["SeasonPassFinishDate"], end + 30 * kDay);
    EXPECT_EQ(next.body["timerData"]["SeasonPassEndDate"], end + 30 * kDay + (end - finish));
    EXPECT_EQ(next.body["Userdata"]["SeasonNumber"], 1);

    // That season ends too, for both clubs, its highest division the one it began in.
    club.advance(30 * kDay);
    const auto second = club.load();
    EXPECT_EQ(second.body["Userdata"]["SeasonNumber"], 2);
    EXPECT_EQ(second.body["seasonResetData"]["endSeasonData"]["DivisionData"], (json{{"Highest", 4}, {"Current", 4}}));
    const auto newcomersEnd = club.load(newcomer);
    EXPECT_EQ(newcomersEnd.body["Userdata"]["SeasonNumber"], 1);
    EXPECT_EQ(newcomersEnd.body["seasonResetData"]["endSeasonData"]["DivisionData"], (json{{"Highest", 0}, {"Current", 0}}));
}

TEST(BackendSeasonEnd, TheMatchServersResultThatEndsTheDivisionSeasonCarriesTheUpdate) {
    Club club;
    const std::int64_t now = std::time(nullptr);
    auto end = [&](const std::string& matchId, int homeGoals, int awayGoals) {
        const std::string token = backend::signRs256({{"home", club.user.uid}, {"away", ""}, {"matchId", matchId},
                                                      {"isBot", true}, {"iat", now}, {"exp", now + 3600}},
                                                     club.backend.matchServerPrivateKey());
        return club.calls.post("GVXMatchEnd", {{"isBot", true}, {"homeGoals", homeGoals}, {"awayGoals", awayGoals}},
                               {{"Authorization", "Bearer " + token}});
    };
    editStoredRecord(club.backend, club.user.uid,
                     [](json& record) { record["Userdata"]["GVX_Division"] = divisionAt(2, 4, 1, 3); });
    const auto before = end("c-ninth", 0, 0);
    ASSERT_TRUE(before.body.value("success", false)) << before.text;
    EXPECT_FALSE(before.body["resultData"]["homeRewards"].contains("divisionUpdate")) << "a game is left";
    // 14 points and a win: 17, over division 2's promotion line of 16.
    const auto last = end("c-tenth", 3, 1);
    const json& rewards = last.body["resultData"]["homeRewards"];
    ASSERT_EQ(rewards["divisionUpdate"], (json{{"reward", "Silver#2#2"}, {"promoType", 2}})) << last.text;
    EXPECT_EQ(club.load().body["Userdata"]["GVX_Division"]["DivisionID"], 3);
    // The game reads the update the match server passes on.
    GVX::ResultData read;
    GVX::Json::Read(rewards, read);
    ASSERT_TRUE(read.divisionUpdate);
    EXPECT_EQ(read.divisionUpdate->promoType, GVX::DivisionUpdate::PromotionType::Promotion);
    EXPECT_TRUE(read.HasDivisionReward()) << "the promotion's silver pack";
    EXPECT_EQ(club.load().body["Userdata"]["GVX_Packs"]["Silver#Division#2"], 1);
}
