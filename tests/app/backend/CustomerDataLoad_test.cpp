// The customer-data load against the real backend: the record and the
// start-up flag, the limited retries with a growing pause, the report when
// it gives up, and a broken reply that loses nothing.
#include "BackendClientFixture.h"
#include "ScriptedTlsServer.h"

#include "app/account/CustomerDataLoadFailed.h"
#include "app/account/GVXAccount.h"

namespace {
// The tests drive loads through the controller singleton and then read the account, the recorded
// analytics lines or the failure events gathered by LoadReports. The two failure tests load a good
// record first and then change the cash locally, so that a kept record can be told from one that
// was replaced. They wait for a report to arrive, since the load ends some time after
// GetCustomerData returns.
struct LoadReports {
    std::vector<std::string> messages;
    void on(const GVX::CustomerDataLoadFailed& e) { messages.push_back(e.Message); }
};
}  // namespace

TEST_F(BackendClientTest, TheLoadFillsTheRecordAndMarksStartUpOnce) {
    loadCustomerRecord();
    auto& customer = CustomerDataController::Instance();
    EXPECT_TRUE(CustomerDataController::FirebaseAuthDone);
    EXPECT_TRUE(customer.IsValidApplicationVersion());
    // The bound also catches a wrong unit: a present-day time in seconds is about a thousand times
    // smaller and would fail.
    EXPECT_GT(customer.ServerTimeMilliseconds(), 1'600'000'000'000);
    GVX::GVXAccount account;
    EXPECT_EQ(account.GVXCash(), 500);
    EXPECT_EQ(account.PremiumCurrency(), 100);
    loadCustomerRecord();
    int visits = 0;
    // Each comparison adds 0 or 1. The lines are not cleared between the two loads, so a second
    // marking would make the sum 2.
    for (const auto& line : analytics) visits += line.find("\"visitTacticsOverview\"") != std::string::npos;
    EXPECT_EQ(visits, 1);
}

TEST_F(BackendClientTest, TheFillNamesTheUserToTheServicesAndEventsCarryTheSeason) {
    analytics.clear();
    loadCustomerRecord();
    std::vector<nlohmann::json> lines;
    for (const auto& line : analytics) lines.push_back(nlohmann::json::parse(line));
    // Returns the first line that matches, or a null value when there is none. Calling value() on
    // null throws in nlohmann::json, so a missing line fails the test too.
    auto call = [&](const std::string& service, const std::string& name) {
        for (const auto& l : lines)
            if (l.value("service", "") == service && l.value("call", "") == name) return l;
        return nlohmann::json();
    };
    EXPECT_EQ(call("attribution", "setCustomUserId").value("value", ""), uid);
    EXPECT_FALSE(call("attribution", "clearCustomUserId").is_null());
    EXPECT_EQ(call("analytics", "setUserId").value("value", ""), uid);
    EXPECT_EQ(call("crashReport", "setUserId").value("value", ""), uid);
    std::vector<std::string> properties;
    for (const auto& l : lines)
        if (l.value("call", "") == "setUserProperty") properties.push_back(l["name"]);
    EXPECT_EQ(properties, (std::vector<std::string>{"build_version", "build_number"}));
    // With a record loaded, an analytics event carries the user's season;
    // the attribution copy never does.
    analytics.clear();
    FirebaseEventLogger::LogEvent("someEvent", true);
    // One logged event yields two lines, the analytics one first and the attribution copy second;
    // the indices below depend on that order.
    ASSERT_EQ(analytics.size(), 2u);
    const auto event = nlohmann::json::parse(analytics[0]);
    EXPECT_EQ(event["params"]["seasonNumber"], CustomerDataController::Instance().CustomerDataHolder->Userdata.SeasonNumber);
    EXPECT_FALSE(nlohmann::json::parse(analytics[1])["params"].contains("seasonNumber"));
}

TEST_F(BackendClientTest, AFailingLoadRetriesWithAGrowingPauseThenReportsAndKeepsTheRecord) {
    loadCustomerRecord();
    GVX::GVXAccount().SetGVXCash(1234);
    LoadReports reports;
    bus.AddListener(&reports, &LoadReports::on);
    configure([](GVX::BackendConfig& c) {
        c.loadRetryFirstDelay = std::chrono::milliseconds(40);
        c.loadRetryAttempts = 3;
    });
    backend->stop();
    // The clock starts once the backend is down, so the time taken to stop it does not count
    // towards the pauses.
    const auto start = std::chrono::steady_clock::now();
    CustomerDataController::Instance().GetCustomerData();
    ASSERT_TRUE(pump([&] { return !reports.messages.empty(); }));
    // Pauses of 40 ms and then 80 ms between three attempts add up to 120 ms; two equal pauses of
    // 40 ms would give only 80 and fail.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(120));
    EXPECT_EQ(reports.messages, std::vector<std::string>{"no usable reply after 3 attempts"});
    EXPECT_FALSE(CustomerDataController::Instance().LoadRunning());
    EXPECT_EQ(GVX::GVXAccount().GVXCash(), 1234);
}

TEST_F(BackendClientTest, ALoadReplyWithoutMetadataEndsTheLoadAndKeepsTheRecord) {
    loadCustomerRecord();
    GVX::GVXAccount().SetGVXCash(4321);
    LoadReports reports;
    bus.AddListener(&reports, &LoadReports::on);
    // The reply has status 200 and claims success, so only the absent metadata can end the load.
    // Its cash of 1 would show up in the account if any part of it were applied.
    ScriptedTlsServer scripted(*backend, 200, "OK", R"({"success": true, "Userdata": {"GVX_Cash": 1}})");
    configure([&](GVX::BackendConfig& c) { c.mainBaseAddress = scripted.baseAddress(); });
    CustomerDataController::Instance().GetCustomerData();
    ASSERT_TRUE(pump([&] { return !reports.messages.empty(); }));
    EXPECT_EQ(reports.messages, std::vector<std::string>{"Missing metaData!"});
    EXPECT_EQ(GVX::GVXAccount().GVXCash(), 4321);
}
