// Records several users' requests write, on a PostgreSQL store shared by
// several services: another user's record (the challenger's wager when a
// friendly is accepted) and a clan's record (a member joining). While a
// request of another user holds the record, the write waits for it and then
// builds on what that request kept, instead of putting back the record as
// it was before.
#include "BackendCalls.h"
#include "PostgresAccountStore.h"
#include "support/PostgresProcess.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

using nlohmann::json;

namespace {

json clanBody(const std::string& name) {
    return {{"clanName", name}, {"clanDescription", "d"}, {"badgeID", 1}, {"nameplateID", 1}, {"kitID", 1},
            {"country", 44}, {"levelReq", 0}, {"type", 0}};
}

BackendProcess::Options onPostgres(const PostgresProcess& postgres) {
    BackendProcess::Options options;
    options.config["postgres"] = postgres.connection();
    return options;
}

// One SQL statement on a connection of the test's own; its result rows' first
// column.
std::vector<std::string> sql(PGconn* db, const std::string& statement, const std::vector<std::string>& values = {}) {
    std::vector<const char*> params;
    for (const auto& v : values) params.push_back(v.c_str());
    PGresult* result = PQexecParams(db, statement.c_str(), static_cast<int>(params.size()), nullptr, params.data(),
                                    nullptr, nullptr, 0);
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::string error = PQerrorMessage(db);
        PQclear(result);
        throw std::runtime_error(statement + ": " + error);
    }
    std::vector<std::string> rows;
    for (int i = 0; i < PQntuples(result); ++i) rows.emplace_back(PQgetvalue(result, i, 0));
    PQclear(result);
    return rows;
}

// Two users on one backend over a PostgreSQL server of the test's own; the
// leader has made a clan.
struct LeaderAndMember {
    PostgresProcess postgres;
    BackendProcess backend{onPostgres(postgres)};
    BackendCalls calls{backend};
    SignedInUser leader = calls.signIn();
    SignedInUser member = calls.signIn();
    std::int64_t clanId = -1;

    explicit LeaderAndMember(const std::string& clanName) {
        backend::PostgresAccountStore store(postgres.connection());
        json record = json::parse(store.account(leader.uid).value().customerRecord);
        record["Userdata"]["Credits"] = 200;
        store.saveCustomerRecord(leader.uid, record.dump());
        // The member's club has the ten matches a clan asks of a new member.
        json joiner = json::parse(store.account(member.uid).value().customerRecord);
        joiner["Userdata"]["GVX_Club"]["TotalWins"] = 10;
        store.saveCustomerRecord(member.uid, joiner.dump());
        const auto created = calls.call("CreateClan", leader, clanBody(clanName));
        if (!created.body.value("success", false)) throw std::runtime_error("no clan: " + created.text);
        clanId = created.body["data"]["clan"]["ClanID"];
    }
};

}  // namespace

TEST(OtherUsersRecords, AWagerTakenWhileTheChallengersOwnRequestRunsKeepsWhatThatRequestKept) {
    LeaderAndMember users("Lockers");
    PostgresProcess& postgres = users.postgres;
    BackendProcess& backend = users.backend;
    BackendCalls& calls = users.calls;
    const SignedInUser &leader = users.leader, &member = users.member;
    const std::int64_t clanId = users.clanId;
    ASSERT_TRUE(calls.call("JoinClan", member, {{"clanID", clanId}}).body.value("success", false));
    const auto challenge = calls.call("CreateClanFriendlyMatch", leader,
                                      {{"clanID", clanId}, {"wager", 1}, {"opponentUid", member.uid}});
    ASSERT_TRUE(challenge.body.value("success", false)) << challenge.text;
    const std::string ticket = challenge.body["friendlyMatchID"];

    // The leader's own request, as the test plays it: his record held, and a
    // purchase kept in it, while the member accepts the challenge.
    PGconn* db = PQconnectdb(postgres.connection().c_str());
    ASSERT_EQ(PQstatus(db), CONNECTION_OK) << PQerrorMessage(db);
    sql(db, "BEGIN");
    json held = json::parse(sql(db, "SELECT customer_record FROM accounts WHERE uid = $1 FOR UPDATE", {leader.uid}).at(0));
    auto accepting = std::async(std::launch::async, [&] {
        BackendCalls own(backend);
        return own.call("AcceptClanFriendlyMatch", member, {{"friendlyMatchID", ticket}});
    });
    // The accept reaches the leader's record and waits there.
    EXPECT_EQ(accepting.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    held["Userdata"]["GVX_Cash"] = 5000;
    sql(db, "UPDATE accounts SET customer_record = $2 WHERE uid = $1", {leader.uid, held.dump()});
    sql(db, "COMMIT");
    PQfinish(db);

    const BackendReply accepted = accepting.get();
    ASSERT_TRUE(accepted.body.value("success", false)) << accepted.text;
    const std::int64_t wager = accepted.body["wager"];
    ASSERT_GT(wager, 0);
    const json leaderNow = calls.call("RetrieveUserData", leader).body["Userdata"];
    EXPECT_EQ(leaderNow["GVX_Cash"], 5000 - wager) << "the wager is taken from what the leader's request kept";
}

TEST(OtherUsersRecords, AJoinWhileAnotherRequestHoldsTheClanKeepsWhatThatRequestKept) {
    LeaderAndMember users("Holders");
    PostgresProcess& postgres = users.postgres;
    BackendProcess& backend = users.backend;
    const SignedInUser& member = users.member;
    const std::int64_t clanId = users.clanId;

    // The leader's edit, as the test plays it: the clan held while the
    // member joins, and a new description kept in it.
    PGconn* db = PQconnectdb(postgres.connection().c_str());
    ASSERT_EQ(PQstatus(db), CONNECTION_OK) << PQerrorMessage(db);
    sql(db, "BEGIN");
    json held = json::parse(sql(db, "SELECT clan FROM clans WHERE id = $1 FOR UPDATE", {std::to_string(clanId)}).at(0));
    auto joining = std::async(std::launch::async, [&] {
        BackendCalls own(backend);
        return own.call("JoinClan", member, {{"clanID", clanId}});
    });
    EXPECT_EQ(joining.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    ASSERT_TRUE(held.contains("Members"));
    held["ClanDescription"] = "kept by the edit";
    sql(db, "UPDATE clans SET clan = $2 WHERE id = $1", {std::to_string(clanId), held.dump()});
    sql(db, "COMMIT");
    PQfinish(db);

    const BackendReply joined = joining.get();
    ASSERT_TRUE(joined.body.value("success", false)) << joined.text;
    backend::PostgresAccountStore store(postgres.connection());
    const json clan = json::parse(store.clan(clanId).value());
    EXPECT_EQ(clan["ClanDescription"], "kept by the edit");
    EXPECT_EQ(clan["Members"].size(), 2u) << "the join is in it too";
}
