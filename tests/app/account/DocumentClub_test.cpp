/*
 * Loads customer records with and without a club into the shared CustomerDataController and checks
 * what the account's Club() reads, what SetClub() changes and what the written document then
 * holds. The account sees the record loaded last, so each LoadCustomerRecord call decides the
 * reads after it. A load that throws leaves the earlier record to be read.
 */
#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

class DocumentClubTest : public ::testing::Test {
protected:
    // The controller is a singleton that outlives the test, so its record is dropped here;
    // otherwise the next test would start with this one's document.
    void TearDown() override { CustomerDataController::Instance().CustomerDataHolder.reset(); }
    CustomerDataController& customers = CustomerDataController::Instance();
    GVXAccount account;
};

TEST_F(DocumentClubTest, TheClubIsReadAsItsRecordWithItsDefaults) {
    customers.LoadCustomerRecord(
        {{"userdata", {{"GVX_Club", {{"Name", "Harbour Town"}, {"BadgeID", 3}, {"Kit", {{"HomeID", 5}}}}}}}});
    const Club club = account.Club();
    EXPECT_EQ(club.Name, "Harbour Town");
    EXPECT_EQ(club.BadgeID, 3);
    EXPECT_EQ(club.Nationality, "ENG") << "members the document lacks keep the new club's values";
    EXPECT_EQ(club.Kit.HomeID, 5);
    EXPECT_EQ(club.Kit.HomeKitStyle, "Block");

    // A write replaces the member; the written document holds the record.
    Club renamed = club;
    renamed.Name = "Harbour Rovers";
    account.SetClub(renamed);
    const json written(Json::Write(*customers.CustomerDataHolder));
    EXPECT_EQ(written["Userdata"]["GVX_Club"]["Name"], "Harbour Rovers");
    EXPECT_EQ(written["Userdata"]["GVX_Club"]["Kit"]["HomeID"], 5);

    // Without a club in the document the new club stands.
    customers.LoadCustomerRecord({{"userdata", json::object()}});
    EXPECT_EQ(account.Club().Name, "");
    EXPECT_EQ(account.Club().PrimaryColour, "FF0000");
}

TEST_F(DocumentClubTest, ABrokenClubRefusesTheWholeRecord) {
    customers.LoadCustomerRecord({{"userdata", {{"GVX_Club", {{"Name", "Kept"}}}}}});
    try {
        customers.LoadCustomerRecord({{"userdata", {{"GVX_Club", {{"Name", "New"}, {"BadgeID", "three"}}}}}});
        FAIL() << "a club whose badge is a text was read";
    } catch (const Json::FormatError& e) {
        // The path uses the record's own spelling, "Userdata", although the JSON sent "userdata".
        EXPECT_EQ(e.path(), "Userdata.GVX_Club.BadgeID");
    }
    EXPECT_EQ(account.Club().Name, "Kept") << "the record before stays";
}

}  // namespace
