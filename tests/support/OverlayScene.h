/*
 * Gives each test a fresh overlay environment whose match is just a set of fields. SetUp resets
 * the process-wide frame loop and match-day context, then installs a shared StandInDisplay as the
 * MatchOnDisplay, so code that asks the installed display gets whatever the test last wrote. A
 * test builds its parts under the canvas, changes the display's fields or calls Show, and then
 * steps time with Frame or Frames. TearDown uninstalls the display and resets the loop and the
 * context, so that nothing staged leaks into the next test.
 */
#pragma once
// A match overlay on a screen canvas of 1280 x 720 without a match scene:
// a current fixture with two named, coloured teams, fresh match-day buses,
// and a stand-in for the match on display whose shown state, times, skip
// period, replay, pause, time scale and score a test sets by hand. Frames run on
// the runtime's manual clock.
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayTeam.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/scene/ShownScore.h"
#include "match/stats/views/ViewParts.h"
#include "me/flow/cState.h"
#include "me/setup/cTimescale.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace overlaytest {

// Every query returns a stored field as it stands, except ToMatchClock, which computes its answer.
// The fields are independent: setting paused, for instance, does not stop matchTime or change
// timeScale, so a test must set each value its case needs.
struct StandInDisplay : overlay::MatchOnDisplay {
    bool present = true;
    ME::Ref<ME::cState> state;
    float matchTime = 0.0f, liveTime = 0.0f, timeScale = 1.0f;
    std::optional<ME::MatchSkipPeriods::Period> skip;
    bool replay = false, paused = false, quickWithoutGoals = false;
    int finished = 0;
    float displayedClock = 0.0f;
    int period = 0;
    std::optional<std::pair<int, int>> shownGoals;
    std::optional<std::vector<ME::ShownGoal>> shownGoalList;

    bool Present() const override { return present; }
    const ME::cState* ShownState() const override { return state.get(); }
    float MatchTime() const override { return matchTime; }
    float LiveMatchTime() const override { return liveTime; }
    // Both arguments are ignored, so the set skip period is reported for any time until the test
    // clears it.
    std::optional<ME::MatchSkipPeriods::Period> CurrentSkip(float, bool) const override { return skip; }
    bool IsInReplay() const override { return replay; }
    bool MatchPaused() const override { return paused; }
    float TimeScale() const override { return timeScale; }
    bool QuickMatchWithoutGoals() const override { return quickWithoutGoals; }
    int MatchFinishedFlag() const override { return finished; }
    // Scales the time passed in and does not touch displayedClock, so the two clocks agree only if
    // the test makes them.
    float ToMatchClock(float simTime) const override { return simTime * ME::cTimescale::TIMER_SCALE(); }
    float DisplayedClock() const override { return displayedClock; }
    int CurrentPeriod() const override { return period; }
    std::optional<std::pair<int, int>> ShownGoals() const override { return shownGoals; }
    // Null means no list was set, which differs from a set but empty list. The pointer looks into
    // shownGoalList, so it must not be kept once the test resets that field.
    const std::vector<ME::ShownGoal>* ShownGoalList() const override {
        return shownGoalList ? &*shownGoalList : nullptr;
    }

    // The shown state: its engine state, the next one and the next state's "type".
    void Show(int engineState, int nextEngineState, const std::string& nextType = "") {
        // A new state each time keeps the "type" of an earlier Show from carrying over when this
        // call gives none.
        state = ME::makeRef<ME::cState>();
        state->engineState = engineState;
        state->nextEngineState = nextEngineState;
        if (!nextType.empty()) {
            state->nextEngineStateInfo = ME::makeRef<ME::cStateInfo>();
            state->nextEngineStateInfo->set("type", std::string(nextType));
        }
    }
};

class OverlayScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The manual clock must be in place before any Frame call, which advances it through the
        // loop.
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        ui::Canvas::SetScreenSize({1280, 720});
        ui::Canvas::SetSortingLayers({"Default"});
        context.Reset();
        auto fixture = ME::makeRef<ME::MatchdayFixtureRecord>();
        fixture->SetHomeTeam(Team(1, "Redford Rovers", "CC0000"));
        fixture->SetAwayTeam(Team(2, "Bluebury", "0000CC"));
        context.SetFixture(fixture);
        display = std::make_shared<StandInDisplay>();
        overlay::MatchOnDisplay::Install(display);
        canvas = GameObject::Create("OverlayCanvasMatch");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        overlay::MatchOnDisplay::Install(nullptr);
        FrameLoop::Instance().Reset();
        context.Reset();
    }

    static ME::Ref<ME::MatchdayTeam> Team(int id, const std::string& name, const std::string& colour) {
        auto team = ME::makeRef<ME::MatchdayTeam>(id);
        team->Populate(name, name, name, "");
        team->SetTeamColours(colour, "FFFFFF", "000000");
        return team;
    }

    GameObject* Object(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform());
        go->AddComponent<ui::RectTransform>();
        return go;
    }
    ui::Text* Text(const std::string& name, Transform* parent = nullptr) {
        return stats::MakeText(parent ? parent : canvas->transform(), name, "", 20);
    }
    ui::Image* Image(const std::string& name, Transform* parent = nullptr) {
        return stats::MakeImage(parent ? parent : canvas->transform(), name, {0, 0}, {0, 0}, {10, 10}, {1, 1, 1, 1});
    }
    // One frame of `seconds` on the manual clock.
    void Frame(double seconds = 1.0 / 30.0) {
        // The clock moves first, so the frame that runs already sees the new time.
        FrameLoop::Instance().manualClock()->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    }
    void Frames(double seconds, double step = 1.0 / 30.0) {
        // Whole steps only, rounded up: 0.05 s at 1/30 runs two frames, about 0.067 s. The 1e-9
        // margin stops rounding in the summed t from adding a frame when seconds is a multiple of
        // step.
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    // Bound from context, so it must stay declared after it.
    ME::MatchdayEventManager& ui = context.uiEvents;
    std::shared_ptr<StandInDisplay> display;
    GameObject* canvas = nullptr;
};

}  // namespace overlaytest
