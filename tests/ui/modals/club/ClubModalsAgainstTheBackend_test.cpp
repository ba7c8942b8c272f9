// The club modals as a user drives them, against the real backend process:
// the app controller runs its start-up chain on a new club, the menu shell
// opens the modals from their shipped layouts, a tap on a button sends the
// request, and the account the backend then stores is read back.
#include "app/backend/BackendClientFixture.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/GetInitialPlayerData.h"
#include "app/backend/requests/SeasonalDraftRetrievePlayerData.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/core/MainSceneLaunchFlowController.h"
#include "app/data/StaticData.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/RealFrames.h"
#include "support/FreshPreferences.h"
#include "support/FreshStaticData.h"
#include "support/StoredRecord.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/modals/club/DraftModals.h"
#include "ui/modals/club/StadiumUpgradeOpts.h"
#include "ui/modals/club/TrainingModals.h"
#include "ui/modals/club/PlayerProfileModal.h"
#include "ui/shell/MenuShell.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIController.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

using namespace GVX;
using nlohmann::json;

namespace {

using testsupport::RunFramesUntil;

// Accepts a null root and returns null for a path that does not exist, so lookups can be chained
// and checked once at the end.
GameObject* find(GameObject* root, const std::string& path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Runs the client inside the test against a backend process. A test emits a modal's options, lets
// a frame build it, taps a button, runs frames until the request has ended, and compares the
// account the client holds with a fresh read from the backend. The order in SetUp matters: the
// club and its line-up must be stored before the start-up chain loads them.
class ClubModalsAgainstTheBackend : public BackendClientTest {
protected:
    void SetUp() override {
        // Preferences outlive a single test, so they are cleared before anything reads them.
        ResetPreferencesAndLanguage();
        BackendClientTest::SetUp();
        loadCustomerRecord();
        createClub();
        saveFirstTeam();
        FrameLoop::Instance().Reset();
        GVXController::GameLoaded = false;
        // Start-up calls this hook; an empty one keeps the launch flow from acting on the new club
        // while the test is setting up.
        MainSceneLaunchFlowController::OnCheckLaunchFlow = [](MainSceneLaunchFlowController&) {};
        Translation::LoadTranslationFromFile();
        UIController::ResetStatics();
        ModalController::DeepLinkModal = UIConstants::Modal::Generic;
        ShellServices::Reset();
        ui::Canvas::SetScreenSize({1280, 720});
        ui::Canvas::SetSortingLayers({"Default", "Modal"});
        // The customer record was first loaded before the club was created. Dropping it and
        // loading again gives the client the club and the saved line-up.
        CustomerDataController::Instance().CustomerDataHolder.reset();
        loadCustomerRecord();
        controller = GameObject::Create("AppController")->AddComponent<GVXController>();
        controller->Internet.pingAddress = internet.pingAddress;
        // The chain is asynchronous and advances as frames run, so it is driven by the wait below.
        // Ending and succeeding are asserted separately, which lets a failure print the chain's
        // own error.
        AsyncOperation task = controller->LoadGameData();
        ASSERT_TRUE(RunFramesUntil([&] { return task.isDone(); })) << "the start-up chain did not end";
        ASSERT_TRUE(task.succeeded()) << task.error();
        // The owned players' records, asked for without being awaited.
        ASSERT_TRUE(RunFramesUntil([] {
            // Every owned id needs its static record, because the helpers and modals look players
            // up there. Waiting for the requests in flight as well keeps a late answer from
            // landing in the middle of a test.
            for (const auto& [id, player] : GVXController::GVXaccount.Players())
                if (!StaticData::PlayerDataDict.count(id)) return false;
            return AjaxRequest::InFlight() == 0;
        })) << "the owned players' records";
        // Added after start-up, so the list holds failures from the test's own requests.
        controller->Events.AddListener(this, &ClubModalsAgainstTheBackend::onFailure);
        // The shell comes last, when the account and the static data it shows are loaded. One
        // frame then lets it settle before the first modal opens.
        ASSERT_TRUE(MenuShell::Create());
        FrameLoop::Instance().RunFrame();
    }
    // Runs even when an assertion ended SetUp early, hence the check for a controller that was
    // never created.
    void TearDown() override {
        if (controller) controller->Events.RemoveListener(this, &ClubModalsAgainstTheBackend::onFailure);
        MenuShell::UninstallHooks();
        UIController::ResetStatics();
        MainSceneLaunchFlowController::OnCheckLaunchFlow = [](MainSceneLaunchFlowController&) {};
        AppControllerServices::Reset();
        // Tests install toast hooks that capture local vectors by reference. Those vectors are
        // gone by now, so the hook is replaced before any later code can show a toast.
        ServerCallServices::ShowToast = [](const std::string&) {};
        FrameLoop::Instance().Reset();
        BackendClientTest::TearDown();
        ResetStaticData();
    }

    // A new club stores no line-up until its manager saves one: its first
    // eleven cards, the bench left empty.
    void saveFirstTeam() {
        // The line-up has sixteen places: the first eleven field cards and five for the bench,
        // where -1 means empty. The squad's keys are strings and are walked in string order, so
        // "10" comes before "2"; which eleven are picked follows from that.
        json lineUp = json::array();
        const json squad = stored()["GVX_Players"];
        for (const auto& [key, card] : squad.items())
            if (lineUp.size() < 11) lineUp.push_back(std::stoi(key));
        while (lineUp.size() < 16) lineUp.push_back(-1);
        const json tactics = {{"lineUp", lineUp}, {"inst", {{"formationid", 1}}}};
        // The profile travels as a string that itself contains JSON, so the tactics are dumped
        // first and then placed in the request.
        const json saved = postAsUser("SaveUserGVX", {{"userprofile", json{{"GVX_Tactics", tactics}}.dump()}});
        ASSERT_TRUE(saved.value("success", false)) << saved.dump();
    }

    // Keeps the message and lets the test go on. The waits watch this list so that a refused
    // request ends them early instead of running into the time limit.
    void onFailure(const ServerFailModalOpts& e) { failures.push_back(e.FailMessage); }

    EventManager& appBus() { return controller->Events; }
    // Returns null when the modal is not open; callers assert on it before they tap.
    GameObject* modal(const char* name) { return find(UIController::Instance->ModalPanel.get(), name); }
    // Checks that the button is visible along with all its parents, since invoking a hidden one
    // would pass where a user could not tap. A failed assertion leaves this helper but not the
    // calling test.
    void tap(GameObject* root, const std::string& path) {
        GameObject* button = find(root, path);
        ASSERT_TRUE(button && button->activeInHierarchy()) << path;
        button->GetComponent<ui::Button>()->onClick.Invoke();
        FrameLoop::Instance().RunFrame();
    }
    // The account as the backend stores it.
    json stored() { return postAsUser("RetrieveUserData", json::object())["Userdata"]; }
    // Owned cards of outfield footballers, by the static records the chain loaded.
    std::vector<Player> outfield() {
        std::vector<Player> found;
        for (const auto& [id, player] : GVXController::GVXaccount.Players()) {
            // Position 1 is the goalkeeper. A card without a static record is left out too,
            // because its position is unknown.
            const auto record = StaticData::PlayerDataDict.find(id);
            if (record != StaticData::PlayerDataDict.end() && record->second.Position != 1) found.push_back(player);
        }
        return found;
    }
    // The stored record changed behind the client's back, and loaded again.
    void editAndReload(const std::function<void(json&)>& change) {
        editStoredRecord(*backend, uid, change);
        CustomerDataController::Instance().CustomerDataHolder.reset();
        loadCustomerRecord();
    }
    // Waits for a request to end: with the client's account changed as
    // landed() tells, or with the failure modal.
    bool settle(const std::function<bool()>& landed) {
        const bool ended = RunFramesUntil([&] { return landed() || !failures.empty(); });
        return ended && RunFramesUntil([] { return AjaxRequest::InFlight() == 0; });
    }
    static std::vector<std::int32_t> lineUpOf(const json& data) {
        return data["GVX_Tactics"]["lineUp"].get<std::vector<std::int32_t>>();
    }

    // Null until SetUp creates it; TearDown relies on that.
    GVXController* controller = nullptr;
    std::vector<std::string> failures;
};

}  // namespace

TEST_F(ClubModalsAgainstTheBackend, AReleaseFromTheProfileLeavesTheSquadAndTheLineUpWhereTheBackendStoresThem) {
    const json before = stored();
    const std::vector<std::int32_t> lineUp = lineUpOf(before);
    // An outfield footballer of the first team, so that both places lose him.
    std::optional<Player> chosen;
    // The loop does not stop at the first match, so the last fitting player is taken. Any of them
    // would do.
    for (const Player& p : outfield())
        if (std::find(lineUp.begin(), lineUp.end(), p.PlayerID) != lineUp.end()) chosen = p;
    ASSERT_TRUE(chosen) << "a new club fields outfield players";
    const std::string id = std::to_string(chosen->PlayerID);
    // Taken before the release as the client's own figure, for the comparison at the end.
    const std::int64_t value = GVXController::GVXaccount.Club_Value();

    appBus().Emit(PlayerProfileModalOpts(*chosen, false));
    FrameLoop::Instance().RunFrame();
    GameObject* profile = modal("PlayerProfileModal");
    ASSERT_TRUE(profile);
    // The profile has its own rule for who may be released. Asserting it first separates a rule
    // that forbids the sale from a button that does not work.
    ASSERT_TRUE(profile->GetComponent<PlayerProfileModal>()->CanReleasePlayer());
    // The first tap sends nothing yet; it opens the confirmation, and the second tap there starts
    // the request.
    tap(profile, "Modal_Template/Content/PlayerInfoContainer/ReleasePlayerBtn");
    GameObject* confirm = modal("GenericModal");
    ASSERT_TRUE(confirm);
    tap(confirm, "Modal_Template/Buttons/ConfirmButton");
    // Also ends on a failure, so that a refusal is reported with its message by the next line and
    // not as a wait that ran out.
    ASSERT_TRUE(RunFramesUntil([&] { return !GVXController::GVXaccount.Players().count(chosen->PlayerID) || !failures.empty(); }));
    ASSERT_TRUE(failures.empty()) << failures.front();
    // The profile saves the line-up without him; wait for that too.
    ASSERT_TRUE(RunFramesUntil([] { return AjaxRequest::InFlight() == 0; }));

    const json after = stored();
    // The stored squad is keyed by the id as text, while the line-up holds numbers; that is why
    // both forms of the id are used.
    EXPECT_FALSE(after["GVX_Players"].contains(id));
    EXPECT_EQ(after["GVX_Players"].size(), before["GVX_Players"].size() - 1);
    const auto stillIn = lineUpOf(after);
    EXPECT_EQ(std::count(stillIn.begin(), stillIn.end(), chosen->PlayerID), 0) << "the stored line-up lost him too";
    EXPECT_GT(after["Club_Value"].get<std::int64_t>(), before["Club_Value"].get<std::int64_t>()) << "the release paid";
    // Checks that the client took over the backend's amount, which a merely increased value on
    // both sides would not prove.
    EXPECT_EQ(GVXController::GVXaccount.Club_Value(), after["Club_Value"].get<std::int64_t>()) << "the client shows the backend's";
    EXPECT_GT(GVXController::GVXaccount.Club_Value(), value);
}

TEST_F(ClubModalsAgainstTheBackend, AReleaseTheBackendRefusesLeavesTheStoredAccountAsItWas) {
    // Forged past the profile's own rule: a card the user does not own, and
    // (with the squad cut to sixteen on the backend) one that would break it.
    const json before = stored();
    // Counts up from 1 to the first id the squad does not contain, so the card is foreign whatever
    // squad the new club was given.
    std::int32_t stranger = 1;
    while (before["GVX_Players"].contains(std::to_string(stranger))) ++stranger;
    Player notOwned;
    notOwned.PlayerID = stranger;
    notOwned.PlayerDataID = stranger;

    std::vector<std::string> toasts;
    // A refusal can come as a toast from the client or as a failure from the backend. Recording
    // them apart shows which side refused.
    ServerCallServices::ShowToast = [&](const std::string& t) { toasts.push_back(t); };
    struct Case {
        const char* what;
        Player player;
    };
    const std::vector<Player> mine = outfield();
    ASSERT_FALSE(mine.empty());
    for (const Case& c : {Case{"a card not owned", notOwned}, Case{"an owned card", mine.front()}}) {
        if (std::string(c.what) == "an owned card") {
            // Down to sixteen cards and the keepers on the backend's record.
            const json& all = before["GVX_Players"];
            const std::string released = std::to_string(c.player.PlayerID);
            // The card to be released goes in first, so it is sure to be among the sixteen. The
            // keepers' pass follows, and outfield cards fill the rest: with two keepers that makes
            // 1 + 2 + 13.
            json squad = {{released, all[released]}};
            for (bool keepers : {true, false})
                for (const auto& [key, card] : all.items()) {
                    const auto record = StaticData::PlayerDataDict.find(std::stoi(key));
                    const bool keeper = record != StaticData::PlayerDataDict.end() && record->second.Position == 1;
                    // When the released card comes round again it overwrites its own entry, so the
                    // size does not grow and it is not counted twice.
                    if (keeper == keepers && squad.size() < 16) squad[key] = card;
                }
            ASSERT_EQ(squad.size(), 16u);
            // Changes the backend alone. The client still holds the full squad, so its own check
            // lets the sale through and the backend has to refuse it.
            editStoredRecord(*backend, uid, [&](json& r) { r["Userdata"]["GVX_Players"] = squad; });
        }
        // Read after the squad was cut, so that the cut itself does not count as a change made by
        // the release.
        const json reference = stored();
        failures.clear();
        toasts.clear();
        appBus().Emit(ReleasePlayerOpts(c.player, false));
        FrameLoop::Instance().RunFrame();
        GameObject* confirm = modal("GenericModal");
        ASSERT_TRUE(confirm) << c.what;
        tap(confirm, "Modal_Template/Buttons/ConfirmButton");
        // The client refuses a card it does not hold before sending; the
        // backend refuses the sale that breaks the squad.
        ASSERT_TRUE(RunFramesUntil([&] { return !failures.empty() || !toasts.empty(); })) << c.what << ": the refusal is shown";
        if (std::string(c.what) == "a card not owned") {
            EXPECT_TRUE(failures.empty());
            EXPECT_NE(toasts.front().find("not owned"), std::string::npos) << toasts.front();
        } else {
            ASSERT_FALSE(failures.empty());
            // Looks for the squad limit in the message, so that a failure for some unrelated
            // reason does not pass as this refusal.
            EXPECT_NE(failures.front().find("16"), std::string::npos) << failures.front();
        }
        ASSERT_TRUE(RunFramesUntil([] { return AjaxRequest::InFlight() == 0; }));
        EXPECT_EQ(stored(), reference) << c.what;
        // The next round finds its confirmation by the same name, so the old one must be gone
        // before then.
        ModalController::Instance->CloseAllModal();
        FrameLoop::Instance().RunFrame();
    }
}

TEST_F(ClubModalsAgainstTheBackend, ADraftConfirmedInItsModalIsPaidWithDraftPointsAndNotBeyondThem) {
    // The offers as the draft screen fetches them, their records registered.
    json offers;
    // The answer arrives in the callback while frames run. Until then offers stays null, which is
    // what the wait tests.
    controller->ServerCallController->RequestServerCall(
        std::make_shared<SeasonalDraftRetrievePlayerData>([&](const std::any& r) { offers = std::any_cast<json>(r); }));
    ASSERT_TRUE(RunFramesUntil([&] { return !offers.is_null(); }));
    const json before = stored();
    std::vector<std::int32_t> offered;
    // Offers the club already owns are skipped. Otherwise finding the card in the squad afterwards
    // would not show that the draft added it.
    for (const auto& [id, record] : offers.items())
        if (!before["GVX_Players"].contains(id)) offered.push_back(std::stoi(id));
    // Two are needed: one to draft with enough points and another, still not owned, for the
    // refusal.
    ASSERT_GE(offered.size(), 2u);
    // Uses at(), which throws if the offer's record was not registered, so the modal is never
    // opened with a made-up player.
    const auto draft = [](std::int32_t id) { return DraftList{{StaticData::PlayerDataDict.at(id), 2}}; };
    const auto confirmDraftOf = [&](std::int32_t id) {
        failures.clear();
        appBus().Emit(ConfirmDraftSelectionModalOpts(draft(id), false));
        FrameLoop::Instance().RunFrame();
        GameObject* confirm = modal("ConfirmDraftSelectionModal");
        ASSERT_TRUE(confirm);
        tap(confirm, "Modal_Template/Buttons/ConfirmButton");
    };

    confirmDraftOf(offered[0]);
    ASSERT_TRUE(settle([&] { return GVXController::GVXaccount.Players().count(offered[0]) > 0; }));
    ASSERT_TRUE(failures.empty()) << failures.front();
    const json after = stored();
    EXPECT_TRUE(after["GVX_Players"].contains(std::to_string(offered[0])));
    EXPECT_LT(after["Club_Value"].get<std::int64_t>(), before["Club_Value"].get<std::int64_t>()) << "paid in draft points";
    EXPECT_EQ(GVXController::GVXaccount.Club_Value(), after["Club_Value"].get<std::int64_t>());

    // Too few points: the backend refuses, and the account stays as stored
    // (a refused draft ends without a callback on the client).
    editAndReload([](json& r) { r["Userdata"]["Club_Value"] = 99; });
    const json poor = stored();
    ModalController::Instance->CloseAllModal();
    FrameLoop::Instance().RunFrame();
    confirmDraftOf(offered[1]);
    const std::string purchase = "/SeasonalDraftPurchasePlayers";
    // Neither the account nor the failures list changes here, so settle() would have nothing to
    // wait for. The wait looks at the backend's last purchase instead; checking for the second id
    // is needed because the first draft went to the same path.
    ASSERT_TRUE(RunFramesUntil([&] {
        const json sent = backend->lastRequest(purchase);
        return !sent.is_null() && sent["body"].get<std::string>().find(std::to_string(offered[1])) != std::string::npos &&
               AjaxRequest::InFlight() == 0;
    })) << "the second draft was sent and answered";
    EXPECT_EQ(stored(), poor);
    EXPECT_FALSE(GVXController::GVXaccount.Players().count(offered[1]));
}

TEST_F(ClubModalsAgainstTheBackend, AStadiumUpgradeConfirmedInItsModalsStartsAndFinishesEarlyAtTheBackendsPrices) {
    // Round starting sums make the prices readable from what is left: 3000 down to 500 is a price
    // of 2500 cash, and 100 credits down to 60 is a price of 40.
    editAndReload([](json& r) {
        r["Userdata"]["GVX_Cash"] = 3000;
        r["Userdata"]["Credits"] = 100;
    });
    appBus().Emit(StartStadiumUpgradeOpts(2));
    FrameLoop::Instance().RunFrame();
    GameObject* start = modal("GenericModal");
    ASSERT_TRUE(start);
    tap(start, "Modal_Template/Buttons/x_Button_Cash");
    // Waits for any change from the known start and not for the expected 500, so a wrong price
    // shows up as a failed comparison and not as a wait that ran out.
    ASSERT_TRUE(settle([] { return GVXController::GVXaccount.GVXCash() != 3000; }));
    ASSERT_TRUE(failures.empty()) << failures.front();
    json data = stored();
    EXPECT_EQ(data["GVX_Cash"], 500) << "the backend's price of the second level";
    EXPECT_EQ(GVXController::GVXaccount.GVXCash(), 500);
    EXPECT_GT(data["GVX_Facility"]["BuildTime"].get<std::int64_t>(), 0) << data["GVX_Facility"].dump();

    // Both steps use a modal named GenericModal. Without closing the first, the next lookup could
    // find the old one.
    ModalController::Instance->CloseAllModal();
    FrameLoop::Instance().RunFrame();
    appBus().Emit(FinishStadiumUpgradeEarlyOpts(1, 2, 0));
    FrameLoop::Instance().RunFrame();
    GameObject* early = modal("GenericModal");
    ASSERT_TRUE(early);
    tap(early, "Modal_Template/Buttons/ConfirmButton");
    ASSERT_TRUE(settle([] { return GVXController::GVXaccount.PremiumCurrency() != 100; }));
    ASSERT_TRUE(failures.empty()) << failures.front();
    data = stored();
    EXPECT_EQ(data["GVX_Facility"]["Level"], 2);
    // An hour holds four quarter hours, and 4 times 10 credits is 40, so 60 are left.
    EXPECT_EQ(data["Credits"], 100 - 40) << "ten credits a started quarter hour of the hour left";
    EXPECT_EQ(GVXController::GVXaccount.PremiumCurrency(), data["Credits"].get<std::int64_t>());

    // The third level costs more cash than is left: refused, nothing changes.
    const json reference = stored();
    ModalController::Instance->CloseAllModal();
    FrameLoop::Instance().RunFrame();
    std::vector<std::string> toasts;
    ServerCallServices::ShowToast = [&](const std::string& t) { toasts.push_back(t); };
    failures.clear();
    appBus().Emit(StartStadiumUpgradeOpts(3));
    FrameLoop::Instance().RunFrame();
    tap(modal("GenericModal"), "Modal_Template/Buttons/x_Button_Cash");
    // Accepts a toast or a failure, because the test does not care which side refuses, just that
    // the user is told.
    ASSERT_TRUE(RunFramesUntil([&] { return !failures.empty() || !toasts.empty(); })) << "the refusal is shown";
    ASSERT_TRUE(RunFramesUntil([] { return AjaxRequest::InFlight() == 0; }));
    EXPECT_EQ(stored(), reference);
}

TEST_F(ClubModalsAgainstTheBackend, ADrillChosenInItsModalStartsOnTheBackendAndATakenSlotIsRefused) {
    const std::vector<Player> mine = outfield();
    ASSERT_GE(mine.size(), 2u);
    // Opens the drill list for a player and taps the first drill. Clearing the failures first
    // keeps an earlier refusal from ending the next wait.
    const auto startDrill = [&](std::int32_t player) {
        failures.clear();
        appBus().Emit(TrainingDrillsSelectionModalOpts(player, 0));
        FrameLoop::Instance().RunFrame();
        GameObject* drills = modal("TrainingDrillsSelectionModal");
        ASSERT_TRUE(drills);
        tap(drills, "Modal_Template/Content/DrillContainer/Drill1/DrillInfoContainer/x_Button_Primary");
    };
    startDrill(mine[0].PlayerID);
    // An empty slot may have no PlayerID, so -1 is used for it and cannot match an owned card. The
    // wait ends when the client's own slot names the player.
    ASSERT_TRUE(settle([&] { return GVXController::GVXaccount.Training().TrainingSlots.at(0).value("PlayerID", -1) == mine[0].PlayerID; }));
    ASSERT_TRUE(failures.empty()) << failures.front();
    const json slot = stored()["GVX_Training"]["TrainingSlots"][0];
    EXPECT_EQ(slot["PlayerID"], mine[0].PlayerID);
    EXPECT_EQ(slot["DrillState"], 1);
    EXPECT_GT(slot["DrillCompleteTime"].get<std::int64_t>(), 0) << "the backend's clock sets the end";

    // The one slot is taken: the backend refuses a second drill in it.
    const json reference = stored();
    ModalController::Instance->CloseAllModal();
    FrameLoop::Instance().RunFrame();
    startDrill(mine[1].PlayerID);
    // The condition is never true, so this wait can end early through a failure alone. The part
    // after the "or" accepts a failure that was shown even if other requests took too long to
    // finish.
    ASSERT_TRUE(settle([] { return false; }) || !failures.empty());
    ASSERT_FALSE(failures.empty()) << "the refusal is shown";
    EXPECT_EQ(stored(), reference);
}

TEST_F(ClubModalsAgainstTheBackend, ASaleToTheSquadCapSellsABatchOfOneCardTypeOnTheBackend) {
    // Six more silver cards, of footballers the club does not hold, so that
    // a batch of five leaves more than sixteen; their records as the start
    // asks for them.
    const json squad = stored()["GVX_Players"];
    std::vector<int> added;
    // Takes the first six ids between 1 and 400 that the club does not hold. A squad of N then
    // grows to N + 6, and selling five leaves N + 1.
    for (int id = 1; id <= 400 && added.size() < 6; ++id)
        if (!squad.contains(std::to_string(id))) added.push_back(id);
    editAndReload([&](json& r) {
        // Card type 0 is silver. The key and PlayerID must agree, while PlayerDataID is a separate
        // number: card 7 gets 5007.
        for (int id : added)
            r["Userdata"]["GVX_Players"][std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", 5000 + id}, {"CardType", 0}};
    });
    // The records fetched at start-up cover the squad of that time. The added cards came later, so
    // the request is sent again and awaited.
    controller->ServerCallController->RequestServerCall(std::make_shared<GetInitialPlayerData>());
    ASSERT_TRUE(RunFramesUntil([&] {
        for (int id : added)
            if (!StaticData::PlayerDataDict.count(id)) return false;
        return AjaxRequest::InFlight() == 0;
    })) << "the added cards' records";

    const json before = stored();
    const auto silver = [](const json& players) {
        // A card without a type counts as -1, so it is not mistaken for silver.
        return std::count_if(players.begin(), players.end(), [](const json& card) { return card.value("CardType", -1) == 0; });
    };
    // Counted on the client after the reload, so it includes the six added cards and the wait
    // below can expect exactly five fewer.
    const std::size_t owned = GVXController::GVXaccount.Players().size();
    ModalController::Instance->ShowModal(UIConstants::Modal::SquadCapSell);
    FrameLoop::Instance().RunFrame();
    GameObject* cap = modal("SquadCapSellModal");
    ASSERT_TRUE(cap);
    tap(cap, "Modal_Template/Content/CustomSell/Viewport/OptionsPanel/CardBox/Buttons/Sell5");
    ASSERT_TRUE(settle([&] { return GVXController::GVXaccount.Players().size() == owned - 5; }));
    ASSERT_TRUE(failures.empty()) << failures.front();
    const json after = stored();
    EXPECT_EQ(after["GVX_Players"].size(), before["GVX_Players"].size() - 5);
    // The total shows that five cards went; this shows that all five were of the one type, and
    // that the sale did not mix in others.
    EXPECT_EQ(silver(after["GVX_Players"]), silver(before["GVX_Players"]) - 5) << "five of the silver cards";
    EXPECT_GT(after["Club_Value"].get<std::int64_t>(), before["Club_Value"].get<std::int64_t>()) << "the sale paid";
    EXPECT_EQ(GVXController::GVXaccount.Club_Value(), after["Club_Value"].get<std::int64_t>());
}

TEST_F(ClubModalsAgainstTheBackend, ATrainingUpgradeConfirmedInItsModalIsMadeOnceItsTimeHasComeOnTheBackend) {
    const json before = stored();
    // A record without the field counts as level 0, so the expected value after the upgrade is 1
    // in that case.
    const std::int64_t level = before.value("GVX_TrainingFacilityLevel", std::int64_t{0});
    ModalController::Instance->ShowModal(UIConstants::Modal::TrainingUpgrade);
    FrameLoop::Instance().RunFrame();
    GameObject* upgrade = modal("TrainingUpgradeModal");
    ASSERT_TRUE(upgrade);
    tap(upgrade, "Modal_Template/Buttons/ConfirmButton");
    // The wait watches the client's level, and the stored one is compared afterwards, so both
    // sides must have moved by exactly one.
    ASSERT_TRUE(settle([&] { return GVXController::GVXaccount.TrainingFacilityLevel() == level + 1; }));
    ASSERT_TRUE(failures.empty()) << failures.front();
    const json after = stored();
    EXPECT_EQ(after["GVX_TrainingFacilityLevel"], level + 1);
    EXPECT_GT(after["GVX_TrainingFacilityUpgradeTime"].get<std::int64_t>(), 0) << "the next one's time, by the backend's clock";

    // The next level's time has not come: refused (the client says so before
    // sending), and nothing changes.
    const json reference = stored();
    std::vector<std::string> toasts;
    ServerCallServices::ShowToast = [&](const std::string& t) { toasts.push_back(t); };
    failures.clear();
    // The modal is closed and opened again so that the second tap goes to one built for the new
    // level.
    ModalController::Instance->CloseAllModal();
    FrameLoop::Instance().RunFrame();
    ModalController::Instance->ShowModal(UIConstants::Modal::TrainingUpgrade);
    FrameLoop::Instance().RunFrame();
    tap(modal("TrainingUpgradeModal"), "Modal_Template/Buttons/ConfirmButton");
    ASSERT_TRUE(RunFramesUntil([&] { return !failures.empty() || !toasts.empty(); })) << "the refusal is shown";
    ASSERT_TRUE(RunFramesUntil([] { return AjaxRequest::InFlight() == 0; }));
    EXPECT_EQ(stored(), reference);
    // Checks the client separately, since a level raised there ahead of the refusal would not show
    // in the backend's record.
    EXPECT_EQ(GVXController::GVXaccount.TrainingFacilityLevel(), level + 1);
}
