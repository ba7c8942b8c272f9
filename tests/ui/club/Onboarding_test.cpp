// The onboarding screens on the menu shell: the captain choice with its two
// fetched candidates as elite cards, the reminder naming both and the
// choice handed on; the club creation's colour and name steps, its name
// rules, the request's choice and consent, and a refused creation shown
// with the name step kept for another try. Drawn in a window and checked
// as pixels.
#include "support/ClubScreenScene.h"

#include "app/backend/requests/CreateClub.h"
#include "app/backend/requests/GetSpecificPlayerData.h"
#include "app/assets/ResourceController.h"
#include "app/core/AppControllerServices.h"
#include "app/events/OnboardingModelEvents.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/club/onboarding/ChooseCaptainTCScreen.h"
#include "ui/club/onboarding/ClubCreationScreen.h"
#include "ui/club/onboarding/SmallClubScreens.h"
#include "ui/modals/settings/DataConsent.h"
#include "ui/shell/Toast.h"
#include "ui/widgets/PlayerCardView.h"

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Hex;
using clubtest::Near;

namespace {

// The hook collects requests in calls and answers none, so a test plays the backend by invoking a
// collected request's callback itself. Until it does, the request counts as on its way, which is
// how the guard against a second submit is reached. Answered and refused requests keep their place
// in the list, so a retry shows as a higher count.
struct OnboardingScreenshot : clubtest::ClubScreenshot {
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    // The hook is set and the user's players are erased before Start, so a request made while the
    // shell comes up or the screen opens already lands in calls. The frames afterwards give the
    // new screen its first updates before a test looks at it.
    void Open(S screen) {
        ClubScreenHooks::Current().requestServerCall = [this](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
        user.erase("GVX_Players");
        Start();
        shell().ChangeScreen(screen);
        frames(3);
    }
    // An absent toast or text part reads as an empty string, so the comparison in the test fails
    // with both texts printed and no null pointer is followed.
    std::string toast() {
        GVX::Toast* t = shell().Toast();
        return t && t->messageText ? t->messageText->text : "";
    }
    // The service hooks are static and would outlive the fixture. Resetting them in the destructor
    // also covers a test that an ASSERT ended early.
    ~OnboardingScreenshot() override { AppControllerServices::Reset(); }
};

}  // namespace

// Runs the screen in the order a player meets it: the records arrive, a side is picked, the pick
// is changed, and confirm hands over the last one. Right is picked first and left last, so the
// final id 43493 also proves that a later pick replaces the earlier.
TEST_F(OnboardingScreenshot, TheCaptainCandidatesAreShownChosenAndHandedOn) {
    std::vector<std::string> reminders;
    std::vector<int> reminderTimes;
    // Delay and type are packed into one number so that a single comparison checks both: 64800
    // seconds, which is 18 hours, with type 401 gives 64800 * 1000 + 401 = 64800401. The packing
    // stays unambiguous as long as the type is below 1000.
    AppControllerServices::ScheduleNotification = [&](int seconds, const std::string&, const std::string& text, int type) {
        reminders.push_back(text);
        reminderTimes.push_back(seconds * 1000 + type);
    };
    // The player-model scene, as a program with a window has one: it is
    // loaded once the records are there, and hears the captain selection.
    SceneManager::RegisterScene(ResourceController::PlayerModelScene, [](Scene&) {});
    // The notification hook and the scene have to be in place before the screen opens, since
    // opening it sets off the work that uses them.
    Open(S::ChooseCaptainTC);
    struct Modes {
        std::vector<PlayerModelSceneLoaded::ScreenModeModelType> seen;
        void On(const PlayerModelSceneLoaded& e) { seen.push_back(e.screenModeModelType); }
    } modes;
    GVXController::Instance->Events.AddListener(&modes, &Modes::On);
    frames(2);
    EXPECT_TRUE(modes.seen.empty()) << "no scene before the records";
    ASSERT_EQ(calls.size(), 1u);
    auto* fetch = dynamic_cast<GetSpecificPlayerData*>(calls[0].get());
    ASSERT_TRUE(fetch);
    // The order of the ids decides the sides: 43493 comes first and is the left candidate, 36211
    // the right one. The left title and the id handed on at the end both rest on this.
    EXPECT_EQ(fetch->PlayerIDs, (std::vector<std::int32_t>{43493, 36211}));
    std::vector<PlayerData> records(2);
    records[0].PlayerID = records[0].PlayerDataID = 43493;
    records[0].Forename = "Tomas";
    records[0].Surname = "Lindqvist";
    records[0].Rating = 82;
    records[1].PlayerID = records[1].PlayerDataID = 36211;
    records[1].Forename = "Ade";
    records[1].Surname = "Okafor";
    records[1].Rating = 84;
    // std::any gives its content back only as the exact type that was put in, so the answer has to
    // be wrapped as a std::vector<PlayerData>.
    fetch->UpdateUICallback(std::any(records));
    frames(2);
    EXPECT_EQ(modes.seen, (std::vector{PlayerModelSceneLoaded::ScreenModeModelType::CaptainSelection}));
    EXPECT_TRUE(SceneManager::GetSceneByName(ResourceController::PlayerModelScene));
    // The bus was given the address of a local object, so the listener is taken off again before
    // the test ends.
    GVXController::Instance->Events.RemoveListener(&modes, &Modes::On);
    auto* s = Screen(S::ChooseCaptainTC)->GetComponent<ChooseCaptainTCScreen>();
    ASSERT_TRUE(s->leftCaptainObj && s->rightCaptainObj);
    const render::Texture& f = Draw("captain-choice");
    EXPECT_EQ(Find(Screen(S::ChooseCaptainTC), "ChooseCaptain/Left/Title")->GetComponent<ui::Text>()->text,
              "Tomas Lindqvist");
    EXPECT_GT(Brightest(f, s->leftCaptainObj->gameObject()), 0.8f);
    EXPECT_GT(Brightest(f, s->rightCaptainObj->gameObject()), 0.8f);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0], "Who leads your club: T. Lindqvist or A. Okafor?") << "both names filled whole";
    EXPECT_EQ(reminderTimes[0], 64800 * 1000 + 401);
    // No choice yet: continue is hidden; the right side chosen twice counts once.
    GameObject* confirm = Find(Screen(S::ChooseCaptainTC), "ConfirmButton");
    EXPECT_FALSE(confirm->activeSelf());
    // The button is hidden and cannot be tapped, so the method is called directly to reach its own
    // check for a missing choice.
    s->ContinueToTutorial();
    EXPECT_EQ(toast(), "No captain selected");
    // The sides picked, as the onboarding models hear them on the app bus.
    struct Picks {
        std::vector<CaptainPlayerSelected::CaptainPosition> seen;
        void On(const CaptainPlayerSelected& e) { seen.push_back(e.position); }
    } picks;
    GVXController::Instance->Events.AddListener(&picks, &Picks::On);
    Tap(Find(Screen(S::ChooseCaptainTC), "ChooseCaptain/Right/ChooseButton"));
    Tap(Find(Screen(S::ChooseCaptainTC), "ChooseCaptain/Right/ChooseButton"));
    // The second tap on the side already chosen emits no event. Without that rule the list would
    // hold Right twice here.
    EXPECT_EQ(picks.seen.size(), 1u);
    Tap(Find(Screen(S::ChooseCaptainTC), "ChooseCaptain/Left/ChooseButton"));
    EXPECT_EQ(picks.seen, (std::vector{CaptainPlayerSelected::CaptainPosition::Right, CaptainPlayerSelected::CaptainPosition::Left}));
    GVXController::Instance->Events.RemoveListener(&picks, &Picks::On);
    const render::Texture& g = Draw("captain-chosen");
    EXPECT_TRUE(Near(Centre(g, Find(Screen(S::ChooseCaptainTC), "ChooseCaptain/Left/Picked")), Hex("#E8B923")));
    // The pointer was fetched while the button was still hidden. The same object is tapped now
    // that a side is chosen.
    Tap(confirm);
    EXPECT_EQ(GVXController::Instance->captainTempID, 43493);
    EXPECT_EQ(UIController::CurrentScreen, S::ClubCreation);
}

// The confirm button has two meanings here: on the colour step it only opens the name step, on the
// name step it checks the name and sends the request. The count of calls is therefore checked
// after each tap.
TEST_F(OnboardingScreenshot, TheClubIsMadeFromTheChosenColoursAndAValidName) {
    // Consent is given before the request is built and comes out as GDPRAccepted. The refused
    // creation below gives none and expects false.
    DataConsent::SetAnalytics(true);
    // What the onboarding model hears: the screen showing, then each scheme
    // chosen, the first one's at once.
    struct Heard {
        std::vector<std::string> seen;
        // Both handlers write into one list, so the comparison also fixes the order between the
        // two kinds of event: the mode first, then the badge and kit pair of the first scheme,
        // then the pair of the scheme tapped.
        void Mode(const PlayerModelSceneLoaded& e) {
            seen.push_back("mode " + std::to_string(static_cast<int>(e.screenModeModelType)));
        }
        void Kit(const UpdateModelAppearance& e) { seen.push_back(std::to_string(e.badgeID) + "/" + std::to_string(e.kitID)); }
    } heard;
    ClubScreenHooks::Current().requestServerCall = [this](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
    user.erase("GVX_Players");
    // The steps of Open are written out because the listeners must be added between Start and
    // ChangeScreen. Added after the screen had opened, they would miss the mode and the first
    // scheme, 3/15.
    Start();
    bus().AddListener(&heard, &Heard::Mode);
    bus().AddListener(&heard, &Heard::Kit);
    shell().ChangeScreen(S::ClubCreation);
    frames(3);
    GameObject* root = Screen(S::ClubCreation);
    auto* s = root->GetComponent<ClubCreationScreen>();
    const render::Texture& f = Draw("club-creation-colours");
    EXPECT_TRUE(Near(Centre(f, Find(root, "Content/3DModelPlaceholder/Badge")), Hex("#C0392B"))) << "the first scheme";
    EXPECT_TRUE(Find(root, "Content/3DModelPlaceholder/Kit")->activeSelf()) << "no model scene: the kit plate stands in";
    Tap(Find(root, "Content/CosmeticCreation/ColourSelector/ColourList/Viewport/Container/C2"));
    const render::Texture& g = Draw("club-creation-green");
    EXPECT_TRUE(Near(Centre(g, Find(root, "Content/3DModelPlaceholder/Badge")), Hex("#27AE60")));
    EXPECT_EQ(s->selectedBadgeID, 5);
    EXPECT_EQ(s->selectedKitID, 17);
    // Tapping C2 adds 5/17, the same badge and kit the screen holds as selected and later writes
    // to the account.
    EXPECT_EQ(heard.seen, (std::vector<std::string>{"mode 1", "3/15", "5/17"}));
    bus().RemoveListener(&heard, &Heard::Mode);
    bus().RemoveListener(&heard, &Heard::Kit);
    Tap(Find(root, "ConfirmButton"));
    EXPECT_TRUE(calls.empty()) << "the colour step only moves on";
    EXPECT_TRUE(Find(root, "Content/NameEntry")->activeSelf());
    auto* input = Find(root, "Content/NameEntry/ClubName")->GetComponent<ui::InputField>();
    // Each name is meant to meet one rule: FC has two characters where three are needed, and A B C
    // D is long enough but has three spaces. Harbour Town FC, with 15 characters and two single
    // spaces, passes afterwards, so two spaces are still allowed.
    struct Case {
        const char* name;
        const char* toast;
    } refused[] = {
        {"FC", "The Club Name must be 3 to 18 characters long."},
        {"My  Club", "A name cannot contain two spaces in a row."},
        {" My Club", "Club Name contains a space at the start/end"},
        {"A B C D", "Club Name contains too many spaces"},
    };
    for (const Case& c : refused) {
        // The flag is cleared by hand so that no case has to wait for the toast of the one before
        // to run out.
        shell().Toast()->toastShowing = false;
        input->SetText(c.name);
        Tap(Find(root, "ConfirmButton"));
        EXPECT_EQ(toast(), c.toast) << c.name;
        EXPECT_TRUE(calls.empty()) << c.name;
    }
    input->SetText("Harbour Town FC");
    frame();
    const render::Texture& h = Draw("club-creation-name");
    EXPECT_GT(Brightest(h, Find(root, "Content/NameEntry/ClubName/Text Area/Text")), 0.0f);
    Tap(Find(root, "ConfirmButton"));
    ASSERT_EQ(calls.size(), 1u);
    auto* create = dynamic_cast<CreateClub*>(calls[0].get());
    ASSERT_TRUE(create);
    EXPECT_FALSE(create->IsOver18) << "no age was asked";
    EXPECT_TRUE(create->GDPRAccepted) << "the user agreed in the data settings";
    // Nothing has answered the request yet, so the account already carries the new club while the
    // creation is on its way. The stadium takes the club's name as well.
    EXPECT_EQ(account().Club().Name, "Harbour Town FC");
    EXPECT_EQ(account().Club().BadgeID, 5);
    EXPECT_EQ(account().Club().Kit.HomeID, 17);
    EXPECT_EQ(account().Stadium().Name, "Harbour Town FC");
}

TEST_F(OnboardingScreenshot, ARefusedCreationIsShownAndMayBeTriedAgain) {
    Open(S::ClubCreation);
    GameObject* root = Screen(S::ClubCreation);
    Tap(Find(root, "ConfirmButton"));
    Find(root, "Content/NameEntry/ClubName")->GetComponent<ui::InputField>()->SetText("Harbour Town");
    Tap(Find(root, "ConfirmButton"));
    ASSERT_EQ(calls.size(), 1u);
    auto* create = dynamic_cast<CreateClub*>(calls[0].get());
    EXPECT_FALSE(create->GDPRAccepted) << "no consent given";
    // The first request is still unanswered, so this tap has to be ignored.
    Tap(Find(root, "ConfirmButton"));
    EXPECT_EQ(calls.size(), 1u) << "no second request while one is on its way";
    // The backend refused: no squad arrived, yet the completion runs.
    create->PostSerCallDel();
    frames(2);
    EXPECT_EQ(toast(), "Your club could not be created. Please try again.");
    EXPECT_TRUE(Find(root, "ConfirmButton")->GetComponent<ui::Button>()->interactable());
    EXPECT_TRUE(Find(root, "Content/NameEntry")->activeSelf());
    // The typed name and the name step were kept, so one tap is enough to send again. The refused
    // request stays in calls and the new one makes two.
    Tap(Find(root, "ConfirmButton"));
    EXPECT_EQ(calls.size(), 2u) << "tried again";
}

TEST_F(OnboardingScreenshot, TheMaintenanceScreenShowsTheReasonAndQuits) {
    int quits = 0;
    // The hook is static and refers to the local counter, so it is set back to null before the
    // test ends. The maintenance settings belong to a singleton and are emptied for the same
    // reason: a later test would still see them.
    MaintenanceModeScreen::QuitApplication = [&] { ++quits; };
    CustomerDataController::Instance().maintenance.Enabled = true;
    CustomerDataController::Instance().maintenance.Reason = "gvx-maintenance";
    Open(S::MaintenanceMode);
    const render::Texture& f = Draw("maintenance");
    GameObject* root = Screen(S::MaintenanceMode);
    EXPECT_TRUE(Find(root, "Container/ReasonText")->activeSelf());
    EXPECT_GT(Brightest(f, Find(root, "Container/ContentText")), 0.8f);
    EXPECT_FALSE(shell().TopBar->activeSelf());
    Tap(Find(root, "CloseButton"));
    EXPECT_EQ(quits, 1);
    MaintenanceModeScreen::QuitApplication = nullptr;
    CustomerDataController::Instance().maintenance = {};
}

TEST_F(OnboardingScreenshot, TheIntroductionCompletesItsStepOnce) {
    Open(S::TemporaryOnboarding);
    int steps = 0;
    // This listener is not taken off again, which is possible because it captures nothing and
    // refers to no local. The counter below holds a pointer to a local and is removed.
    bus().AddListener(EventDelegate<OnCompletedFlowStep>([](const OnCompletedFlowStep&) {}));
    struct Counter {
        int* n;
        void on(const OnCompletedFlowStep&) { ++*n; }
    } counter{&steps};
    bus().AddListener(&counter, &Counter::on);
    frames(2);
    Draw("temporary-onboarding");
    GameObject* confirm = Find(Screen(S::TemporaryOnboarding), "ChooseCaptain/ConfirmButton");
    EXPECT_EQ(Find(confirm, "ButtonText")->GetComponent<ui::Text>()->text, "CONFIRM");
    Tap(confirm);
    // The second tap finds the step already completed and must not emit the event again, or the
    // flow would be told of two steps.
    Tap(confirm);
    EXPECT_EQ(steps, 1);
    bus().RemoveListener(&counter, &Counter::on);
}
