// The start-up's modals on the menu shell: the pack's contents (best player
// first; only a first-time opening finishes the flow step, once), the
// tutorial holder (its pages, a page whose target is not on show skipped, and a
// forced press inside a target's frame pressing the target's own button;
// targets by path, modals first, framed where a scroll view shows them),
// and the modals shown before the shell (the failure modal's retry closes
// it first; the version panel's texts and store button).
#include "support/MenuShellScene.h"

#include "app/events/AppEvents.h"
#include "app/data/StaticData.h"
#include "app/launch/Tutorial.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/launch/LaunchScreenTypes.h"
#include "ui/launch/PackContentsModal.h"
#include "ui/launch/StartupModals.h"
#include "ui/launch/TutorialHolderModalUI.h"
#include "ui/launch/VersionControlModalUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GVX;
using M = UIConstants::Modal;

namespace {

struct LaunchModals : shelltest::MenuShellScene {
    int completions = 0;
    LaunchModals() {
        LaunchScreenTypes::Register();
        bus().AddListener(this, &LaunchModals::onCompleted);
    }
    ~LaunchModals() override {
        if (GVXController::Instance) bus().RemoveListener(this, &LaunchModals::onCompleted);
    }
    void onCompleted(const OnCompletedFlowStep&) { ++completions; }
    GameObject* modal(const std::string& name) { return Find(shell().ModalPanel.get(), name); }
    static std::string text(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go ? go->GetComponent<ui::Text>()->text : "<none>";
    }
    static void press(GameObject* root, const std::string& path) {
        Find(root, path)->GetComponent<ui::Button>()->onClick.Invoke();
    }
};

nlohmann::json record(int id, const char* forename, const char* surname, int rating) {
    return {{"PlayerID", id}, {"Forename", forename}, {"Surname", surname}, {"Rating", rating}};
}

}  // namespace

TEST_F(LaunchModals, ThePacksContentsShowTheBestPlayerFirstAndOnlyAFirstOpeningFinishesTheStepOnce) {
    struct Case {
        const char* name;
        nlohmann::json players;  // "newPlayerData" as an object by ID or as a list
        const char* packType;
        int completions;
    };
    const nlohmann::json byId = {{"7", record(7, "Ivan", "Grell", 61)},
                                 {"3", record(3, "Carlos", "Ibarra", 93)},
                                 {"12", record(12, "", "Ashford", 61)}};
    const nlohmann::json list = nlohmann::json::array({record(7, "Ivan", "Grell", 61), record(3, "Carlos", "Ibarra", 93),
                                                       record(12, "", "Ashford", 61)});
    const Case cases[] = {{"first pack, by ID", byId, "Initial", 1},
                          {"first pack, a list", list, "Initial", 1},
                          {"a shop pack", byId, "gold#3#Shop", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completions = 0;
        RewardPackContentsModalOpts opts({{"newPlayerData", c.players}}, c.packType, true);
        modals().ShowModal(M::RewardPackContents, &opts);
        frame();
        GameObject* m = modal("RewardPackContentsModal");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player0"), "93   Carlos Ibarra");
        // Equal ratings by ID; a player without a forename by his surname.
        EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player1"), "61   Ivan Grell");
        EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player2"), "61   Ashford");
        EXPECT_EQ(Find(m, "Modal_Template/Content/Players/Player3"), nullptr);
        // Continue, then the modal closed a second way: one completion at most.
        auto* contents = m->GetComponent<PackContentsModal>();
        press(m, "Modal_Template/Buttons/ContinueBtn");
        contents->CloseModalSafely();
        frame();
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(modals().CheckModalActive(M::RewardPackContents));
    }
}

// The new season's pack names its players by ID; their records are the
// static data's.
TEST_F(LaunchModals, ThePacksContentsOfPlayersGivenByIdReadTheStaticData) {
    PlayerData a, b;
    a.PlayerID = 901;
    a.Forename = "Femi";
    a.Surname = "Fairweather";
    a.Rating = 70;
    b.PlayerID = 902;
    b.Surname = "Brandt";
    b.Rating = 88;
    StaticData::AddPlayerData(std::vector<PlayerData>{a, b});
    RewardPackContentsModalOpts opts(nlohmann::json::object(), "Initial", true);
    opts.playerIds = {901, 902};
    modals().ShowModal(M::RewardPackContents, &opts);
    frame();
    GameObject* m = modal("RewardPackContentsModal");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(text(m, "Modal_Template/TopPanel/Text"), "OPENING YOUR FIRST PACK");
    EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player0"), "88   Brandt");
    EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player1"), "70   Femi Fairweather");
    press(m, "Modal_Template/Buttons/ContinueBtn");
    EXPECT_EQ(completions, 1);
}

TEST_F(LaunchModals, TheTutorialHolderPagesSkipsAMissingTargetAndAForcedPressPressesTheTarget) {
    // A target on the shell's screen canvas.
    GameObject* target = GameObject::Create("TestTarget", shell().GameCanvas->transform());
    auto* rt = target->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition({-500, 300});
    rt->SetSizeDelta({200, 100});
    target->AddComponent<ui::Image>();
    int pressed = 0;
    target->AddComponent<ui::Button>()->onClick.AddListener([&pressed] { ++pressed; });
    frame();

    using P = UIConstants::TutorialPosition;
    using I = TutorialStep::TutorialInteractionType;
    std::vector<TutorialStep> steps;
    steps.emplace_back("gvx-tut-landingscreen-rewardpacks", P::MiddleCentre, std::vector<std::string>{},
                       std::nullopt, I::NoInteraction, nullptr, true);
    // "NextButton" is a part of the holder itself, which is no target.
    steps.emplace_back("first", P::TopLeft, std::vector<std::string>{"NextButton"}, std::nullopt, I::NoInteraction,
                       nullptr, true);
    steps.emplace_back("second", P::BottomRight, std::vector<std::string>{"TestTarget"}, std::nullopt, I::ForcedPress,
                       nullptr, true);
    std::vector<std::string> errors;
    Debug::SetSink([&errors](Debug::Level level, std::string_view line) {
        if (level == Debug::Level::Error) errors.emplace_back(line);
    });
    TutorialModalOpts opts(steps, std::string("gvx-tutorial"), nullptr);
    modals().ShowModal(M::TutorialHolder, &opts);
    frame();
    GameObject* m = modal("TutorialHolderModal");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(text(m, "TutorialModalPopUp/Modal_Template/TopPanel/Text"), "Tutorial");
    EXPECT_EQ(text(m, "TutorialModalPopUp/Modal_Template/TopPanel/ScreenNumber"), "1/3");
    EXPECT_EQ(text(m, "TutorialModalPopUp/Modal_Template/BottomPanel/Content/Text"), "Packs you win in matches wait here until they open.");
    EXPECT_TRUE(Find(m, "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/NextButton")->activeSelf());
    press(m, "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/NextButton");
    frame();
    // Page 2's target is not on show: page 3 shows, with an error line.
    EXPECT_EQ(text(m, "TutorialModalPopUp/Modal_Template/TopPanel/ScreenNumber"), "3/3");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("\"NextButton\" is not on show"), std::string::npos) << errors.back();
    Debug::SetSink({});
    // The forced press: "next" hidden, the target framed where it stands.
    EXPECT_FALSE(Find(m, "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/NextButton")->activeSelf());
    // The frame follows the target's last layout (the window lays out as it draws).
    ui::Canvas::UpdateAllLayouts();
    frame();
    ui::Canvas::UpdateAllLayouts();
    GameObject* frameOver = Find(m, "Highlights")->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(frameOver->activeSelf());
    const ui::Rect framed = frameOver->GetComponent<ui::RectTransform>()->canvasRect();
    const ui::Rect real = rt->canvasRect();
    EXPECT_NEAR(framed.x, real.x, 1.0f);
    EXPECT_NEAR(framed.y, real.y, 1.0f);
    EXPECT_NEAR(framed.width, real.width, 1.0f);
    EXPECT_NEAR(framed.height, real.height, 1.0f);
    // The popup stands at the bottom-right anchor, the preset offsets in
    // from the corner (canvas units of 1920 x 1080, Y up).
    const ui::Rect popup = Find(m, "TutorialModalPopUp")->GetComponent<ui::RectTransform>()->canvasRect();
    EXPECT_NEAR(popup.x + popup.width / 2, 1920.0f - 470.0f, 1.0f);
    EXPECT_NEAR(popup.y + popup.height / 2, 240.0f, 1.0f);
    frameOver->GetComponent<ui::Button>()->onClick.Invoke();
    frame();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(modals().CheckModalActive(M::TutorialHolder));
}

// A page's target named by a path is the object whose own path ends in it,
// wherever its parents stand; a name found in an open modal wins over the
// same name on a screen; and a target inside a scroll view is framed where
// its viewport shows it.
TEST_F(LaunchModals, TheTutorialHolderFindsTargetsByPathModalsFirstAndFramesTheirPartOnShow) {
    const auto rect = [](GameObject* parent, const std::string& name, ui::Vec2 position, ui::Vec2 size) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return go;
    };
    // A view 400 wide on the screen canvas, its row from its middle to 1200 past its right edge.
    GameObject* view = rect(shell().GameCanvas.get(), "View", {0, 0}, {400, 200});
    view->AddComponent<ui::RectMask2D>();
    GameObject* locked = rect(view, "Locked", {0, 0}, {400, 200});
    GameObject* row = rect(locked, "RewardRowFree", {700, 0}, {1400, 100});
    // The same last name under another parent, and a twin on the screen.
    rect(shell().GameCanvas.get(), "RewardRowFree", {-700, -400}, {100, 100});
    GameObject* screenTwin = rect(shell().GameCanvas.get(), "Twin", {-700, 300}, {100, 100});
    EXPECT_EQ(TutorialHolderModalUI::FindTarget("Locked/RewardRowFree"), row);
    EXPECT_EQ(TutorialHolderModalUI::FindTarget("View/Locked/RewardRowFree"), row);
    EXPECT_EQ(TutorialHolderModalUI::FindTarget("Other/RewardRowFree"), nullptr);
    EXPECT_EQ(TutorialHolderModalUI::FindTarget("Twin"), screenTwin);

    using P = UIConstants::TutorialPosition;
    using I = TutorialStep::TutorialInteractionType;
    std::vector<TutorialStep> steps;
    steps.emplace_back("first", P::TopLeft, std::vector<std::string>{"Locked/RewardRowFree"}, std::nullopt,
                       I::NoInteraction, nullptr, true);
    TutorialModalOpts opts(steps, std::string("gvx-tutorial"), nullptr);
    modals().ShowModal(M::TutorialHolder, &opts);
    GameObject* modalTwin = rect(shell().ModalPanel.get(), "Twin", {700, 300}, {100, 100});
    EXPECT_EQ(TutorialHolderModalUI::FindTarget("Twin"), modalTwin);
    ui::Canvas::UpdateAllLayouts();
    frame();
    ui::Canvas::UpdateAllLayouts();
    GameObject* m = modal("TutorialHolderModal");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Find(m, "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/NextButton")->activeSelf());
    GameObject* frameOver = Find(m, "Highlights")->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(frameOver->activeSelf());
    const ui::Rect framed = frameOver->GetComponent<ui::RectTransform>()->canvasRect();
    const ui::Rect shown = ui::Rect::Intersect(row->GetComponent<ui::RectTransform>()->canvasRect(),
                                               view->GetComponent<ui::RectTransform>()->canvasRect());
    EXPECT_NEAR(framed.x, shown.x, 1.0f);
    EXPECT_NEAR(framed.width, 200.0f, 1.0f) << "the row's part inside the view";
    EXPECT_NEAR(framed.y, shown.y, 1.0f);
    EXPECT_NEAR(framed.height, shown.height, 1.0f);
}

// Opened by number alone it has no tutorial to show: it closes again, with
// an error line, rather than stand with buttons that do nothing.
TEST_F(LaunchModals, TheTutorialHolderOpenedWithoutATutorialClosesAgain) {
    std::vector<std::string> errors;
    Debug::SetSink([&errors](Debug::Level level, std::string_view line) {
        if (level == Debug::Level::Error) errors.emplace_back(line);
    });
    modals().ShowModal(M::TutorialHolder);
    frame();
    frame();
    Debug::SetSink({});
    EXPECT_FALSE(modals().CheckModalActive(M::TutorialHolder));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("without a tutorial"), std::string::npos) << errors[0];
}

TEST_F(LaunchModals, BeforeTheShellTheFailureModalsRetryClosesItFirstAndTheVersionPanelAsksForTheStore) {
    int retries = 0;
    bool openAtRetry = true;
    StartupModals::ShowFailure("The game server cannot be reached.", [&] {
        ++retries;
        openAtRetry = StartupModals::IsOpen("ServerFailModal");
    });
    frame();
    ASSERT_TRUE(StartupModals::IsOpen("ServerFailModal"));
    GameObject* canvas = GameObject::Find("StartupModals");
    ASSERT_NE(canvas, nullptr);
    GameObject* fail = Find(canvas, "ServerFailModal/ServerFailModal");
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(text(fail, "Modal_Template/Content/ContentText"), "The game server cannot be reached.");
    EXPECT_FALSE(Find(fail, "Modal_Template/TopPanel/CloseButton")->activeSelf());
    press(fail, "Modal_Template/Buttons/RetryBtn");
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(openAtRetry);
    frame();
    EXPECT_FALSE(StartupModals::IsOpen("ServerFailModal"));

    int asked = 0;
    VersionControlModalUI::OpenStorePage = [&asked] { ++asked; };
    StartupModals::ShowVersionPanel();
    frame();
    GameObject* panel = Find(canvas, "VersionControlModal/VersionControlModal");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "TopPanel/Text"), "Update required");
    EXPECT_EQ(text(panel, "Content/ContentText"), "This version of the game is no longer supported.");
    EXPECT_EQ(text(panel, "Buttons/Primary/ButtonText"), "Update");
    press(panel, "Buttons/Primary");
    EXPECT_EQ(asked, 1);
    VersionControlModalUI::OpenStorePage = nullptr;
}
