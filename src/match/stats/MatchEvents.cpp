/*
 * Turns the change from one match state to the next into event records such as goals, passes,
 * tackles and cards. The constructors read the state, the engine info attached to it and the
 * players' runs, falling back from one source to another when a position is missing. Finished
 * fields then go to the current manager's pitch-thirds tallies, and goals, assists and cards also
 * queue a rating change. Crosses and dribbles work in stages: InitEvent takes the manager's last
 * index as the event's own, and a later decision counts the event or takes it out of the list by
 * that index.
 */
#include "match/stats/MatchEvents.h"

#include "match/stats/DribbleMoniter.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/PitchThirds.h"
#include "match/stats/RatingsTable.h"
#include "match/stats/StateReading.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerState.h"
#include "me/team/cTeam.h"

namespace stats {

using namespace reading;

namespace {

// The event is handed over while it is still being built, so whatever the tally reads from it has
// to be assigned before this call.
void RecordThirds(TeamID side, const MatchEvent& event) { MatchEventManager::Instance().AddThirdData(side, event); }

// Queues a rating change when the match has a ratings table; without one
// (the tutorial match) the event is recorded all the same.
void Rate(int player, TeamID side, float time, RatingsEventType kind) {
    if (RatingsTable* table = RatingsTable::Instance()) table->eventsMan.AddEvent({player, side, time, kind});
}

// Event fields such as shooterPosition hold this single 32-bit value instead of a StatsVector, so
// they must be converted back before any geometry is done with them.
std::uint32_t Pack(const StatsVector& v) { return StatsPositionConverter::ConvertPosition(v); }

// A null run gives an empty list. Sections without a position are skipped, so the result can be
// shorter than numSections and its indices need not match the section numbers.
std::vector<StatsVector> SectionStarts(const ME::cRun* run) {
    std::vector<StatsVector> out;
    if (!run) return out;
    for (int k = 0; k < run->numSections; ++k)
        if (auto p = RunSection(run, k)) out.push_back(*p);
    return out;
}

}  // namespace

// ---- goals and shots ----

ScoreEvent::ScoreEvent(ME::cState& state, bool ownGoal_, bool hasAssist, TeamID scorerTeam, std::int32_t scorer,
                       TeamID assistTeam, std::int32_t assister) {
    playerOnBall = scorer;
    SetBallPosition(BallAt(state.time));
    // Two ball positions are kept: the one at the moment of the goal and the one at the start of
    // the next state.
    ballNextState = Pack(BallAt(state.nextStateTime));

    // The first source that has a position wins, so the order matters. "shotPosition" is tried in
    // the current and the previous info before "shotPos" in either: if the current info has just
    // "shotPos" and the previous one has "shotPosition", the previous one is used.
    std::optional<StatsVector> shot = InfoPosition(state.engineStateInfo.get(), "shotPosition");
    if (!shot) shot = InfoPosition(state.prevEngineStateInfo.get(), "shotPosition");
    if (!shot) shot = InfoPosition(state.engineStateInfo.get(), "shotPos");
    if (!shot) shot = InfoPosition(state.prevEngineStateInfo.get(), "shotPos");
    if (!shot) shot = InfoPosition(state.nextEngineStateInfo.get(), "shotPosition");
    // Last resort when no info names the spot: section 1 of the scorer's run in the previously
    // saved state. If that is missing too, shooterPosition keeps its initial value.
    if (!shot) {
        if (const ME::cState* previous = PreviousSavedState())
            shot = RunSection(RunOf(Player(*previous, scorerTeam, scorer)), 1);
    }
    if (shot) shooterPosition = Pack(*shot);

    team = scorerTeam;
    ownGoal = ownGoal_;
    eventType = MatchEventType::Goal;
    eventTime = state.time;
    RecordThirds(team, *this);
    // An own goal is not a goal for the player who put the ball in.
    Rate(playerOnBall, team, eventTime, ownGoal ? RatingsEventType::OwnGoal : RatingsEventType::Goal);

    if (!hasAssist) {
        assistingPlayer = -1;
        assistingTeam = TeamID::UNDEFINED;
    } else {
        // The assister is stored as given even when the test below refuses the rating, for example
        // on an own goal or when scorer and assister are the same player.
        assistingPlayer = assister;
        assistingTeam = assistTeam;
        // Nobody assists an own goal.
        if (!ownGoal && assister != scorer && assistTeam == team)
            Rate(assister, team, eventTime, RatingsEventType::Assist);
    }
}

ShotEvent::ShotEvent(ME::cState& state, bool onTarget_, bool blocked) {
    eventType = MatchEventType::Shot;
    eventTime = state.time;
    // The shot belongs to the player and side of the previous state, while its time is that of the
    // state it led to.
    playerOnBall = state.prevPlayerOnBall;
    team = state.prevTeamInPlay;
    onTarget = onTarget_;
    shotBlocked = blocked;
    AddPlayerToNotRender(team, playerOnBall);

    const ME::cStateInfo* info = state.engineStateInfo.get();
    std::optional<StatsVector> from = InfoPosition(info, "shooterPosition");
    if (!from) from = InfoPosition(info, "shotPos");
    if (!from) from = InfoPosition(info, "shotPosition");
    // The ball's previous position stands in for the shooter's when the info has none of the three
    // keys.
    if (!from && state.prevBallPos) from = FromV3d(*state.prevBallPos);
    if (from) shooterPosition = Pack(*from);

    std::optional<StatsVector> end = InfoPosition(info, "shotEndPos");
    // Without a recorded end point the ball is read 0.1 before the next state begins, so the
    // position still belongs to this state.
    SetBallPosition(end ? *end : BallAt(state.nextStateTime - 0.1f));
    RecordThirds(team, *this);
}

// ---- passes and crosses ----

PassEvent::PassEvent(ME::cState& state, std::int32_t playerPassing_) {
    // The passer comes from the caller and the receiver is the player now on the ball; both are
    // looked up under the side in play.
    playerPassing = playerPassing_;
    playerOnBall = state.playerOnBall;
    eventType = MatchEventType::Pass;
    team = state.teamInPlay;
    eventTime = state.time;

    std::optional<StatsVector> from = InfoPosition(state.engineStateInfo.get(), "PassStart");
    if (!from) from = RunSection(RunOf(Player(state, team, playerPassing)), 0);
    if (from) passedFromPosition = Pack(*from);
    SetBallPosition(BallAt(state.nextStateTime));
    AddPlayerToNotRender(team, playerPassing);
    AddPlayerToNotRender(team, playerOnBall);
    // Must follow the two positions and the team above, because the classification reads them back
    // from the event.
    CalculatePassType(state);
    RecordThirds(team, *this);
}

// The order of the tests decides overlaps: a short ball between defenders stays Short, and a long
// one that meets the through-pass test is Through, not Long. A distance equal to LongPassMinDist
// already counts as long. Heights are zeroed so that a lofted ball is measured along the ground.
void PassEvent::CalculatePassType(ME::cState&) {
    StatsVector from = PositionPassedFrom();
    StatsVector to = BallPosition();
    from.z = 0.0f;
    to.z = 0.0f;
    const float d = Distance(from, to);
    if (d < ShortPassMaxDist) {
        passType = PassType::Short;
    } else if (IsPassAThroughPass(from, to)) {
        passType = PassType::Through;
    } else if (d >= LongPassMinDist) {
        passType = PassType::Long;
    } else {
        passType = PassType::Normal;
    }
}

// Takes the opposing defenders from the match object, not from the state the event is built from.
// With no match, or a side that is neither home nor away, the list is empty, and then no pass can
// be a through pass.
std::vector<StatsVector> PassEvent::GrabAllDefenderPositions() const {
    std::vector<StatsVector> out;
    ME::cMatch* match = StatsMatch::Match();
    if (!match || (team != TeamID::HOME && team != TeamID::AWAY)) return out;
    ME::cTeam* other = match->team(OtherSide(team));
    if (!other) return out;
    for (const auto& entry : other->players) {
        ME::cPlayer* p = entry.second;
        if (!p || p->type != ME::formPlayerTypes::defender || !p->livePosition) continue;
        out.push_back(FromV3d(*p->livePosition));
    }
    return out;
}

// Tells whether d lies between the two ends of the pass, measured along its line; the sideways
// distance has no limit. For a pass from (0,0) to (10,0), a defender at (4,7) gives along 40 and
// back 60 and is in range, while one at (12,0) gives back -20 and is not.
bool PassEvent::IsPositionInRangeOfPass(const StatsVector& f, const StatsVector& t, const StatsVector& d) {
    const float along = (t.x - f.x) * (d.x - f.x) + (t.y - f.y) * (d.y - f.y);
    const float back = (f.x - t.x) * (d.x - t.x) + (f.y - t.y) * (d.y - t.y);
    return along > 0.0f && back > 0.0f;
}

// Cross product of the pass and the defender's offset, whose sign tells the side. For a pass from
// (0,0) to (10,0), (4,7) gives 70 and (4,-7) gives -70; a point on the line gives 0 and is counted
// on neither side.
float PassEvent::getSideOfLine(const StatsVector& f, const StatsVector& t, const StatsVector& d) {
    return (t.x - f.x) * (d.y - f.y) - (t.y - f.y) * (d.x - f.x);
}

// A through pass splits at least two defenders, one on each side of its line, and ends nearer the
// goal being attacked than it began.
bool PassEvent::IsPassAThroughPass(const StatsVector& from, const StatsVector& to) const {
    int left = 0, right = 0;
    for (const StatsVector& d : GrabAllDefenderPositions()) {
        if (!IsPositionInRangeOfPass(from, to, d)) continue;
        const float s = getSideOfLine(from, to, d);
        if (s < 0.0f) ++left;
        else if (s > 0.0f) ++right;
    }
    if (left < 1 || right < 1) return false;
    // When the attacking direction is not known, the goal at positive x is assumed.
    const int direction = GoalDirection(team).value_or(1);
    const StatsVector goal{direction >= 0 ? 52.0f : -52.0f, 0.0f, 0.0f};
    // Attacking towards x = 52, a pass from x = 10 to x = 30 on the centre line shortens the
    // distance from 42 to 22 and passes; the same ball played backwards fails.
    return Distance(to, goal) < Distance(from, goal);
}

InterceptedPassEvent::InterceptedPassEvent(ME::cState& state) {
    eventType = MatchEventType::Intercept;
    eventTime = state.time;
    SetBallPosition(BallAt(state.time));
    playerOnBall = state.playerOnBall;
    playerPassing = state.prevPlayerOnBall;
    // The event belongs to the side that won the ball; the passer is therefore looked up in the
    // other side's line-up below.
    team = state.teamInPlay;
    RecordThirds(team, *this);
    teamLostBall = OtherSide(team);
    // The pass is taken to start where the passer's run ends; without a run the start keeps its
    // initial value.
    if (auto p = LastRunSection(RunOf(Player(state, teamLostBall, playerPassing)))) passedFromPosition = Pack(*p);
    AddPlayerToNotRender(team, playerOnBall);
    AddPlayerToNotRender(teamLostBall, playerPassing);
}

// Fills a cross from the state and then checks whether it really was one, since the full test
// needs the runs of both players.
void CrossEvent::InitEvent(ME::cState& state) {
    MatchEventManager& manager = MatchEventManager::Instance();
    eventType = MatchEventType::Cross;
    eventTime = state.time;
    playerOnBall = state.playerOnBall;
    playerPassing = state.prevPlayerOnBall;
    team = state.teamInPlay;
    // The event remembers its place in the list so that a rejected cross can be replaced at the
    // same position.
    index = manager.GetLastEventIndex();
    AddPlayerToNotRender(team, playerOnBall);
    AddPlayerToNotRender(team, playerPassing);
    if (auto r = LastRunSection(RunOf(Player(state, team, playerOnBall)))) SetBallPosition(*r);

    // This test reads the team set above and fills passerPosition as it goes. Counters and thirds
    // are fed here just for a real cross; the pass that replaces a rejected one records its own
    // thirds when it is built.
    if (IsCrossEvent(state)) {
        manager.AddEventStats(*this);
        RecordThirds(team, *this);
        return;
    }
    // Not a cross: a pass takes its place in the list and in the time order.
    const int at = index;
    manager.RemoveEvent(at);
    manager.InsertEvent(at, std::make_shared<PassEvent>(state, playerPassing));
}

// A cross goes from a wide channel into the middle one, within one outer third, and ends in the
// penalty area being attacked. Any missing run, info or direction means it is not a cross.
bool CrossEvent::IsCrossEvent(ME::cState& state) {
    const ME::cStateInfo* info = state.engineStateInfo.get();
    if (!info || !state.teams.count(state.teamInPlay)) return false;
    std::optional<StatsVector> receiver = LastRunSection(RunOf(Player(state, state.teamInPlay, state.playerOnBall)));
    if (!receiver) return false;
    std::optional<StatsVector> passerRun =
        LastRunSection(RunOf(Player(state, state.teamInPlay, state.prevPlayerOnBall)));
    if (!passerRun) return false;
    std::optional<StatsVector> passStart = InfoPosition(info, "PassStart");
    // The recorded start of the pass is preferred to the end of the passer's run, but the run must
    // exist either way.
    const StatsVector passer = passStart ? *passStart : *passerRun;
    passerPosition = Pack(passer);

    const std::optional<int> direction = GoalDirection(team);
    if (!direction) return false;
    // Passer and receiver must share a third, and it may not be third 2.
    const int third = PitchThirds::GetPitchThird(passer.x);
    if (third != PitchThirds::GetPitchThird(receiver->x) || third == 2) return false;
    // The sign of y is flipped for both players alike, so their channels can be compared. The
    // passer has to be outside channel 2 and the receiver inside it.
    const int passerChannel = PitchThirds::GetPitchSegment(-passer.y);
    const int receiverChannel = PitchThirds::GetPitchSegment(-receiver->y);
    if (passerChannel == 2 || receiverChannel != 2) return false;
    return PitchThirds::IsInPenaltyArea(*receiver, *direction >= 0);
}

// ---- tackles, dribbles, clearances ----

TackleEvent::TackleEvent(ME::cState& state, std::int32_t tackled, TeamID team_, bool isClearance_,
                         const StatsVector& posOfBall) {
    eventType = MatchEventType::Tackle;
    // The player passed in is looked up in team_ and becomes the player on the ball; the one
    // tackled is whoever had the ball in the previous state.
    playerOnBall = tackled;
    team = team_;
    eventTime = state.time;
    isClearance = isClearance_;
    playerTackled = state.prevPlayerOnBall;
    if (auto p = RunPosition(RunOf(Player(state, team, playerOnBall)), 0.0f)) positionOfTackle = Pack(*p);
    AddPlayerToNotRender(team, playerOnBall);
    // The opposing side is asked for just when the team is a real one.
    if (team == TeamID::HOME || team == TeamID::AWAY) AddPlayerToNotRender(OtherSide(team), playerTackled);
    SetBallPosition(posOfBall);
    RecordThirds(team, *this);
}

FailedTackle::FailedTackle(ME::cState& state, std::int32_t, TeamID failedTeam_, const StatsVector& position) {
    eventType = MatchEventType::FailedTackle;
    eventTime = state.time;
    const ME::cStateInfo* info = state.engineStateInfo.get();
    // Both players come from the tackle's info. A missing winner becomes player 0 with an
    // undefined team, a missing loser becomes -1; the losing side is the caller's.
    playerOnBall = InfoInt(info, "TackleWinnerNum").value_or(0);
    team = InfoTeam(info, "TackleWinnerTeam").value_or(TeamID::UNDEFINED);
    playerWhoFailed = InfoInt(info, "TackleLoserNum").value_or(-1);
    failedTeam = failedTeam_;
    SetBallPosition(position);
    RecordThirds(team, *this);
}

// Opens a dribble whose end is not yet known. The ball position starts as the dribble's start, and
// the index is kept for OnDribbleFinish, which may have to remove the event.
void DribbleEvent::InitEvent(float startTime, const StatsVector& startPosition, std::int32_t player, TeamID side) {
    eventType = MatchEventType::Dribble;
    team = side;
    eventTime = startTime;
    playerOnBall = player;
    dribbleStartPosition = Pack(startPosition);
    ballPosition = dribbleStartPosition;
    index = MatchEventManager::Instance().GetLastEventIndex();
}

void DribbleEvent::SetDribbleIntercepted(std::int32_t by) {
    intercepter = by;
    hasBeenIntercepted = true;
}

// Closes the dribble: one shorter than the minimum leaves the list without touching the counters,
// and one of exactly the minimum or more is counted. The finish position has to be stored first
// because the distance is measured from the stored values.
void DribbleEvent::OnDribbleFinish(const StatsVector& finishingPosition, float finishingTime) {
    dribbleFinishTime = finishingTime;
    dribbleFinishPosition = Pack(finishingPosition);
    MatchEventManager& manager = MatchEventManager::Instance();
    if (GroundDistance(DribbleStartPosition(), DribbleEndPosition()) < DribbleMoniter::minDribbleDistance) {
        manager.RemoveEvent(index);
    } else {
        manager.AddEventStats(*this);
    }
}

ClearanceEvent::ClearanceEvent(ME::cState& state, const StatsVector& position) {
    eventTime = state.time;
    eventType = MatchEventType::Clearance;
    team = state.teamInPlay;
    playerOnBall = state.playerOnBall;
    // Where the clearance ended up is kept apart from the ball position, which is the spot given
    // by the caller.
    ballAfterClearnace = Pack(BallAt(state.nextStateTime));
    SetBallPosition(position);
    RecordThirds(team, *this);
}

// ---- goalkeeping and set pieces ----

SmotherEvent::SmotherEvent(ME::cState& state) {
    eventType = MatchEventType::Smother;
    playerOnBall = state.playerOnBall;
    team = state.teamInPlay;
    eventTime = state.time;
    playerSmotherd = state.prevPlayerOnBall;
    // Read during construction, before this event can be listed, so it names the event that came
    // before the smother.
    lastEventType = MatchEventManager::Instance().GetTypeOfLastEvent();
    const TeamID other = OtherSide(team);
    if (ME::cPlayerState* smothered = Player(state, other, playerSmotherd)) {
        // The event holds on to the runs themselves so that their points can be listed later. A
        // player who is not found leaves the run empty, and its point list is then empty too.
        smotherdRun = RunOf(smothered);
        if (auto p = RunSection(smotherdRun.get(), 0)) SetBallPosition(*p);
    }
    if (ME::cPlayerState* keeper = Player(state, team, playerOnBall)) keeperRun = RunOf(keeper);
    if (const ME::cState* previous = PreviousSavedState())
        if (ME::cPlayerState* before = Player(*previous, other, playerSmotherd)) smotherdsPreviousRun = RunOf(before);
    RecordThirds(team, *this);
}

// The ball changing sides between two states is the whole test.
bool SmotherEvent::IsStateASmother(const ME::cState& state) { return state.teamInPlay != state.prevTeamInPlay; }

std::vector<StatsVector> SmotherEvent::GetSmotherdRunPoints() const { return SectionStarts(smotherdRun.get()); }
std::vector<StatsVector> SmotherEvent::GetSmotherdPrevRunPoints() const {
    return SectionStarts(smotherdsPreviousRun.get());
}
std::vector<StatsVector> SmotherEvent::GetKeeperRunPoints() const { return SectionStarts(keeperRun.get()); }

// Built from the state after the kick, so the taker, the spot, the time and the side are all read
// from the previous state's data.
PenaltyEvent::PenaltyEvent(ME::cState& state) {
    eventType = MatchEventType::Penalty;
    const ME::cStateInfo* previous = state.prevEngineStateInfo.get();
    playerOnBall = InfoInt(previous, "takerNum").value_or(0);
    eventTime = state.prevStateTime;
    if (auto kick = InfoPosition(previous, "kickPos")) SetBallPosition(*kick);
    else if (state.prevBallPos) SetBallPosition(FromV3d(*state.prevBallPos));
    // The kick scored if the state that follows it is a goal.
    wasGoal = state.engineState == ME::engineStates::GOAL;
    team = state.prevTeamInPlay;
    auto it = state.teams.find(OtherSide(team));
    // The goalkeeper is found by tactical position in the other side's line-up; if several players
    // hold it, the last one is kept.
    if (it != state.teams.end() && it->second)
        for (const ME::Ref<ME::cPlayerState>& p : it->second->players)
            if (p && p->tacticalPos == ME::MatchdayTacticsData::TacticalPos::GK) keeperNumber = p->playerNum;
    postPenaltyPosition = Pack(BallAt(state.time));
    RecordThirds(team, *this);
    AddPlayerToNotRender(team, playerOnBall);
}

// Without a taker in the previous info the constructor would record player 0, so this tells
// whether there is a penalty to build from.
bool PenaltyEvent::HasPenaltyData(const ME::cState& state) {
    return state.prevEngineStateInfo && state.prevEngineStateInfo->has("takerNum");
}

// ---- fouls and injuries ----

IncidentEvent::IncidentEvent(ME::cState& state) {
    eventType = MatchEventType::Incident;
    eventTime = state.time;
    team = state.teamInPlay;
    const ME::cStateInfo* info = state.engineStateInfo.get();
    // Without info the event keeps just its type, time and team; no card, position or penalty flag
    // is set.
    if (!info) return;
    if (auto n = InfoInt(info, "playerNum")) playerInWrong = *n;
    playerOnBall = InfoInt(info, "fouledNum").value_or(state.playerOnBall);
    if (InfoString(info, "type").value_or("") == "card") {
        // The side in play is the fouled one, so the card's rating goes to its opponents.
        const TeamID offenderSide = OtherSide(team);
        switch (InfoInt(info, "cardState").value_or(0)) {
            case ME::engineStates::YELLOW_CARD:
                myIncidentType = IncidentType::YellowCard;
                Rate(playerInWrong, offenderSide, eventTime, RatingsEventType::YellowCard);
                break;
            case ME::engineStates::RED_CARD:
                myIncidentType = IncidentType::RedCard;
                Rate(playerInWrong, offenderSide, eventTime, RatingsEventType::RedCard);
                break;
            case ME::engineStates::SECOND_YELLOW_CARD:
                myIncidentType = IncidentType::SecondYellowCard;
                // The second yellow has its own incident type but queues the same rating change as
                // a first yellow.
                Rate(playerInWrong, offenderSide, eventTime, RatingsEventType::YellowCard);
                break;
            case ME::engineStates::NO_CARD: myIncidentType = IncidentType::Warning; break;
            default: break;
        }
    }
    // A foul without a position is left out of the thirds, since there is no spot to tally.
    if (auto foul = InfoPosition(info, "foulPos")) {
        SetBallPosition(*foul);
        RecordThirds(team, *this);
    }
    wasPenaltyWon = WasPenaltyWon(state);
}

// Any of the three penalty states coming next means that the foul led to a penalty.
bool IncidentEvent::WasPenaltyWon(const ME::cState& state) {
    return state.nextEngineState == ME::engineStates::PENALTY ||
           state.nextEngineState == ME::engineStates::PENALTY_PREPARE ||
           state.nextEngineState == ME::engineStates::PRE_PENALTIES;
}

InjuryEvent::InjuryEvent(ME::cState& state) {
    eventType = MatchEventType::Injury;
    eventTime = state.time;
    const ME::cStateInfo* info = state.engineStateInfo.get();
    if (!info) return;
    if (auto n = InfoInt(info, "playerNum")) playerOnBall = *n;
    if (auto t = InfoTeam(info, "team")) team = *t;
    const ME::InfoValue* foul = info->find("foulEsi");
    const auto* foulInfo = foul ? std::get_if<ME::Ref<ME::cStateInfo>>(foul) : nullptr;
    // The nested foul info names the player who caused the injury. Without it the injury is
    // recorded with no culprit, no position and no thirds entry.
    if (!foulInfo || !*foulInfo) return;
    if (auto n = InfoInt(foulInfo->get(), "playerNum")) injuredBy = *n;
    std::optional<StatsVector> where = InfoPosition(info, "foulPos");
    if (!where) {
        // With no recorded foul position, the last used section of the culprit's run gives the
        // spot; if the culprit is not in the state, the event stays without one.
        ME::cPlayerState* causer = Player(state, OtherSide(team), injuredBy);
        if (!causer) return;
        where = LastUsedRunSection(RunOf(causer));
    }
    if (where) SetBallPosition(*where);
    // The thirds entry goes to the side that caused the injury, not to the injured player's side.
    RecordThirds(OtherSide(team), *this);
}

// Everything but the time comes from the caller, and a lost challenge is recorded as well, told
// apart by wonChallenge. No thirds entry is made here.
ArialChallengeEvent::ArialChallengeEvent(ME::cState& state, std::int32_t challenger, TeamID challengerTeam,
                                         const StatsVector& position, bool successful) {
    eventType = MatchEventType::AerialChallenge;
    eventTime = state.time;
    SetBallPosition(position);
    playerOnBall = challenger;
    team = challengerTeam;
    wonChallenge = successful;
}

}  // namespace stats
