#include "app/core/Translation.h"
#include "match/overlay/HighlightInfoDisplay.h"
#include "match/overlay/WaitingForNextHighlight.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "me/flow/engineStates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "support/OverlayScene.h"

#include <memory>

using namespace overlay;
using namespace overlaytest;
using ME::TeamID;
using S = ME::engineStates;

namespace {

// Builds the smallest animator the banner tests need: the FinishedShowing flag, which they set and
// read by name, and a Show state that the ShowDetails test looks up by name. The spelling of both
// must match what the banner uses.
std::shared_ptr<const AnimatorController> BannerController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters.push_back({"FinishedShowing", AnimatorParameterType::Bool});
    AnimatorLayer layer;
    layer.name = "Base";
    AnimatorState idle, show;
    idle.name = "Idle";
    show.name = "Show";
    layer.states = {idle, show};
    c->layers.push_back(layer);
    return c;
}

}  // namespace

// A banner with its texts, canvas group and animator wired by hand. The blank state only serves as
// the state argument of recorded score events, so it must live as long as the fixture.
struct HighlightBanner : OverlayScene {
    HighlightInfoDisplay* banner = nullptr;
    ME::cState blank;

    // The base scene comes first because Object and Text build into it. OtherDetails is put under
    // a Details object of its own, since that parent is what gets switched on and off. The closing
    // frame runs with all references set, before a test body touches the banner.
    void SetUp() override {
        OverlayScene::SetUp();
        stats::MatchEventManager::OnMatchStart();
        GameObject* go = Object("HighlightBanner");
        go->AddComponent<Animator>(BannerController());
        banner = go->AddComponent<HighlightInfoDisplay>();
        banner->canvasGroup = go->AddComponent<ui::CanvasGroup>();
        banner->playerName = Text("PlayerName", go->transform());
        banner->eventName = Text("EventName", go->transform());
        GameObject* details = Object("Details", go->transform());
        banner->otherDetails = Text("OtherDetails", details->transform());
        Frame();
    }
    // Undoes SetUp in reverse: the match's events go first, while the scene still exists.
    void TearDown() override {
        stats::MatchEventManager::ForceCleanup();
        OverlayScene::TearDown();
    }
    // A recorded goal of the player (counted in the match's counters too).
    void Goal(TeamID team, int player, float time) {
        auto e = std::make_shared<stats::ScoreEvent>(blank, false, false, team, player, TeamID::UNDEFINED, 0);
        // The constructor is not given the time, so it has to be set before the event is handed to
        // the manager.
        e->eventTime = time;
        stats::MatchEventManager::Instance().AddNewEvent(e, true);
        stats::MatchEventManager::Instance().EventWaitingRoom(1e6f, 0.0f);  // counted at once
    }
    // Looks at the Details parent and not at the text object, whose own active flag would stay
    // true when the parent is switched off.
    bool DetailsShown() const { return banner->otherDetails->transform()->parent()->gameObject()->activeSelf(); }
    // Expands a translated template the way the banner should. Both placeholders are supplied, so
    // it works whether a text uses the ordinal word or the figure: for 2 goals they become the
    // translation of "ordinal-name-2" and "2".
    std::string Template(const std::string& key, int goals) const {
        return Translation::TemplateReplace(Translation::GetText(key),
                                            {{"goals in match by player", Translation::GetText("ordinal-name-" + std::to_string(goals))},
                                             {"number of goals", std::to_string(goals)}});
    }
};

// One goal and three goals have fixed texts in a match, and other counts go through the template.
// A count of 0 is filled in as 1 but still uses the template, not the first-goal text. For a
// competition just 1, 5 and 10 of the counts tried give a line; 7 gives an empty one.
TEST_F(HighlightBanner, GoalTextsByCountAndOrdinalWords) {
    EXPECT_EQ(banner->GetGoalsText(1), Translation::GetText("highlight-firstgoal"));
    EXPECT_EQ(banner->GetGoalsText(3), Translation::GetText("hattrick") + "!");
    EXPECT_EQ(banner->GetGoalsText(2), Template("highlight-goalcount", 2));
    EXPECT_EQ(banner->GetGoalsText(0), Template("highlight-goalcount", 1));  // 0 reads as 1
    EXPECT_EQ(banner->GetCompetitionGoalText(1), Translation::GetText("highlight-firstseasongoal"));
    EXPECT_EQ(banner->GetCompetitionGoalText(5), Template("highlight-goalsthisseason", 5));
    EXPECT_EQ(banner->GetCompetitionGoalText(10), Template("highlight-goalsthisseason", 10));
    EXPECT_EQ(banner->GetCompetitionGoalText(7), "");
    // Number 30 still has an ordinal word, while 31 falls back to plain digits.
    EXPECT_EQ(banner->GetTranslatedGoalNumber(30), Translation::GetText("ordinal-name-30"));
    EXPECT_EQ(banner->GetTranslatedGoalNumber(31), "31");
    // The edge cases matter here: 11 takes "th" although it ends in 1, 0 has no postfix at all,
    // and a negative number falls back to "th".
    const std::pair<int, const char*> postfixes[] = {{0, ""}, {1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {-1, "th"}};
    for (const auto& [i, text] : postfixes) EXPECT_EQ(HighlightInfoDisplay::GetPostFix(i), text) << i;
    EXPECT_TRUE(HighlightInfoDisplay::ShouldDisplayHighlight(MatchEventType::Goal, 9, 0));
    EXPECT_FALSE(HighlightInfoDisplay::ShouldDisplayHighlight(MatchEventType::Shot, 9, 0));
}

// Goals are matched by side as well as shirt number. After the first three calls home number 9 has
// two goals, at 100 and 200, because the goal at 150 belongs to the away side's 9; counting by
// number alone would give three and the hat-trick text too early.
TEST_F(HighlightBanner, InAFriendlyTheLineCountsTheMatchsGoals) {
    context.Fixture()->SetCompetitionType(5);
    Goal(TeamID::HOME, 9, 100);
    Goal(TeamID::AWAY, 9, 150);  // the other side's number 9
    Goal(TeamID::HOME, 9, 200);
    banner->SetHighlightData(MatchEventType::Goal, 9, 0);
    EXPECT_EQ(banner->eventName->text, Translation::GetText("csum-goal") + "!");
    EXPECT_EQ(banner->otherDetails->text, Template("highlight-goalcount", 2));
    Goal(TeamID::HOME, 9, 300);
    // The count is taken afresh on each call, so the goal added at 300 changes the line from the
    // two-goal template to the hat-trick text.
    banner->SetHighlightData(MatchEventType::Goal, 9, 0);
    EXPECT_EQ(banner->otherDetails->text, Translation::GetText("hattrick") + "!");
    EXPECT_TRUE(DetailsShown());
}

// Walks one player through rising goal counts and checks that the details line appears just at the
// milestones. At 7 the line shown for 5 must be hidden again, and at 10 it must come back.
TEST_F(HighlightBanner, InALeagueMatchTheLineCountsTheSeasonsGoals) {
    // Without a line-up the season's earlier goals count 0: the match's goals decide.
    context.Fixture()->SetCompetitionType(2);
    struct Case {
        int goals;  // the player's goals in the match so far
        bool shown;
        std::string line;
    } cases[] = {
        {1, true, Translation::GetText("highlight-firstseasongoal")},
        {5, true, Template("highlight-goalsthisseason", 5)},
        {7, false, ""},
        {10, true, Template("highlight-goalsthisseason", 10)},
    };
    // Carries over between the cases, since recorded goals stay in the manager. The loop below
    // adds the missing ones: 1, then 4, then 2, then 3, at the distinct times 101 to 110.
    int scored = 0;
    for (const Case& c : cases) {
        while (scored < c.goals) Goal(TeamID::AWAY, 11, 100.0f + static_cast<float>(++scored));
        // Emptied first, so that a line left from the previous case cannot pass for a new one.
        banner->otherDetails->text = "";
        banner->SetHighlightData(MatchEventType::Goal, 11, 1);
        EXPECT_EQ(DetailsShown(), c.shown) << c.goals;
        // While the details are hidden the text has no defined content, so it is compared just for
        // the milestones.
        if (c.shown) {
            EXPECT_EQ(banner->otherDetails->text, c.line) << c.goals;
        }
    }
    // A highlight of another kind leaves the banner as it is.
    banner->eventName->text = "kept";
    banner->SetHighlightData(MatchEventType::Shot, 11, 1);
    EXPECT_EQ(banner->eventName->text, "kept");
}

// A negative time means the banner has not been filled. The first coroutine runs during a replay
// and must give up rather than wait: after the replay is switched off the time is still negative
// 0.3 s into the second attempt. Another 0.3 s brings that attempt to 0.6 s, past its half second,
// and the fields are filled.
TEST_F(HighlightBanner, ShowDetailsFillsTheBannerHalfASecondLaterUnlessAReplayRuns) {
    display->replay = true;
    banner->StartCoroutine(banner->ShowDetails(9, 0, 50.0f, 60.0f));
    Frames(1.0);
    EXPECT_LT(banner->time, 0.0f);
    display->replay = false;
    banner->StartCoroutine(banner->ShowDetails(9, 0, 50.0f, 60.0f));
    Frames(0.3);
    EXPECT_LT(banner->time, 0.0f);
    Frames(0.3);
    EXPECT_EQ(banner->time, 50.0f);
    EXPECT_EQ(banner->finishTime, 60.0f);
    EXPECT_TRUE(banner->hasEvent);
    EXPECT_EQ(banner->PlayerShown(), 9);
    EXPECT_EQ(banner->TeamShown(), 0);
    EXPECT_EQ(banner->playerName->text, stats::MatchEventManager::Instance().IndexToPlayerName(TeamID::HOME, 9));
    EXPECT_TRUE(banner->anim->GetCurrentAnimatorStateInfo(0).IsName("Show"));
}

// Follows one banner through the celebration, an open overview, the overview closing and the end
// of the match. The order matters, because the delayed finish depends on the overview having been
// open in the frame before.
TEST_F(HighlightBanner, GetsOutOfTheOverviewsWayAndFinishesAfterTheCelebration) {
    // Puts the banner into its showing state by hand, without the delay of ShowDetails.
    banner->time = 50.0f;
    banner->anim->SetBool("FinishedShowing", false);
    display->Show(S::GOAL_CELEBRATION, S::END_GOAL_CELEBRATION);
    Frame();
    EXPECT_EQ(banner->transform()->localScale().x, 1.0f);
    EXPECT_EQ(banner->canvasGroup->alpha, 1.0f);
    // Past the celebration with the overview open: shrunk, its alpha 1 - the overview's.
    display->Show(S::KICK_OFF_PREPARE, S::KICK_OFF);
    struct OpenOverview : StandInDisplay {
        bool OverviewOpen() const override { return true; }
        float OverviewAlpha() const override { return 0.75f; }
    };
    auto open = std::make_shared<OpenOverview>();
    // The new display is a separate object, so it needs the state that was set on the fixture's
    // display; otherwise the banner would see a different phase of the match.
    open->state = display->state;
    MatchOnDisplay::Install(open);
    Frame();
    EXPECT_EQ(banner->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(banner->canvasGroup->alpha, 0.25f);
    EXPECT_FALSE(banner->anim->GetBool("FinishedShowing"));
    // The overview closes: the banner finishes 0.05 s later.
    MatchOnDisplay::Install(display);
    // One frame of 0.02 s is still inside the 0.05 s delay. The following 0.1 s brings the total
    // to 0.12 s, so the flag must be set by then.
    Frame(0.02);
    EXPECT_FALSE(banner->anim->GetBool("FinishedShowing"));
    Frames(0.1, 0.02);
    EXPECT_TRUE(banner->anim->GetBool("FinishedShowing"));
    // The match is over: the banner goes.
    display->finished = 1;
    Frame();
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

// The overview reports itself open throughout, so the finish at the end can come from the replay
// stopping and not from an overview closing.
TEST_F(HighlightBanner, AReplayThatEndsFinishesTheBanner) {
    banner->time = 50.0f;
    banner->anim->SetBool("FinishedShowing", false);
    struct OpenOverview : StandInDisplay {
        bool OverviewOpen() const override { return true; }
    };
    auto view = std::make_shared<OpenOverview>();
    view->Show(S::GOAL, S::GOAL_CELEBRATION);
    view->replay = true;
    MatchOnDisplay::Install(view);
    Frames(0.5);
    // The banner has to remember that a replay was seen, because the end of one can only be told
    // from none at all by that flag.
    EXPECT_TRUE(banner->replayStarted);
    EXPECT_FALSE(banner->anim->GetBool("FinishedShowing"));
    view->replay = false;
    Frames(0.1);
    EXPECT_TRUE(banner->anim->GetBool("FinishedShowing"));
}

// Hiding is undone on closing just when the menu itself hid the banner. The second round also
// shows that the first one leaves no memory behind: closing must not lift 0.5 to 1.
TEST_F(HighlightBanner, MenuHidesAndRestoresAShownBanner) {
    banner->canvasGroup->alpha = 1.0f;
    banner->OnOpenMenu();
    EXPECT_EQ(banner->canvasGroup->alpha, 0.0f);
    banner->OnCloseMenu();
    EXPECT_EQ(banner->canvasGroup->alpha, 1.0f);
    banner->canvasGroup->alpha = 0.5f;  // not fully shown: left alone
    banner->OnOpenMenu();
    banner->OnCloseMenu();
    EXPECT_EQ(banner->canvasGroup->alpha, 0.5f);
}

// The indicator gets neither its label nor its canvas group assigned here; it finds both on its
// own object and children, so these must be in place before the frame that starts it.
TEST_F(HighlightBanner, WaitingIndicatorOpensOnlyWhileFastForwardingUnderTheOverview) {
    GameObject* go = Object("Waiting");
    go->AddComponent<ui::CanvasGroup>();
    auto* waiting = go->AddComponent<WaitingForNextHighlight>();
    ui::Text* label = Text("Label", go->transform());
    waiting->rotatingIcon = Object("Icon", go->transform())->transform();
    struct Overview : StandInDisplay {
        bool open = true;
        bool OverviewOpen() const override { return open; }
    };
    auto view = std::make_shared<Overview>();
    MatchOnDisplay::Install(view);
    Frame();
    EXPECT_EQ(label->text, Translation::GetText("menu-waitingForHighlight"));
    // The second case is the one where the indicator shows. The first puts the speed just too low,
    // with the limit lying between 1.1 and 1.2, and each of the last four breaks a single
    // condition at speed 30: overview closed, paused, quick without goals, or no match present.
    struct Case {
        float timeScale;
        bool overviewOpen, paused, quickWithoutGoals, present;
        float alpha;
    } cases[] = {
        {1.1f, true, false, false, true, 0}, {1.2f, true, false, false, true, 1}, {30, false, false, false, true, 0},
        {30, true, true, false, true, 0},    {30, true, false, true, true, 0},    {30, true, false, false, false, 0},
    };
    for (const Case& c : cases) {
        view->timeScale = c.timeScale;
        view->open = c.overviewOpen;
        view->paused = c.paused;
        view->quickWithoutGoals = c.quickWithoutGoals;
        view->present = c.present;
        Frame();
        EXPECT_EQ(waiting->cg->alpha, c.alpha) << c.timeScale << " " << c.overviewOpen << c.paused << c.quickWithoutGoals
                                               << c.present;
    }
    EXPECT_NE(waiting->rotatingIcon->localEulerAngles().z, 0.0f);
}
