// The club profile modal on the menu shell, opened by its number as the top
// bar's club button opens it: what it shows of the club, the change test and
// the name rules of its save, and the save itself against the real backend:
// a badge bought there, chosen in the selector (closed without confirming)
// and a new name are what the backend stores; a save the client refuses or
// the backend never receives leaves the account as the backend has it, and
// the next save tries again.
#include "CosmeticFixture.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "economy/cosmetics/ClubCosmeticSelectors.h"
#include "economy/cosmetics/EditClubModal.h"
#include "economy/cosmetics/ObjectiveTab.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/BackendMenuSession.h"
#include "support/StoredRecord.h"

#include <gtest/gtest.h>

using namespace GVX;
using namespace cosmetictest;
using nlohmann::json;
using M = UIConstants::Modal;

namespace {

constexpr const char* kClubName = "Modal_Template/Content/NameEntry/ClubName/ClubName";
constexpr const char* kStadiumName = "Modal_Template/Content/NameEntry/StadiumName/Stadium Name";
constexpr const char* kStats = "Modal_Template/Content/CustomisePanel/ClubRecord/Viewport/StatContainer/";

struct ProfileScene : CosmeticScene {
    std::vector<std::string> toasts, analytics, clubEvents;

    ProfileScene() {
        ServerCallServices::ShowToast = [this](const std::string& t) { toasts.push_back(t); };
        FirebaseEventLogger::SetSink([this](std::string_view line) { analytics.emplace_back(line); });
        bus().AddListener(this, &ProfileScene::onName);
        bus().AddListener(this, &ProfileScene::onFlow);
    }
    ~ProfileScene() override {
        bus().RemoveListener(this, &ProfileScene::onName);
        bus().RemoveListener(this, &ProfileScene::onFlow);
        FirebaseEventLogger::SetSink({});
        ServerCallServices::ShowToast = [](const std::string&) {};
    }
    EditClubModal* open() {
        modals().ShowModal(M::EditClub);
        frame();
        GameObject* m = Find(shell().ModalPanel.get(), "EditClubModal");
        return m ? m->GetComponent<EditClubModal>() : nullptr;
    }
    GameObject* root(EditClubModal* m) { return m->gameObject(); }
    std::string text(EditClubModal* m, const std::string& path) {
        GameObject* go = Find(root(m), path);
        return go && go->GetComponent<ui::Text>() ? go->GetComponent<ui::Text>()->text : "<none>";
    }
    void type(EditClubModal* m, const char* path, const std::string& t) {
        Find(root(m), path)->GetComponent<ui::InputField>()->SetText(t);
    }
    bool logged(const std::string& event) const {
        for (const auto& line : analytics)
            if (line.find("\"" + event + "\"") != std::string::npos) return true;
        return false;
    }

private:
    void onName(const ClubNameChanged&) { clubEvents.push_back("club name"); }
    void onFlow(const OnCompletedFlowStep&) { clubEvents.push_back("flow step"); }
};

}  // namespace

TEST_F(ProfileScene, ItShowsTheClubsNamesRecordAndLabelsAndSavingNothingChangedSaysSo) {
    club([](Club& k) {
        k.Name = "Harbour Town";
        k.TotalWins = 12;
        k.TotalDraws = 3;
        k.TotalLosses = 5;
        k.TotalGoals = 0;
    });
    EditClubModal* m = open();
    ASSERT_TRUE(m);
    EXPECT_EQ(Find(root(m), kClubName)->GetComponent<ui::InputField>()->text(), "Harbour Town");
    EXPECT_EQ(text(m, std::string(kStats) + "Record/Amount/Won/Amount"), "12");
    EXPECT_EQ(text(m, std::string(kStats) + "Record/Amount/Drawn/Amount"), "3");
    EXPECT_EQ(text(m, std::string(kStats) + "Record/Amount/Lost/Amount"), "5");
    EXPECT_EQ(text(m, std::string(kStats) + "GoalScorer/Amount"), "-");
    EXPECT_EQ(text(m, "Modal_Template/TopPanel/Text"), Translation::GetText("gvx-user-profile"));
    EXPECT_EQ(text(m, "Modal_Template/Content/ConfirmButton/ButtonText"), Translation::GetText("gvx-save-changes"));
    EXPECT_TRUE(m->animationsPlayed.empty()) << "opening plays no animation";
    click(root(m), "Modal_Template/Content/ConfirmButton");
    EXPECT_EQ(toasts, std::vector<std::string>{Translation::GetText("gvx-no-club-changes")});
    EXPECT_FALSE(logged("selectBadge") || logged("selectName") || logged("selectKit"));
    // The objectives tab.
    click(root(m), "Modal_Template/Tabs/ObjAward");
    EXPECT_TRUE(logged("viewObjectives"));
    EXPECT_FALSE(m->contentPanel->activeSelf());
    EXPECT_TRUE(m->objectivesPanel->activeSelf());
    click(root(m), "Modal_Template/Tabs/User");
    EXPECT_TRUE(m->contentPanel->activeSelf());
}

TEST_F(ProfileScene, NamesThatBreakARuleAreNotSavedAndSayWhichRule) {
    struct Case {
        const char* club;
        const char* stadium;
        std::string toast;  // a part of the first toast; empty: the names pass
    };
    const Case cases[] = {
        {" Harbour", "The Quay", "Club Name contains a space at the start/end"},
        {"Harbour  Town", "The Quay", ""},
        {"AB", "The Quay", "3"},
        {"Harbour Town FC Utd", "The Quay", "18"},
        {"Harbour Town", "The Old Harbour Quay Ground Park", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.club + std::string(" / ") + c.stadium);
        toasts.clear();
        club([](Club& k) { k.Name = "Harbour Town"; });
        EditClubModal* m = open();
        ASSERT_TRUE(m);
        type(m, kClubName, c.club);
        type(m, kStadiumName, c.stadium);
        const bool valid = m->CheckNameValidilty();
        if (c.toast.empty()) {
            EXPECT_FALSE(valid) << "two spaces in a row";
        } else {
            EXPECT_FALSE(valid);
            ASSERT_FALSE(toasts.empty());
            EXPECT_NE(toasts.front().find(c.toast), std::string::npos) << toasts.front();
        }
        EXPECT_EQ(account().Club().Name, "Harbour Town") << "nothing is saved";
        modals().CloseModal(M::EditClub);
        frame();
    }
}

namespace {

// The profile modal against the real backend: a signed-in user with a
// club, a badge bought with coins, the customer record loaded through the
// client.
struct BackendProfileScene : ProfileScene {
    BackendMenuSession session{bus()};
    json bought;
    std::vector<std::shared_ptr<ServerCallBase>> errors;

    BackendProfileScene() {
        bus().AddListener(this, &BackendProfileScene::onError);
        // Badge 2, bought with coins: the backend's price, the backend's list.
        bought = session.postAsUser("GVXBuyNonIapItems", {{"productType", "Badge"}, {"productID", 1102}, {"purchaseType", 0}});
        session.load();
    }
    ~BackendProfileScene() override { bus().RemoveListener(this, &BackendProfileScene::onError); }
    static bool pump(const std::function<bool()>& done) { return BackendMenuSession::pump(done); }
    json stored() const { return session.stored(); }

private:
    void onError(const ServerCallError& e) { errors.push_back(e.ServerCall); }
};

}  // namespace

TEST_F(BackendProfileScene, ABoughtBadgePickedInTheSelectorAndANewNameAreWhatTheBackendStores) {
    ASSERT_TRUE(bought.value("success", false)) << bought.dump();
    ASSERT_EQ(account().Cosmetics_Badges(), std::vector<std::int32_t>{2});
    EditClubModal* m = open();
    ASSERT_TRUE(m);
    const std::int32_t badgeBefore = account().Club().BadgeID;
    click(root(m), "Modal_Template/Content/CustomisePanel/BadgeCreation/BadgeSelector/ChooseBadgeButton");
    frame();
    GameObject* selector = Find(shell().ModalPanel.get(), "SelectorModal");
    ASSERT_TRUE(selector);
    ASSERT_EQ(m->editCosmetics.NewBadge->buttonIDs, std::vector<std::int32_t>{2});
    m->editCosmetics.NewBadge->buttons[0]->onClick.Invoke();
    // Closed with its close button: the pick stays the selector's.
    click(selector, "Modal_Template/TopPanel/CloseButton");
    frame();
    type(m, kClubName, "Harbour United");
    clubEvents.clear();
    click(root(m), "Modal_Template/Content/ConfirmButton");
    EXPECT_EQ(account().Club().Name, "Harbour Rovers") << "the account changes once the backend has saved";
    EXPECT_TRUE(logged("selectBadge"));
    EXPECT_TRUE(logged("selectName"));
    ASSERT_TRUE(pump([&] {
        frame();
        return !Find(shell().ModalPanel.get(), "EditClubModal");
    })) << "closed once saved";
    const json data = stored();
    EXPECT_EQ(data["GVX_Club"]["BadgeID"], 2);
    EXPECT_NE(badgeBefore, 2);
    EXPECT_EQ(data["GVX_Club"]["Name"], "Harbour United");
    EXPECT_EQ(account().Club().Name, "Harbour United");
    EXPECT_EQ(clubEvents, (std::vector<std::string>{"club name", "flow step"}));
}

TEST_F(BackendProfileScene, ASaveThatNeverReachesTheBackendLeavesTheAccountAsTheBackendHasIt) {
    EditClubModal* m = open();
    ASSERT_TRUE(m);
    // A badge the account does not own: the save is refused before it is sent.
    m->editCosmetics.NewBadge->ItemID = 9;
    click(root(m), "Modal_Template/Content/ConfirmButton");
    ASSERT_FALSE(toasts.empty());
    EXPECT_NE(toasts.back().find("is not owned by user"), std::string::npos) << toasts.back();
    EXPECT_EQ(account().Club().BadgeID, stored()["GVX_Club"]["BadgeID"].get<std::int32_t>());
    m->editCosmetics.NewBadge->ItemID = account().Club().BadgeID;
    // The backend gone: the save fails, the account keeps the backend's name.
    type(m, kStadiumName, "New Quay Park");
    session.backend.reset();
    toasts.clear();
    click(root(m), "Modal_Template/Content/ConfirmButton");
    ASSERT_TRUE(pump([&] { return !errors.empty(); }));
    EXPECT_EQ(account().Stadium().Name, "The Quay");
    EXPECT_TRUE(Find(shell().ModalPanel.get(), "EditClubModal")) << "the modal stays open";
    // The next save finds the change again rather than "no changes".
    click(root(m), "Modal_Template/Content/ConfirmButton");
    EXPECT_TRUE(std::find(toasts.begin(), toasts.end(), Translation::GetText("gvx-no-club-changes")) == toasts.end());
}

// The objectives tab's claim by a tap: the backend pays it and the row shows
// it claimed; the same claim from a stale row is refused and the row keeps
// its claim button with the backend's reason.
TEST_F(BackendProfileScene, AnObjectiveClaimedByATapIsPaidByTheBackendOnce) {
    editStoredRecord(*session.backend, session.uid, [](json& r) {
        r["Userdata"]["ObjcetivesDaily"] = json::array({{{"ID", 4}, {"Category", 0}, {"Name", "gvx-goals-this-match"},
                                                         {"Description", "gvx-total-number"}, {"complete", true},
                                                         {"claimed", false}, {"Value", {1, nullptr, nullptr}},
                                                         {"Reward", {{"itemID", 1}, {"premiumCurrencyAmount", 25}}}}});
    });
    session.load();
    const auto credits = stored()["Credits"].get<std::int64_t>();
    EditClubModal* m = open();
    ASSERT_TRUE(m);
    click(root(m), "Modal_Template/Tabs/ObjAward");
    GameObject* row = Find(root(m), "Modal_Template/Objectives/ObjectiveScrollView/Viewport/OptionsPanel/Objective0");
    ASSERT_TRUE(row && row->activeInHierarchy());
    ASSERT_TRUE(Find(row, "x_Button_Primary")->activeSelf());
    click(row, "x_Button_Primary");
    ASSERT_TRUE(pump([&] { return Find(row, "ClaimedIcon")->activeSelf(); }));
    EXPECT_FALSE(Find(row, "x_Button_Primary")->activeSelf());
    EXPECT_EQ(stored()["Credits"].get<std::int64_t>(), credits + 25);
    EXPECT_EQ(account().PremiumCurrency(), credits + 25);
    EXPECT_TRUE(stored()["ObjcetivesDaily"][0]["claimed"].get<bool>());

    // A stale row claims again: refused, nothing paid, the row not claimed.
    auto* tab = Find(root(m), "Modal_Template/Objectives")->GetComponent<ObjectiveTab>();
    ASSERT_TRUE(tab);
    Objective stale = account().DailyObjectives().at(0);
    stale.claimed = false;
    tab->DrawObjectiveRow(0, stale);
    ASSERT_TRUE(Find(row, "x_Button_Primary")->activeSelf());
    click(row, "x_Button_Primary");
    ASSERT_TRUE(pump([&] { return !tab->ClaimReason(0).empty(); }));
    EXPECT_EQ(tab->ClaimReason(0), "this objective's reward has been claimed already");
    EXPECT_EQ(stored()["Credits"].get<std::int64_t>(), credits + 25);
}

// A claimed pack reward is opened at once: the profile modal closes, the
// backend opens the pack the claim put on the account (its players the
// account's), and the result goes to the game's pack opening under the
// pack's key. The pack is opened once: the account holds it no more.
TEST_F(BackendProfileScene, AClaimedPackRewardIsOpenedByTheBackendAndGoesToThePackOpening) {
    editStoredRecord(*session.backend, session.uid, [](json& r) {
        r["Userdata"]["ObjcetivesDaily"] = json::array({{{"ID", 6}, {"Category", 0}, {"Name", "gvx-goals-this-match"},
                                                         {"Description", "gvx-total-number"}, {"complete", true},
                                                         {"claimed", false}, {"Value", {1, nullptr, nullptr}},
                                                         {"Reward", {{"itemID", 2}, {"packID", "gold"}, {"packType", 3}}}}});
    });
    session.load();
    struct Opening {
        json pack;
        std::string key;
    };
    std::vector<Opening> openings;
    AppControllerServices::LoadPackOpeningScene = [&openings](const json& pack, const std::string& key) {
        openings.push_back({pack, key});
    };
    const std::size_t squadBefore = stored()["GVX_Players"].size();
    EditClubModal* m = open();
    ASSERT_TRUE(m);
    click(root(m), "Modal_Template/Tabs/ObjAward");
    GameObject* row = Find(root(m), "Modal_Template/Objectives/ObjectiveScrollView/Viewport/OptionsPanel/Objective0");
    ASSERT_TRUE(row && row->activeInHierarchy());
    click(row, "x_Button_Primary");
    ASSERT_TRUE(pump([&] {
        frame();
        return !openings.empty();
    }));
    AppControllerServices::LoadPackOpeningScene = [](const json&, const std::string&) {};
    frame();
    EXPECT_FALSE(modals().CheckModalActive(M::EditClub));
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].key, "Gold#SeasonPass#3");
    const json& given = openings[0].pack["updatedData"]["GVX_Players"];
    ASSERT_TRUE(given.is_object());
    EXPECT_FALSE(given.empty());
    const json data = stored();
    EXPECT_TRUE(data["ObjcetivesDaily"][0]["claimed"].get<bool>());
    EXPECT_FALSE(data["GVX_Packs"].contains("Gold#SeasonPass#3")) << data["GVX_Packs"].dump();
    const auto held = account().Packs();
    EXPECT_EQ(held.contains("Gold#SeasonPass#3") ? held.at("Gold#SeasonPass#3") : 0, 0) << "none left to open again";
    EXPECT_EQ(data["GVX_Players"].size(), squadBefore + given.size());
    for (const auto& [id, card] : given.items()) {
        EXPECT_TRUE(data["GVX_Players"].contains(id)) << id;
        EXPECT_TRUE(account().HasPlayer(std::stoi(id))) << id;
    }
}

// A pack reward the account does not hold opens nothing (the profile modal
// still closes).
TEST_F(BackendProfileScene, APackRewardTheAccountDoesNotHoldOpensNothing) {
    EditClubModal* m = open();
    ASSERT_TRUE(m);
    int openings = 0;
    AppControllerServices::LoadPackOpeningScene = [&openings](const json&, const std::string&) { ++openings; };
    auto reward = std::make_shared<PackReward>();
    reward->itemID = 2;
    reward->packID = "silver";
    reward->packType = 1;
    ObjectiveTab::OpenPack(reward);
    frame();
    frame();
    EXPECT_FALSE(modals().CheckModalActive(M::EditClub));
    EXPECT_EQ(openings, 0);
    AppControllerServices::LoadPackOpeningScene = [](const json&, const std::string&) {};
}
