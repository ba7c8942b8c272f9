/*
 * Checks the rules for names a user types in, and the comparison of a name, badge, banner and kit
 * with the loaded club. The fixture replaces the toast callback and listens for the banned-word
 * event, so a rejection ends up as text in two vectors. Those vectors start empty, because
 * GoogleTest builds a new fixture object for each test. The banned words, the toast callback and
 * the customer record are shared state that outlives a test, so SetUp fills them and TearDown
 * clears them again.
 */
#include "app/core/UserNameChecker.h"

#include "app/account/CustomerDataController.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/core/TestTranslations.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;

class UserNameCheckerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The expected toasts are these texts with the placeholders filled, such as "Club Name
        // needs 3 to 18 letters". The toasts about outer spaces and too many spaces match no entry
        // here.
        TestTranslations::Install({{"gvx-name-length", "{name} needs {min} to {max} letters"},
                                   {"gvx-name-invalid", "{name} is blank"},
                                   {"gvx-name-contains-doublespace", "double space"}});
    }
    static void TearDownTestSuite() { TestTranslations::Remove(); }
    void SetUp() override {
        FrameLoop::Instance().Reset();
        // The lambda holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed.
        ServerCallServices::ShowToast = [this](const std::string& t) { toasts.push_back(t); };
        StaticData::BannedWords = {"bad"};
        auto* controller = GameObject::Create("GVXController")->AddComponent<GVXController>();
        controller->Events.AddListener(this, &UserNameCheckerTest::onBanned);
        // Badge 3, banner 4, home kit 5 and away kit 6 all differ, so a comparison that reads the
        // wrong field gives a wrong answer in DifferencesFromTheClub.
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"userdata", {{"GVX_Club", {{"Name", "Harbour Town"}, {"BadgeID", 3}, {"BannerID", 4},
                                         {"Kit", {{"HomeID", 5}, {"AwayID", 6}}}}}}}});
    }
    void TearDown() override {
        FrameLoop::Instance().Reset();
        ServerCallServices::ShowToast = [](const std::string&) {};
        StaticData::BannedWords.clear();
        CustomerDataController::Instance().CustomerDataHolder.reset();
    }
    void onBanned(const BannedWordModalOpts& e) { banned.push_back(e.InputTranslationID); }

    std::vector<std::string> toasts;
    std::vector<std::string> banned;
};

TEST_F(UserNameCheckerTest, NameShapes) {
    struct Case {
        const char* kind;
        std::string name;
        const char* toast;  // null: valid
    };
    // The limits depend on the kind of name: 19 letters are too many for a club but fine for a
    // stadium, and three single blanks fail for a club but pass for a stadium.
    const Case cases[] = {
        {"Club Name", "Abc", nullptr},
        {"Club Name", "Ab", "Club Name needs 3 to 18 letters"},
        {"Club Name", std::string(19, 'a'), "Club Name needs 3 to 18 letters"},
        {"Stadium Name", std::string(19, 'a'), nullptr},
        {"Stadium Name", std::string(26, 'a'), "Stadium Name needs 3 to 25 letters"},
        {"Club Name", "\xC3\x89mile FC", nullptr},  // characters, not bytes, are counted
        {"Club Name", "   ", "Club Name is blank"},
        {"Club Name", "Red  Star", "double space"},
        {"Club Name", " Red Star", "Club Name contains a space at the start/end"},
        {"Club Name", "Red Star ", "Club Name contains a space at the start/end"},
        {"Club Name", "A B C D", "Club Name contains too many spaces"},
        {"Club Name", "A B C", nullptr},
        {"Stadium Name", "A B C D", nullptr},
        {"Stadium Name", "A B C D E", "Stadium Name contains too many spaces"},
        {"Clan Name", "A\tB", nullptr},  // only the blank is a space
    };
    for (const Case& c : cases) {
        toasts.clear();
        EXPECT_EQ(UserNameChecker::NameIsValid(c.kind, c.name), c.toast == nullptr) << c.name;
        // One rejection gives exactly one toast. Three blanks are also a double space and a space
        // at both ends, yet just the blank-name toast is expected, so that rule has to win.
        if (c.toast)
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.name;
        else
            EXPECT_TRUE(toasts.empty()) << c.name;
    }
}

TEST_F(UserNameCheckerTest, BannedWordsAreFoundInsideWordsInAnyCase) {
    int cleared = 0;
    auto clear = [&] { ++cleared; };
    for (auto [name, passes] : {std::pair{"Rovers", true}, {"Badgers", false}, {"xBADx", false}, {"...", true},
                                {"ba d", true}})
        EXPECT_EQ(UserNameChecker::CheckBannedWordFromInputField(clear, "gvx-club-name", name), passes) << name;
    // "Badgers" and "xBADx" each run the callback once and raise one event. "ba d" passes because
    // the blank splits the banned word.
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(banned, (std::vector<std::string>{"gvx-club-name", "gvx-club-name"}));
}

TEST_F(UserNameCheckerTest, DifferencesFromTheClub) {
    EXPECT_FALSE(UserNameChecker::NameIsDifferent("Harbour Town", "Harbour Town"));
    // A lower-case t is enough to count as different.
    EXPECT_TRUE(UserNameChecker::NameIsDifferent("Harbour town", "Harbour Town"));
    EXPECT_FALSE(UserNameChecker::BadgeIsDifferent(3));
    EXPECT_TRUE(UserNameChecker::BadgeIsDifferent(4));
    EXPECT_FALSE(UserNameChecker::BannerIsDifferent(4));
    EXPECT_FALSE(UserNameChecker::KitIsDifferent(5));
    EXPECT_TRUE(UserNameChecker::KitIsDifferent(6)) << "the home kit only";
    EXPECT_EQ(UserNameChecker::FindOccurrences("a b c", ' '), (std::vector<std::int32_t>{1, 3}));
}

}  // namespace
