/*
 * Gives each kind of match-day news its own class, because the bus picks listeners by an event's
 * exact runtime type. An emitter builds an event, passes it to Emit, and the listeners read it
 * before Emit returns, so a temporary is enough. Raw pointers in a payload are borrowed: the event
 * neither copies nor deletes what they point to. Events with private payloads keep the base
 * ToString, which shows just their type name, while the statistics records at the end print their
 * fields as well.
 */
#pragma once
// The match-day event catalogue: every event the match scene controller, the
// loaders, the engine's interactions and the overlay raise on the two
// match-day buses, with its payload. The payload is set by the constructor
// and read through getters, except the UI statistics records, whose payload
// is public fields (listed by ToString).
#include "match/day/MatchdayEventManager.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/interaction/MatchInteractions.h"

#include <string>
#include <utility>
#include <vector>

namespace ME {

// Declarations are enough for the raw pointers held below; a listener that reads through one must
// include the header that defines the type.
class MatchController;
class MatchdayFixture;
class cMatchStats;
class cMatchSetup;
class cTactics;
class MatchInput;
struct cTeamStats;
struct cPlayerStats;

// The current view is kept as an integer preference, so renumbering these would change what an
// already stored value means.
enum class MatchView : int { Pitch = 0, Overview = 1, Tactics = 2 };

namespace MatchdayEvent {

// An event without payload.
#define ME_MATCHDAY_EMPTY_EVENT(Name)                               \
    class Name : public MatchdayEventBase {                         \
    public:                                                         \
        const char* TypeName() const override { return #Name; }     \
    };

// These events carry nothing but their type, so listeners learn everything from which handler was
// called. The macro supplies the closing semicolon and turns the class name into the TypeName
// text, so renaming an event also changes its log text.
ME_MATCHDAY_EMPTY_EVENT(InstantMatchInitialised)
ME_MATCHDAY_EMPTY_EVENT(MatchEditorOpened)
ME_MATCHDAY_EMPTY_EVENT(MatchEditorClosed)
ME_MATCHDAY_EMPTY_EVENT(MatchResume)
ME_MATCHDAY_EMPTY_EVENT(MatchStartOutro)
ME_MATCHDAY_EMPTY_EVENT(MatchStarted)
ME_MATCHDAY_EMPTY_EVENT(OnServerPauseDone)
ME_MATCHDAY_EMPTY_EVENT(OnTacticsReset)
ME_MATCHDAY_EMPTY_EVENT(OverviewReenableCheck)
ME_MATCHDAY_EMPTY_EVENT(ReplayRequested)
ME_MATCHDAY_EMPTY_EVENT(ReplayStart)
ME_MATCHDAY_EMPTY_EVENT(ReplayEnd)
ME_MATCHDAY_EMPTY_EVENT(TacticsImplemented)
ME_MATCHDAY_EMPTY_EVENT(TacticsOpen)
ME_MATCHDAY_EMPTY_EVENT(TutorialMatchCompleted)
ME_MATCHDAY_EMPTY_EVENT(UIInitialised)
#undef ME_MATCHDAY_EMPTY_EVENT

class ChangeView : public MatchdayEventBase {
public:
    // There are no setters and Emit passes a const reference, so each listener in turn reads the
    // same view and flag.
    ChangeView(MatchView view, bool manuallyChanged) : matchview_(view), manuallyChanged_(manuallyChanged) {}
    MatchView matchview() const { return matchview_; }
    bool manuallyChanged() const { return manuallyChanged_; }
    const char* TypeName() const override { return "ChangeView"; }

private:
    MatchView matchview_;
    bool manuallyChanged_;
};

class ControllerInitialised : public MatchdayEventBase {
public:
    explicit ControllerInitialised(MatchController* controller) : controller_(controller) {}
    MatchController* controller() const { return controller_; }
    const char* TypeName() const override { return "ControllerInitialised"; }

private:
    // Borrowed: the controller has to stay alive for the whole emit, and a listener that keeps the
    // pointer must drop it before the controller goes.
    MatchController* controller_;
};

// The match canvas is a scene object of the window; headless it is none.
class ControllerReadyForUI : public MatchdayEventBase {
public:
    explicit ControllerReadyForUI(void* matchCanvas) : matchCanvas_(matchCanvas) {}
    void* matchCanvas() const { return matchCanvas_; }
    const char* TypeName() const override { return "ControllerReadyForUI"; }

private:
    // Untyped, so the compiler cannot check it: a listener must cast to the type the emitter
    // passed in, and test for null first.
    void* matchCanvas_;
};

class HighlightChange : public MatchdayEventBase {
public:
    explicit HighlightChange(int mode) : highlightMode_(mode) {}
    int highlightMode() const { return highlightMode_; }
    const char* TypeName() const override { return "HighlightChange"; }

private:
    // Kept as given, with no range check, so a listener that uses it as an index has to check it.
    int highlightMode_;
};

class LiveUpdateShootout : public MatchdayEventBase {
public:
    // Flags and scores convert into each other silently, so a swapped argument still compiles. For
    // example, (true, 1, 1, false, 0, 0, 4, 3) means a 1-1 match with no second leg, decided 4-3
    // in the shootout.
    LiveUpdateShootout(bool hasShootout, int homeScore, int awayScore, bool isSecondLeg, int firstLegHomeScore,
                       int firstLegAwayScore, int homeShootoutScore, int awayShootoutScore)
        : hasShootout_(hasShootout), homeScore_(homeScore), awayScore_(awayScore), isSecondLeg_(isSecondLeg),
          firstLegHomeScore_(firstLegHomeScore), firstLegAwayScore_(firstLegAwayScore),
          homeShootoutScore_(homeShootoutScore), awayShootoutScore_(awayShootoutScore) {}
    bool hasShootout() const { return hasShootout_; }
    int homeScore() const { return homeScore_; }
    int awayScore() const { return awayScore_; }
    bool isSecondLeg() const { return isSecondLeg_; }
    // The first-leg and shootout scores are returned whatever the flags say; read isSecondLeg()
    // and hasShootout() before giving them a meaning.
    int firstLegHomeScore() const { return firstLegHomeScore_; }
    int firstLegAwayScore() const { return firstLegAwayScore_; }
    int homeShootoutScore() const { return homeShootoutScore_; }
    int awayShootoutScore() const { return awayShootoutScore_; }
    const char* TypeName() const override { return "LiveUpdateShootout"; }

private:
    bool hasShootout_;
    int homeScore_, awayScore_;
    bool isSecondLeg_;
    int firstLegHomeScore_, firstLegAwayScore_, homeShootoutScore_, awayShootoutScore_;
};

class LiveUpdateStats : public MatchdayEventBase {
public:
    // Takes addresses, not a snapshot. A listener that needs the figures as they were at this
    // moment must copy them, since a kept pointer shows later changes.
    LiveUpdateStats(const cTeamStats* homeStats, const cTeamStats* awayStats)
        : homeStats_(homeStats), awayStats_(awayStats) {}
    const cTeamStats* homeStats() const { return homeStats_; }
    const cTeamStats* awayStats() const { return awayStats_; }
    const char* TypeName() const override { return "LiveUpdateStats"; }

private:
    const cTeamStats* homeStats_;
    const cTeamStats* awayStats_;
};

class LiveUpdateTime : public MatchdayEventBase {
public:
    // The two flags are stored independently, and nothing here requires a finished match to be
    // marked as started too.
    LiveUpdateTime(float playTime, bool matchStarted, bool matchFinished)
        : playTime_(playTime), matchStarted_(matchStarted), matchFinished_(matchFinished) {}
    float playTime() const { return playTime_; }
    bool matchStarted() const { return matchStarted_; }
    bool matchFinished() const { return matchFinished_; }
    const char* TypeName() const override { return "LiveUpdateTime"; }

private:
    float playTime_;
    bool matchStarted_, matchFinished_;
};

class MatchCompleted : public MatchdayEventBase {
public:
    // The pointers are not const, so a listener can change the fixture, statistics or setup, and
    // listeners registered after it then see the changed objects.
    MatchCompleted(MatchdayFixture* fixture, cMatchStats* stats, cMatchSetup* setup)
        : matchdayFixture_(fixture), matchStats_(stats), matchSetup_(setup) {}
    MatchdayFixture* matchdayFixture() const { return matchdayFixture_; }
    cMatchStats* matchStats() const { return matchStats_; }
    cMatchSetup* matchSetup() const { return matchSetup_; }
    const char* TypeName() const override { return "MatchCompleted"; }

private:
    MatchdayFixture* matchdayFixture_;
    cMatchStats* matchStats_;
    cMatchSetup* matchSetup_;
};

// One boolean payload field, read through a getter of its name.
#define ME_MATCHDAY_BOOL_EVENT(Name, field)                                \
    class Name : public MatchdayEventBase {                                \
    public:                                                                \
        explicit Name(bool value) : field##_(value) {}                     \
        bool field() const { return field##_; }                            \
        const char* TypeName() const override { return #Name; }            \
                                                                           \
    private:                                                               \
        bool field##_;                                                     \
    };

// The second argument names the getter and, with an underscore added, the member:
// OnTacticsCancel(true).forceCancel() gives true. Changing it therefore breaks the callers of that
// getter.
ME_MATCHDAY_BOOL_EVENT(MatchControlsVisible, visible)
ME_MATCHDAY_BOOL_EVENT(OnTacticsCancel, forceCancel)
ME_MATCHDAY_BOOL_EVENT(ShowCommentaryBar, showCommBar)
ME_MATCHDAY_BOOL_EVENT(SkipUIToggle, enabled)
ME_MATCHDAY_BOOL_EVENT(TacticsAllowed, tacticsAllowed)
#undef ME_MATCHDAY_BOOL_EVENT

class MatchFailed : public MatchdayEventBase {
public:
    explicit MatchFailed(std::string reason) : reason_(std::move(reason)) {}
    // The reference lives only as long as the event. With a temporary event that ends soon after
    // Emit returns, so a listener that shows the text later must copy it.
    const std::string& reason() const { return reason_; }
    const char* TypeName() const override { return "MatchFailed"; }

private:
    std::string reason_;
};

class MatchdayDataInvalid : public MatchdayEventBase {
public:
    // The payload has the same form as that of MatchFailed, but the types are unrelated: a
    // listener for one is not called for the other.
    explicit MatchdayDataInvalid(std::string message) : errorMessage_(std::move(message)) {}
    const std::string& errorMessage() const { return errorMessage_; }
    const char* TypeName() const override { return "MatchdayDataInvalid"; }

private:
    std::string errorMessage_;
};

// The constructor writes the pause id into the input before keeping it.
class MatchInputEvent : public MatchdayEventBase {
public:
    MatchInputEvent(Ref<MatchInput> input, int pauseID);
    // May hold null, because the constructor accepts a null input and then has nowhere to put the
    // pause id. Check it before reading the input.
    const Ref<MatchInput>& matchInput() const { return matchInput_; }
    const char* TypeName() const override { return "MatchInputEvent"; }

private:
    Ref<MatchInput> matchInput_;
};

class MatchPause : public MatchdayEventBase {
public:
    // Pausing and paused are separate states passed side by side: MatchPause(true, false) reports
    // a pause under way but not yet reached. Swapping the two still compiles.
    MatchPause(bool pausing, bool paused) : matchPausing_(pausing), matchPaused_(paused) {}
    bool matchPausing() const { return matchPausing_; }
    bool matchPaused() const { return matchPaused_; }
    const char* TypeName() const override { return "MatchPause"; }

private:
    bool matchPausing_, matchPaused_;
};

class MatchPauseReadyEvent : public MatchdayEventBase {
public:
    // The payload is held by value, which is why MatchInteractions.h is included above instead of
    // a forward declaration. The getter's reference ends with the event.
    explicit MatchPauseReadyEvent(MatchInteractions::MatchPauseReady ready) : matchPauseReady_(std::move(ready)) {}
    const MatchInteractions::MatchPauseReady& matchPauseReady() const { return matchPauseReady_; }
    const char* TypeName() const override { return "MatchPauseReadyEvent"; }

private:
    MatchInteractions::MatchPauseReady matchPauseReady_;
};

class MatchPrePause : public MatchdayEventBase {
public:
    explicit MatchPrePause(bool highlightModeNone) : highlightModeNone_(highlightModeNone) {}
    // MatchPostResume inherits this getter, so a change to its meaning affects both events.
    bool highlightModeNone() const { return highlightModeNone_; }
    const char* TypeName() const override { return "MatchPrePause"; }

private:
    bool highlightModeNone_;
};

// Inherits only the payload and constructor. The bus compares exact types, so a listener for
// MatchPrePause does not receive this event and has to register for it separately.
class MatchPostResume : public MatchPrePause {
public:
    using MatchPrePause::MatchPrePause;
    // Without this override the event would call itself "MatchPrePause" in the log, although the
    // bus would still deliver it as MatchPostResume.
    const char* TypeName() const override { return "MatchPostResume"; }
};

class OnConfirmTactics : public MatchdayEventBase {
public:
    // The tactics are passed by address and stay writable, so a listener works on the emitter's
    // object, not on a copy.
    explicit OnConfirmTactics(cTactics* tactics) : tactics_(tactics) {}
    cTactics* tactics() const { return tactics_; }
    const char* TypeName() const override { return "OnConfirmTactics"; }

private:
    cTactics* tactics_;
};

// Holds the player id for the three events below. Registering for this type does not deliver them,
// since the bus ignores inheritance; a listener that wants injuries, sendings-off and yellow cards
// has to register for each one.
class OnPlayerEvent : public MatchdayEventBase {
public:
    explicit OnPlayerEvent(int playerID) : playerID_(playerID) {}
    int playerID() const { return playerID_; }
    const char* TypeName() const override { return "OnPlayerEvent"; }

private:
    int playerID_;
};
class OnPlayerInjured : public OnPlayerEvent {
public:
    using OnPlayerEvent::OnPlayerEvent;
    // Each derived event needs its own TypeName; the inherited one would report "OnPlayerEvent"
    // for all of them.
    const char* TypeName() const override { return "OnPlayerInjured"; }
};
class OnPlayerSentOff : public OnPlayerEvent {
public:
    using OnPlayerEvent::OnPlayerEvent;
    const char* TypeName() const override { return "OnPlayerSentOff"; }
};
class OnPlayerYellowCard : public OnPlayerEvent {
public:
    using OnPlayerEvent::OnPlayerEvent;
    const char* TypeName() const override { return "OnPlayerYellowCard"; }
};

class SetAndShowMatchOver : public MatchdayEventBase {
public:
    // Statistics come before the fixture here, the reverse of MatchCompleted; the compiler catches
    // that swap because the pointer types differ. It does not catch swapped delay and hasShootout:
    // (true, 2.5f, ...) compiles and gives a delay of 1.0 with hasShootout true.
    SetAndShowMatchOver(float delay, bool hasShootout, cMatchStats* stats, MatchdayFixture* fixture, int matchType)
        : delay_(delay), hasShootout_(hasShootout), matchStats_(stats), fixture_(fixture), matchType_(matchType) {}
    float delay() const { return delay_; }
    bool hasShootout() const { return hasShootout_; }
    cMatchStats* matchStats() const { return matchStats_; }
    MatchdayFixture* fixture() const { return fixture_; }
    int matchType() const { return matchType_; }
    const char* TypeName() const override { return "SetAndShowMatchOver"; }

private:
    float delay_;
    bool hasShootout_;
    cMatchStats* matchStats_;
    MatchdayFixture* fixture_;
    int matchType_;
};

class ShowSubIcon : public MatchdayEventBase {
public:
    // Both sides travel together, so an emitter that wants to change one icon must also pass the
    // current state of the other.
    ShowSubIcon(bool home, bool away) : showHomeIcon_(home), showAwayIcon_(away) {}
    bool showHomeIcon() const { return showHomeIcon_; }
    bool showAwayIcon() const { return showAwayIcon_; }
    const char* TypeName() const override { return "ShowSubIcon"; }

private:
    bool showHomeIcon_, showAwayIcon_;
};

class SpeedChange : public MatchdayEventBase {
public:
    // Level and speed are stored as given, and neither is worked out from the other, so the
    // emitter must pass a matching pair. Swapped values can compile: (1.5f, 2) becomes level 1 at
    // speed 2.0.
    SpeedChange(int speedLevel, float speed) : speedLevel_(speedLevel), speed_(speed) {}
    int speedLevel() const { return speedLevel_; }
    float speed() const { return speed_; }
    const char* TypeName() const override { return "SpeedChange"; }

private:
    int speedLevel_;
    float speed_;
};

// The button is a UI object of the window; headless it is none.
class TacticsButtonClick : public MatchdayEventBase {
public:
    // A pointer to an object of any type converts to void*, so the compiler does not check what is
    // passed as the button. Listeners must agree with the emitter on its type.
    TacticsButtonClick(void* button, bool forced) : button_(button), tacticsChangeForced_(forced) {}
    void* button() const { return button_; }
    bool tacticsChangeForced() const { return tacticsChangeForced_; }
    const char* TypeName() const override { return "TacticsButtonClick"; }

private:
    void* button_;
    bool tacticsChangeForced_;
};

class TacticsChangeCount : public MatchdayEventBase {
public:
    explicit TacticsChangeCount(int count) : changeCount_(count) {}
    int changeCount() const { return changeCount_; }
    const char* TypeName() const override { return "TacticsChangeCount"; }

private:
    int changeCount_;
};

class TacticsClose : public MatchdayEventBase {
public:
    // Three flags in a row, in the order half time, extra time, half time of extra time. They are
    // independent: the event itself allows none or several to be true.
    TacticsClose(bool halfTime, bool extraTime, bool extraHalfTime)
        : halfTimeTacticsShown_(halfTime), extraTimeTacticsShown_(extraTime), extraHalfTimeTacticsShown_(extraHalfTime) {}
    bool halfTimeTacticsShown() const { return halfTimeTacticsShown_; }
    bool extraTimeTacticsShown() const { return extraTimeTacticsShown_; }
    bool extraHalfTimeTacticsShown() const { return extraHalfTimeTacticsShown_; }
    const char* TypeName() const override { return "TacticsClose"; }

private:
    bool halfTimeTacticsShown_, extraTimeTacticsShown_, extraHalfTimeTacticsShown_;
};

class TacticsInitialise : public MatchdayEventBase {
public:
    // The list is taken by value and moved in, so the event owns the vector but not the statistics
    // it points to. A listener that copies the vector still depends on those records staying
    // alive.
    TacticsInitialise(cTactics* tactics, std::vector<const cPlayerStats*> playerStats)
        : matchTactics_(tactics), playerStats_(std::move(playerStats)) {}
    // The tactics are writable through this pointer, while the player statistics are exposed as
    // const.
    cTactics* matchTactics() const { return matchTactics_; }
    const std::vector<const cPlayerStats*>& playerStats() const { return playerStats_; }
    const char* TypeName() const override { return "TacticsInitialise"; }

private:
    cTactics* matchTactics_;
    std::vector<const cPlayerStats*> playerStats_;
};

class TacticsPending : public MatchdayEventBase {
public:
    // Arguments are grouped by kind, not by side: both pending flags, then both substitution
    // flags. For example, (true, false, false, true) means home tactics are pending and the
    // substitution flag is set for away.
    TacticsPending(bool homePending, bool awayPending, bool homeSubs, bool awaySubs)
        : homeTacticsPending_(homePending), awayTacticsPending_(awayPending), homeTacticsSubs_(homeSubs),
          awayTacticsSubs_(awaySubs) {}
    bool homeTacticsPending() const { return homeTacticsPending_; }
    bool awayTacticsPending() const { return awayTacticsPending_; }
    bool homeTacticsSubs() const { return homeTacticsSubs_; }
    bool awayTacticsSubs() const { return awayTacticsSubs_; }
    const char* TypeName() const override { return "TacticsPending"; }

private:
    bool homeTacticsPending_, awayTacticsPending_, homeTacticsSubs_, awayTacticsSubs_;
};

class TacticsResult : public MatchdayEventBase {
public:
    // The message is kept for valid and invalid results alike, so isValid() decides the outcome,
    // not whether the text is empty.
    TacticsResult(bool isValid, std::string message) : isValid_(isValid), message_(std::move(message)) {}
    bool isValid() const { return isValid_; }
    const std::string& message() const { return message_; }
    const char* TypeName() const override { return "TacticsResult"; }

private:
    bool isValid_;
    std::string message_;
};

// The two sprites are images of the window; headless they are none.
class ToggleSound : public MatchdayEventBase {
public:
    explicit ToggleSound(bool soundOn) : soundOn_(soundOn) {}
    bool soundOn() const { return soundOn_; }
    const char* TypeName() const override { return "ToggleSound"; }

private:
    bool soundOn_;
};

}  // namespace MatchdayEvent

// ---- the UI statistics records: public payload fields ----

class MatchdayCardEvent : public MatchdayUIEventBase {
public:
    // The field names double as the labels that ToString writes, but the two are not linked: a
    // renamed or added field needs the same change there.
    bool WasHome = false;
    int PlayerGettingCard = 0;
    float Time = 0.0f;
    bool RedCard = false;
    MatchdayCardEvent(bool wasHome, int player, float time, bool red)
        : WasHome(wasHome), PlayerGettingCard(player), Time(time), RedCard(red) {}
    const char* TypeName() const override { return "MatchdayCardEvent"; }
    std::string ToString() const override;
};

class MatchdayCornerEvent : public MatchdayUIEventBase {
public:
    bool WasHome = false;
    // The constructor's player argument lands here, and the log prints it under this same name.
    int PlayerScored = 0;
    float Time = 0.0f;
    MatchdayCornerEvent(bool wasHome, int player, float time) : WasHome(wasHome), PlayerScored(player), Time(time) {}
    const char* TypeName() const override { return "MatchdayCornerEvent"; }
    std::string ToString() const override;
};

class MatchdayPossessionEvent : public MatchdayUIEventBase {
public:
    float StateLength = 0.0f;
    // The constructor overwrites this default, so a new event holds UNDEFINED only when the caller
    // passed it.
    TeamID TeamInPos = TeamID::UNDEFINED;
    int PlayerOnBall = 0;
    MatchdayPossessionEvent(float length, TeamID team, int player)
        : StateLength(length), TeamInPos(team), PlayerOnBall(player) {}
    const char* TypeName() const override { return "MatchdayPossessionEvent"; }
    std::string ToString() const override;
};

class MatchdayScoreEvent : public MatchdayUIEventBase {
public:
    bool WasHome = false;  // the goal counts for the home side
    int PlayerScored = 0;
    float Time = 0.0f;
    // The engine's goal type (4: an own goal, whose scorer plays for the other side).
    int GoalType = 0;
    // Without a goal type the goal counts as 0, open play. For an own goal the scorer's side is
    // the opposite of WasHome: (true, 14, 63.0f, 4) is a goal for the home side put in by away
    // player 14.
    MatchdayScoreEvent(bool wasHome, int player, float time, int goalType = 0)
        : WasHome(wasHome), PlayerScored(player), Time(time), GoalType(goalType) {}
    const char* TypeName() const override { return "MatchdayScoreEvent"; }
    std::string ToString() const override;
};

class MatchdayShotEvent : public MatchdayUIEventBase {
public:
    // The fields, and the text made from them, run in a different order from the constructor's
    // arguments. For example, (true, 9, 30.0f, true, false, true) sets WasHome, PlayerShooting 9,
    // Time 30, OnTarget, not Blocked, and LeadsToGoal.
    bool WasHome = false;
    bool OnTarget = false;
    bool Blocked = false;
    int PlayerShooting = 0;
    float Time = 0.0f;
    bool LeadsToGoal = false;
    // Constructor order: home, player, time, on target, blocked, leads to goal.
    MatchdayShotEvent(bool wasHome, int player, float time, bool onTarget, bool blocked, bool leadsToGoal)
        : WasHome(wasHome), OnTarget(onTarget), Blocked(blocked), PlayerShooting(player), Time(time),
          LeadsToGoal(leadsToGoal) {}
    const char* TypeName() const override { return "MatchdayShotEvent"; }
    std::string ToString() const override;
};

// The emote panel's choice: the emote's picture (a sprite key) and id (1 to 6).
class MatchDayEmoteSendEvent : public MatchdayUIEventBase {
public:
    std::string SelectedSprite;
    // The range is not enforced here; the constructor stores whatever id it is given.
    int EmoteID = 0;
    MatchDayEmoteSendEvent(std::string sprite, int id) : SelectedSprite(std::move(sprite)), EmoteID(id) {}
    const char* TypeName() const override { return "MatchDayEmoteSendEvent"; }
    std::string ToString() const override;
};

// An emote of an online match arrived: the sender's side (0 home, 1 away;
// -1 clears both sides' emotes) and the emote id.
class MatchDayEmoteRecievedEvent : public MatchdayUIEventBase {
public:
    int EmoteID = 0;
    // Within this class the name hides the TeamID enum, so code here that needs the enum has to
    // write ME::TeamID. Home is 0, so test for -1 rather than for zero to recognise the clearing
    // event.
    int TeamID = -1;
    MatchDayEmoteRecievedEvent(int id, int team) : EmoteID(id), TeamID(team) {}
    const char* TypeName() const override { return "MatchDayEmoteRecievedEvent"; }
    std::string ToString() const override;
};

class MatchDayReconnectScoreSyncEvent : public MatchdayUIEventBase {
public:
    int HomeScore = 0;
    int AwayScore = 0;
    // Home comes first; both are plain integers, so a swapped pair compiles and reverses the
    // score. For example, (2, 1) logs "HomeScore:2 AwayScore:1 ".
    MatchDayReconnectScoreSyncEvent(int home, int away) : HomeScore(home), AwayScore(away) {}
    const char* TypeName() const override { return "MatchDayReconnectScoreSyncEvent"; }
    std::string ToString() const override;
};

}  // namespace ME
