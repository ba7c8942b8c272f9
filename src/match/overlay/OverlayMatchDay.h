#pragma once
// What the overlay's widgets read of the match day around them: the match
// scene controller of the loaded scenes (found on first use, inactive
// objects included, and found again once it has been destroyed), the engine
// match it presents, the two match-day buses, the current fixture's team
// names and primary kit colours, and whether the guided tutorial match runs.
// The widgets never read the engine's counters; the match is read only for
// what it shows (its states, clock and periods).
#include "me/geometry/meConst.h"
#include "platform/Color.h"

#include "match/scene/MatchSkipPeriods.h"
#include "me/flow/MatchEventType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ME {
struct ShownGoal;
class MatchSceneController;
class MatchdayEventManager;
class cMatch;
class cState;
}  // namespace ME

namespace overlay {

using ME::TeamID;

// The scene's match scene controller; none outside a match scene.
ME::MatchSceneController* SceneController();
// The engine match the scene controller presents; none before its set-up.
ME::cMatch* ShownMatch();

// What the widgets read of the match on display. By default the scene
// controller of the loaded scenes answers (and without one: nothing shown,
// time 0, no skip, no replay, not paused, time scale 1); a tool or test may
// install another answer for the thread.
class MatchOnDisplay {
public:
    virtual ~MatchOnDisplay() = default;
    // Whether a scene controller (or its stand-in) presents a match.
    virtual bool Present() const;
    // The state the viewer is shown; none.
    virtual const ME::cState* ShownState() const;
    // The scene controller's match time (display seconds of simulation).
    virtual float MatchTime() const;
    // The engine's live match time (simulation seconds, ahead of the picture).
    virtual float LiveMatchTime() const;
    virtual std::optional<ME::MatchSkipPeriods::Period> CurrentSkip(float time, bool checkFwds) const;
    virtual bool IsInReplay() const;
    virtual bool MatchPaused() const;
    virtual float TimeScale() const;
    // Quick-match mode (highlight mode none) with its goals switched off.
    virtual bool QuickMatchWithoutGoals() const;
    // The engine's finished flag (1 once the match is over).
    virtual int MatchFinishedFlag() const;
    // The match clock (seconds of a 90-minute match, from each period's
    // clock start) at a simulation time, by the engine's period table; the
    // time times the timer scale without a match.
    virtual float ToMatchClock(float simTime) const;
    // The match clock the viewer is shown (the engine clock at the display
    // time, on the match clock); 0 without a match.
    virtual float DisplayedClock() const;
    // The period of the state on display (0 first half, 1 second half, ...).
    virtual int CurrentPeriod() const;
    // The kind of recorded event of the engine's highlight report running
    // or next at a time (shown or not); None without one.
    virtual ::MatchEventType HighlightTypeAt(float time) const;
    // The overview panel: whether it is open, and its opacity (1 open, 0
    // closed, as the scene controller's overlay panels report it).
    virtual bool OverviewOpen() const;
    virtual float OverviewAlpha() const;
    // The score as the display shows it (home, away): the goals of the
    // states the picture has reached. None without a scene controller, or
    // for an online client, whose states go live as its display reaches
    // them and whose scoreboard takes the server's score after a
    // reconnection: its widgets count the UI bus's goals.
    virtual std::optional<std::pair<int, int>> ShownGoals() const;
    // The goals the display has reached, in order, with their scorers;
    // none where ShownGoals has none (an online client's event list lists
    // the UI bus's goals).
    virtual const std::vector<ME::ShownGoal>* ShownGoalList() const;

    // A score widget's frame: the display's score, where there is one, goes
    // into (home, away) and is shown; false, leaving them, where there is none.
    bool FollowShownGoals(int& home, int& away, const std::function<void()>& show) const;

    static const MatchOnDisplay& Current();
    // Installs another answer; none: back to the scene controller's.
    static void Install(std::shared_ptr<MatchOnDisplay> view);
};

ME::MatchdayEventManager& UIBus();
ME::MatchdayEventManager& EventBus();

// The current fixture's team name; empty without a fixture or team.
std::string TeamName(TeamID side);
// The current fixture's team primary colour; the match day's default colour
// (yellow) without a fixture, a team or a colour.
Color TeamColour(TeamID side);
// The side's primary colour; where the match day's team has none (a
// fixture of the engine's own), the first colour of the kit the side
// wears in the fixture.
Color SideColour(TeamID side);
// The fixture's competition type; 0 without a fixture.
int CompetitionType();

bool TutorialLaunched();

}  // namespace overlay
