// The league's divisions: the table the backend serves with the customer
// record (against the real backend process), a new club's place in the
// bottom division and the number the game shows for it, and the table's
// checks when the backend reads it.
#include "BackendCalls.h"

#include "DivisionTable.h"

#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

using nlohmann::json;

TEST(BackendDivisions, ANewClubStartsInTheBottomOfTenDivisionsWhichTheGameNumbersTen) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto reply = calls.call("RetrieveUserData", user);
    ASSERT_EQ(reply.status, 200) << reply.text;
    const json& divisions = reply.body["GVXMetaData"]["DivisionData"]["DivisionData"];
    ASSERT_EQ(divisions.size(), 10u) << reply.body["GVXMetaData"].dump();
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        const json& d = divisions[i];
        EXPECT_EQ(d["DivisionID"], i);
        EXPECT_LE(d["MidTableCriteria"].get<int>(), d["PromoCriteria"].get<int>()) << d;
        EXPECT_LE(d["PromoCriteria"].get<int>(), d["ChampionCriteria"].get<int>()) << d;
        // Ten games of three points at most: every line can be reached.
        EXPECT_LE(d["ChampionCriteria"].get<int>(), 30) << d;
        // A higher division asks no fewer points.
        if (i > 0) {
            EXPECT_GE(d["ChampionCriteria"].get<int>(), divisions[i - 1]["ChampionCriteria"].get<int>());
        }
    }
    // Nobody goes down from the bottom division; the top one has a club
    // above the relegation line.
    EXPECT_EQ(divisions[0]["MidTableCriteria"], 0);
    EXPECT_GT(divisions[9]["MidTableCriteria"].get<int>(), 0);
    EXPECT_EQ(reply.body["Userdata"]["GVX_Division"]["DivisionID"], backend::kBottomDivision);

    // The game reads the section and the record as they came.
    GVX::GVXMetaData::DivisionData = {};
    GVX::GVXMetaData::UpdateMetaData(reply.body);
    ASSERT_EQ(GVX::GVXMetaData::DivisionData.Divisions.size(), 10u);
    EXPECT_EQ(GVX::GVXMetaData::DivisionData.Divisions[3].PromoCriteria, divisions[3]["PromoCriteria"].get<int>());
    CustomerDataController customer;
    customer.LoadCustomerRecord(reply.body);
    GVX::GVXAccount account(customer);
    EXPECT_EQ(account.DivisionNumberNormalised(), 10);
    GVX::GVXMetaData::DivisionData = {};
}

TEST(BackendDivisions, ATableThatBreaksARuleIsRefusedWithItsFault) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("matchday_divisions_" + std::to_string(::getpid()) + ".json");
    const json good = {{"DivisionID", 0}, {"MidTableCriteria", 0}, {"PromoCriteria", 10}, {"ChampionCriteria", 20}};
    auto with = [&](const char* key, json value) {
        json d = good;
        d[key] = std::move(value);
        return d;
    };
    struct Case {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"no list", R"({"Divisions": []})", "is not a \"DivisionData\" list"},
        {"an empty list", R"({"DivisionData": []})", "is not a \"DivisionData\" list"},
        {"not JSON", "{DivisionData", "is not a \"DivisionData\" list"},
        {"an id out of order", json{{"DivisionData", {good, good}}}.dump(), "entry 1 has the id 0, not 1"},
        {"a figure missing", json{{"DivisionData", {with("PromoCriteria", nullptr)}}}.dump(), "no whole number \"PromoCriteria\""},
        {"a figure as text", json{{"DivisionData", {with("ChampionCriteria", "20")}}}.dump(), "no whole number \"ChampionCriteria\""},
        {"promotion above the title", json{{"DivisionData", {with("PromoCriteria", 21)}}}.dump(), "0 <= mid-table <= promotion"},
        {"a negative line", json{{"DivisionData", {with("MidTableCriteria", -1)}}}.dump(), "0 <= mid-table <= promotion"},
        {"no title line", json{{"DivisionData", {{{"DivisionID", 0}, {"MidTableCriteria", 0}, {"PromoCriteria", 0}, {"ChampionCriteria", 0}}}}}.dump(), "a title line above 0"},
    };
    for (const Case& c : cases) {
        std::ofstream(file) << c.text;
        try {
            backend::loadDivisionTable(file);
            ADD_FAILURE() << c.what << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // A sound table is read whole, in the client's form.
    std::ofstream(file) << json{{"DivisionData", {good, with("DivisionID", 1)}}}.dump();
    backend::loadDivisionTable(file);
    EXPECT_EQ(backend::divisionCount(), 2);
    EXPECT_EQ(backend::divisionTable()["DivisionData"][1]["ChampionCriteria"], 20);
    std::filesystem::remove(file);
}
