// The stadium and facilities screens on the menu shell, on a server clock
// the test moves: the stadium's level, capacity and countdown and its
// cosmetic choices with the save they call for; the facilities' upgrade
// button through its four states with the backend's prices, the training
// tiles (locked, empty, running, finished) and the free claim. Drawn in a
// window and checked as pixels.
#include "support/ClubScreenScene.h"

#include "app/backend/requests/CompleteFacilityLevelUpgrade.h"
#include "app/backend/requests/CompleteTrainingDrill.h"
#include "app/backend/requests/SaveUserProfile.h"
#include "app/backend/requests/StartFacilityLevelUpgrade.h"
#include "app/core/Constants.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/club/map/FacilitiesData.h"
#include "ui/club/map/FacilitiesScreen.h"
#include "ui/club/map/StadiumScreen.h"
#include "ui/modals/ModalController.h"

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Hex;
using clubtest::Near;

namespace {

// A fixed instant, so that every deadline in the tests is an exact offset from it and the
// countdown texts can be compared to the second.
constexpr std::int64_t Now = 1'800'000'000'000;  // ms after the epoch

// Prepares an account in a given building state and opens one of the two screens on it. Time moves
// for these tests through SetClock() and server calls end up in a list, so a test plays the
// backend itself: it changes the account, emits the event that a reply would cause and looks at
// the screen again.
struct FacilityScreenshot : clubtest::ClubScreenshot {
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    void SetClock(std::int64_t ms) { CustomerDataController::Instance().ServerTime = Constants::UnixEpochTime().AddMilliseconds(ms); }
    // The user data has to be filled before Start(), and the clock set before ChangeScreen(), so
    // that the screen's first frames already count from Now. A buildTime of 0 means that no
    // upgrade is running.
    void Open(S screen, int level, std::int64_t buildTime, nlohmann::json slots = nlohmann::json::array()) {
        // Requests are only recorded and no reply ever comes by itself, so whatever a screen shows
        // after a tap is its own doing.
        ClubScreenHooks::Current().requestServerCall = [this](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
        Footballer(7, 75, 128);
        // The level is written in three places, here, in the stadium facility level and in the
        // training data, and they have to agree. The target is one above it even at the top level.
        user["GVX_Facility"] = {{"Level", level}, {"BuildTime", buildTime}, {"UpgradeTargetLevel", level + 1},
                                {"Capacity", 12500}, {"Name", "Harbour Park"}};
        user["GVX_StadiumFacilityLevel"] = level;
        user["GVX_Training"] = {{"Level", level}, {"TrainingSlots", slots}};
        user["GVX_Club"] = {{"Name", "Harbour Town"}, {"SeatsCosmeticID", 1}, {"CornerFlagCosmeticID", 3}};
        Start();
        SetClock(Now);
        shell().ChangeScreen(screen);
        frames(3);
    }
    GameObject* root(S s) { return Screen(s); }
    std::string text(S s, const std::string& p) { return Find(root(s), p)->GetComponent<ui::Text>()->text; }
    static constexpr const char* Box = "ScreenContainer/FacilityContainer/StartTrainingBox/";
    std::string button() { return text(S::Facilities, std::string(Box) + "UpgradeBox/ButtonsHolder/UpgradeBtn/ButtonText"); }
    void TapUpgrade() { Tap(Find(root(S::Facilities), std::string(Box) + "UpgradeBox/ButtonsHolder/UpgradeBtn")); }
    // The confirmation the upgrade button opened: its title, then closed.
    std::string ConfirmationTitle() {
        GameObject* modal = Find(shell().ModalPanel.get(), "GenericModal");
        // An empty string stands for no open confirmation, whether the modal is absent or hidden
        // by itself or a parent. Callers can therefore test for a dialog by testing the title.
        if (!modal || !modal->activeInHierarchy()) return "";
        // The title is read before the modal is closed, and a frame is run after it, so that the
        // next tap meets the upgrade button and not the dialog.
        const std::string title = Find(modal, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text;
        modals().CloseAllModal();
        frame();
        return title;
    }
    GVX::ModalController& modals() { return *GVX::ModalController::Instance; }
};

}  // namespace

TEST_F(FacilityScreenshot, TheStadiumShowsItsLevelCountdownAndCosmeticsAndSavesAChange) {
    Open(S::Stadium, 3, Now + 3'723'000);  // 1 h 2 min 3 s left
    frames(2);
    const render::Texture& f = Draw("stadium");
    GameObject* r = root(S::Stadium);
    const std::string L = "ScreenContainer/StadiumCurrentLevelContainer/";
    EXPECT_EQ(text(S::Stadium, L + "CapacityContainer/TitleBar/Text"), "Stadium Level 3");
    EXPECT_EQ(text(S::Stadium, L + "TimeUntilUpgrade/TimeRemaining"), "01:02:03");
    EXPECT_GT(Brightest(f, Find(r, L + "TimeUntilUpgrade/TimeRemaining")), 0.5f);
    const std::string seats = "ScreenContainer/CustomiseContainer_1/TopRow/Seats/Image";
    EXPECT_TRUE(Near(Centre(f, Find(r, seats)), StadiumScreen::CosmeticColour(1)));
    // The chosen cosmetics still equal the saved ones, so there is nothing to save yet.
    EXPECT_FALSE(Find(r, "ScreenContainer/SaveBtn")->activeSelf());
    // A slot's button opens its chooser at the id the screen shows.
    std::vector<std::pair<StadiumCosmetic, std::int32_t>> opened;
    // The chooser hook is static and this one refers to a local vector. It is replaced by an empty
    // function straight after the two taps, before the vector can go out of scope.
    StadiumScreen::OpenCosmeticChooser = [&](StadiumCosmetic kind, std::int32_t id) { opened.emplace_back(kind, id); };
    Tap(Find(r, "ScreenContainer/CustomiseContainer_1/TopRow/Seats/Button"));
    Tap(Find(r, "ScreenContainer/CustomiseContainer_1/TopRow/PitchLines/Button"));
    StadiumScreen::OpenCosmeticChooser = [](StadiumCosmetic, std::int32_t) {};
    const std::vector<std::pair<StadiumCosmetic, std::int32_t>> slots = {
        {StadiumCosmetic::Seat, account().Club().SeatsCosmeticID}, {StadiumCosmetic::PitchLine, account().Club().PitchLinesCosmeticID}};
    EXPECT_EQ(opened, slots);
    // A new seat colour recolours the seats at once and calls for a save;
    // picking the saved one again takes the save away.
    bus().Emit(SetStadiumCosmeticChanges(StadiumCosmetic::Seat, 2));
    EXPECT_TRUE(Find(r, "ScreenContainer/SaveBtn")->activeSelf());
    bus().Emit(SetStadiumCosmeticChanges(StadiumCosmetic::Seat, 1));
    EXPECT_FALSE(Find(r, "ScreenContainer/SaveBtn")->activeSelf());
    bus().Emit(SetStadiumCosmeticChanges(StadiumCosmetic::Seat, 2));
    frame();
    const render::Texture& g = Draw("stadium-new-seats");
    EXPECT_TRUE(Near(Centre(g, Find(r, seats)), StadiumScreen::CosmeticColour(2)));
    Tap(Find(r, "ScreenContainer/SaveBtn"));
    // The three changes above sent nothing by themselves; the one call comes from the save button.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(dynamic_cast<SaveUserProfile*>(calls[0].get()));
    // The call was only recorded, so the account takes the new seat colour at the tap, without
    // waiting for a reply.
    EXPECT_EQ(account().Club().SeatsCosmeticID, 2);
    // The countdown ends on the server clock: the button reads complete.
    SetClock(Now + 3'723'000);
    frame();
    // The clock stands exactly on the build time, so zero time left already counts as complete.
    EXPECT_EQ(text(S::Stadium, L + "UpgradeStadiumBtn/ButtonText"), "Stadium upgrade complete");
    EXPECT_FALSE(Find(r, L + "TimeUntilUpgrade")->activeSelf());
}

// Follows one upgrade from level 2 to 3: idle, running, then past its end. Each tap adds an entry
// to the screen's asks, which is checked for its price or kind, and ConfirmationTitle() shuts the
// dialog before the next tap.
TEST_F(FacilityScreenshot, TheUpgradeButtonGoesThroughItsStatesWithTheBackendsPrices) {
    Open(S::Facilities, 2, 0);
    const render::Texture& f = Draw("facilities");
    EXPECT_EQ(button(), "Upgrades");
    EXPECT_EQ(text(S::Facilities, std::string(Box) + "UpgradeBox/HeaderBar/CurrentLevel"), "Facilities Level 2");
    GameObject* stars = Find(root(S::Facilities), std::string(Box) + "UpgradeBox/CurrentLevelPanel/Level");
    // At level 2 the change from lit to unlit stars lies between Star1 and Star2.
    EXPECT_TRUE(Near(Centre(f, Find(stars, "Star1")), Color{0.95f, 0.77f, 0.06f, 1}));
    EXPECT_FALSE(Near(Centre(f, Find(stars, "Star2")), Color{0.95f, 0.77f, 0.06f, 1}));
    TapUpgrade();
    auto* s = root(S::Facilities)->GetComponent<FacilitiesScreen>();
    ASSERT_EQ(s->asks.size(), 1u);
    EXPECT_EQ(s->asks[0].level, 3);
    // The ask names the level to be reached, 3, while the price is looked up by the level being
    // left, 2.
    EXPECT_EQ(s->asks[0].price, FacilityPrices::StartStadiumUpgradeCost(2)) << "what the backend charges for 2 to 3";
    EXPECT_EQ(ConfirmationTitle(), "Upgrade to level 3");

    // The backend's reply: an upgrade that ends in 20 minutes.
    ClubStadium stadium = account().Stadium();
    // The stadium is changed in a copy, so SetStadium() has to store it before the event is
    // emitted; the screen would otherwise refresh from the old state.
    stadium.BuildTime = Now + 20 * 60'000;
    stadium.UpgradeTargetLevel = 3;
    account().SetStadium(stadium);
    bus().Emit(PostStadiumUpgradeStart{});
    frame();
    EXPECT_EQ(button(), "Finish Early");
    EXPECT_EQ(text(S::Facilities, std::string(Box) + "UpgradeBox/UpgradeTimer"), "00:20:00");
    TapUpgrade();
    ASSERT_EQ(s->asks.size(), 2u);
    EXPECT_EQ(s->asks[1].price, FacilitiesData().CalculateStadiumCreditsCost()) << "the backend's one price";
    // Twenty minutes are one whole quarter hour and five minutes of a second, which is charged in
    // full: two at 10 credits each.
    EXPECT_EQ(s->asks[1].price, 20) << "two started quarter hours";
    EXPECT_FALSE(ConfirmationTitle().empty());

    // Past the end on the server clock the button completes without payment.
    SetClock(Now + 20 * 60'000);
    frame();
    EXPECT_EQ(button(), "Complete Upgrade");
    TapUpgrade();
    ASSERT_EQ(s->asks.size(), 3u);
    EXPECT_EQ(s->asks[2].kind, FacilitiesScreen::UpgradeButton::Complete);
    EXPECT_EQ(ConfirmationTitle(), "Stadium upgrade complete");
}

// The seeded data still names a target of 9, yet level 8 is the last. The button has to go by the
// level, and a tap must not even record an ask.
TEST_F(FacilityScreenshot, AtTheTopLevelTheButtonIsFullAndDoesNothing) {
    Open(S::Facilities, 8, 0);
    EXPECT_EQ(button(), "Fully Upgraded");
    TapUpgrade();
    EXPECT_TRUE(root(S::Facilities)->GetComponent<FacilitiesScreen>()->asks.empty());
}

TEST_F(FacilityScreenshot, TrainingTilesAreLockedEmptyRunningOrFinishedAndTheClaimIsFree) {
    // Three slots for a screen of five tiles at level 3. The first drill has 90 seconds left, the
    // second slot has player 0 and so is empty, and the third drill ends at this very instant, the
    // edge between running and finished. Tiles 3 and 4 have no data and show the level that opens
    // them.
    const nlohmann::json slots = nlohmann::json::array(
        {{{"PlayerID", 7}, {"DrillState", 1}, {"DrillCompleteTime", Now + 90'000}},
         {{"PlayerID", 0}, {"DrillState", 0}},
         {{"PlayerID", 7}, {"DrillState", 1}, {"DrillCompleteTime", Now}}});
    Open(S::Facilities, 3, 0, slots);
    frames(70);
    const render::Texture& f = Draw("facilities-slots");
    GameObject* tiles = Find(root(S::Facilities), std::string(Box) + "TrainingSlots");
    // Still the full 90 seconds after more than seventy frames: the countdown follows the server
    // clock and not the frames drawn.
    EXPECT_EQ(Find(tiles, "0/PlayerAdded/TimeRemaining")->GetComponent<ui::Text>()->text, "00:01:30");
    EXPECT_FALSE(Find(tiles, "0/PlayerAdded/Claim")->activeSelf());
    EXPECT_EQ(Find(tiles, "1/PlayerName")->GetComponent<ui::Text>()->text, "Add player");
    EXPECT_TRUE(Near(Centre(f, Find(tiles, "1/Circle")), Hex("#2FB45A")));
    EXPECT_TRUE(Find(tiles, "2/PlayerAdded/Claim")->activeSelf()) << "a drill ending now is finished";
    EXPECT_EQ(Find(tiles, "3/PlayerName")->GetComponent<ui::Text>()->text, "Unlocks at level 4");
    EXPECT_EQ(Find(tiles, "4/PlayerName")->GetComponent<ui::Text>()->text, "Unlocks at level 5");
    EXPECT_TRUE(Near(Centre(f, Find(tiles, "4/Circle")), Hex("#5A6270")));
    Tap(Find(tiles, "2/PlayerAdded/Claim"));
    // The request goes out on the tap itself, with no confirmation in between.
    ASSERT_EQ(calls.size(), 1u);
    auto* claim = dynamic_cast<CompleteTrainingDrill*>(calls[0].get());
    ASSERT_TRUE(claim);
}
