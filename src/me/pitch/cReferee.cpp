/*
 * Plans where the referee goes and which gesture he shows, and rates tackles. Movement runs as a
 * chain of queued PERSON events: update syncs to the live time, refRunState starts a run or a
 * pause and returns its seconds, and update queues the next step that much later. initState starts
 * the chain and an alert restarts it early. Engine states with no place of their own end in
 * followPlay, which heads for where the ball will be. Stoppages live outside the saved state, so a
 * rollback needs chopStoppages as well as loadState.
 */
#include "me/pitch/cReferee.h"

#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/cUpdater.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cOfficialsView.h"
#include "me/pitch/cPlaces.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

using es = engineStates;

// Both ends count, so the callers depend on the order in which engineStates numbers its values.
bool between(int s, int lo, int hi) { return s >= lo && s <= hi; }

// Where the referee stands for a kick-off, for a side attacking +x.
Ref<v3d> kickOffSpot(int goalDirection) {
    Ref<v3d> p = v3d::cache.Get(-2.0f, -6.0f, 0.0f);
    return v3d::pitchPos(goalDirection, p, false);
}

cUpdater& updaterOf(cMatch* match, const char* who) {
    if (!match || !match->updater) throw std::logic_error(std::string(who) + ": the referee belongs to no match");
    return *match->updater;
}

// False for a missing info, a missing key or a value that is not a string, so callers can pass
// whatever they found without checking it first.
bool hasText(const cStateInfo* info, const char* key, const char* text) {
    if (!info) return false;
    const InfoValue* v = info->find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s && *s == text;
}

// Nearest whole number, halves to the even neighbour, whatever the rounding mode.
float roundHalfEven(float x) {
    // With 2.5, f is 2 and d is 0.5; 2 is even, so the result is 2. With 3.5, f is 3, which is
    // odd, so the result is 4.
    const float f = std::floor(x);
    const float d = x - f;
    if (d > 0.5f) return f + 1.0f;
    if (d < 0.5f) return f;
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

// Both float: the single-precision overload.
float powf1(float base, float exponent) { return std::pow(base, exponent); }

}  // namespace

cReferee::cReferee(cSoccerEngine* soccerEngine_) : soccerEngine(soccerEngine_) {
    spotGoalKick = v3d::cache.Get(0.0f, 9.0f, 0.0f);
    spotCornerKick = v3d::cache.Get(34.0f, 0.0f, 0.0f);
    spotPenalty = v3d::cache.Get(38.0f, 10.0f, 0.0f);
    currentPitchPos = v3d::cache.Get();
}

void cReferee::initState() { initState(cOfficialsView::of(match)); }

void cReferee::initState(const cOfficialsView& view) {
    personType = personTypes::REFEREE;
    refState = refStates::NONE;
    newRun = makeRef<cNewRun>(kickOffSpot(view.playGoalDirection()), 0.0f);
    resetStoppage();
    // Later steps are queued by update itself, so without this first event the referee would stay
    // idle until an alert came.
    updaterOf(match, "cReferee::initState").add(0.1f, cEvent::PERSON, this, eventStates::NONE);
}

void cReferee::resetStoppage() {
    for (auto& list : stoppages) list = std::vector<cStoppage>();
}

// A given record is overwritten in place and returned, so its former content is lost to everyone
// who still holds it.
Ref<cRefState> cReferee::saveState(cRefState* oldState) {
    Ref<cRefState> state = oldState ? Ref<cRefState>(oldState) : makeRef<cRefState>();
    state->refState = refState;
    cPerson::saveState(state->personState);
    return state;
}

void cReferee::loadState(cRefState* state) {
    if (!state) {
        // This path does more than restore a person: through initState it also empties the
        // stoppages and queues a step at 0.1.
        initState();
        return;
    }
    cPerson::loadState(&state->personState);
    refState = state->refState;
}

void cReferee::update(float liveTime, cPersonEvent* /*ev*/) {
    syncToLiveTime(liveTime);
    const float t = refRunState();
    // The step's own duration sets the pace: a stand at 12.0 returns 0.1 and is followed by a step
    // at 12.1, while a long run is left alone until its time is up.
    updaterOf(match, "cReferee::update").add(liveTime + t, cEvent::PERSON, this, eventStates::NONE);
}

float cReferee::refRunState() { return refRunState(cOfficialsView::of(match)); }

// The returned time equals the pause, so a standing referee looks at the engine state again every
// 0.1 s and reacts to a change within that time.
float cReferee::stand() {
    newRun->standStill(0.1f);
    return 0.1f;
}

// Several cases leave refState as it is, so a gesture lasts until a later case writes it.
// AFTER_CARD, set by SENDING_OFF, survives a substitution and is cleared by FREE_KICK_PREPARE or
// by open play.
float cReferee::refRunState(const cOfficialsView& view) {
    const int s = view.actingState();
    const cStateInfo* info = view.actingInfo();

    switch (s) {
        case es::KICK_OFF:
        case es::KICK_OFF_PREPARE:
        case es::KICK_OFF_DECISION:
        case es::MATCH_FIRST_STATE:
        case es::KICKOFF_LINEUP_SHAKE:
        case es::KICKOFF_LINEUP_TO_FORMATION:
            return runToPos(kickOffSpot(view.playGoalDirection()), 0.0f, 0.0f);
        case es::KEEPER_KICK_PREPARE:
        case es::KEEPER_MAKING_SAVE:
        case es::GOAL_KICK_PREPARE:
            return runToPos(spotGoalKick, 0.0f, 0.0f);
        case es::CORNER_PREPARE:
            return runToPos(v3d::pitchPos(view.playGoalDirection(), spotCornerKick, true), 0.0f, 0.0f);
        case es::PENALTY_PREPARE:
            refState = refStates::NONE;
            return runToPos(v3d::pitchPos(view.playGoalDirection(), spotPenalty, true), 0.0f, 0.0f);
        case es::FREE_KICK_PREPARE:
            refState = refStates::NONE;
            return runToFreeKickPos(view);
        case es::YELLOW_CARD:
            refState = refStates::YELLOW_CARD;
            return stand();
        case es::RED_CARD:
            refState = refStates::RED_CARD;
            return stand();
        case es::SENDING_OFF:
            refState = refStates::AFTER_CARD;
            return stand();
        case es::CARD_DECISION:
            refState = refStates::ASSESS;
            return stand();
        case es::NO_CARD:
            refState = refStates::WARNING;
            return stand();
        case es::SECOND_YELLOW_CARD:
            refState = refStates::SECOND_YELLOW_CARD;
            return stand();
        case es::INJURY_ASSESS:
        case es::INJURY_PHYSIO_RUN_ON:
        case es::INJURY_PHYSIO_ASSESS:
        case es::INJURY_MEDICS_ASSESS:
        case es::INJURY_NO_WITHDRAWAL:
        case es::INJURY_WITHDRAWAL:
        case es::INJURY_TEMP_WITHDRAWAL: {
            // An injury from a foul that earns a card: the referee assesses.
            const InfoValue* foul = info ? info->find("foulEsi") : nullptr;
            // A null reference inside the entry is harmless, since hasText answers false for it;
            // refState then keeps its earlier value.
            const Ref<cStateInfo>* foulInfo = foul ? std::get_if<Ref<cStateInfo>>(foul) : nullptr;
            if (foulInfo && hasText(*foulInfo, "type", "card")) refState = refStates::ASSESS;
            return stand();
        }
        case es::SUB_START:
        case es::SUB_END:
        case es::SWAP_START:
        case es::SWAP_END:
            return stand();
        default:
            break;
    }

    // The ranges are tested after the switch, so a state with a case above never gets here.
    if (between(s, es::MATCH_END_DEPART, es::PENALTIES_DEPART)) {
        const cPlaces& places = view.requirePlaces();
        Ref<v3d> here = newRun->position(0.0f);
        // He leaves in two legs. Away from the tunnel he runs to tunnelEnd; once y is below -36
        // and x within 4 m of the halfway line, the next step sends him on to places.tunnel(). At
        // (3, -37) he is there, at (10, -37) he is not.
        const bool atTunnel = here->vy < -36.0f && std::fabs(here->vx) < 4.0f;
        const float t = runToPos(atTunnel ? places.tunnel() : v3d::clone(places.tunnelEnd), 0.0f, 0.0f);
        // He stands where he arrives. He plans again only then, and the state's
        // message carries his run as it stands, which its reader carries on as it
        // ends until the next state's sections: ending in the braking, he would
        // brake past rest and race back round the end of the tunnel.
        newRun->standStill(0.1f);
        // The duration of the run is returned, not the 0.1 s of the stand, so the second leg is
        // planned when the first has been run.
        return t;
    }
    if (between(s, es::SHOOTOUT_PREPARE, es::SHOOTOUT_CELEBRATE)) {
        // Without a goalDir entry the shoot-out is taken to be at the goal on the +x side.
        std::optional<std::int32_t> dir = info ? info->tryInt("goalDir") : std::nullopt;
        refState = refStates::NONE;
        Ref<v3d> spot = v3d::cache.Get(38.0f, -13.0f, 0.0f);
        return runToPos(v3d::pitchPos(dir ? *dir : 1, spot, false), 0.0f, 0.0f);
    }
    if (between(s, es::TUTORIAL_PASSSHOOT_PREPARE, es::TUTORIAL_CELEBRATE) || s == es::TUTORIAL_END) {
        // He is put at x = 52, the pitch limit used in diagonalPos, and put there again every 0.1
        // s while the tutorial state lasts.
        newRun->teleport(v3d::cache.Get(52.0f, 0.0f, 0.0f), nullptr, 0.1f);
        return 0.1f;
    }
    refState = refStates::NONE;
    return followPlay(view);
}

void cReferee::alert(alerts type, float liveTime) {
    // The view is built for a kick-off alone, since re-planning after a kicked ball needs nothing
    // from it.
    if (type == alerts::KICK_OFF) {
        alert(type, liveTime, cOfficialsView::of(match));
        return;
    }
    if (type == alerts::BALL_KICKED) replanAt(liveTime);
}

void cReferee::alert(alerts type, float liveTime, const cOfficialsView& view) {
    if (type == alerts::KICK_OFF) {
        // Syncing slightly before liveTime places the teleport ahead of the step queued below: for
        // a kick-off at 45.0 he is moved at 44.99 and plans from the kick-off spot at 45.0.
        syncToLiveTime(liveTime - 0.01f);
        newRun->teleport(kickOffSpot(view.playGoalDirection()), nullptr, 0.1f);
    }
    if (type == alerts::KICK_OFF || type == alerts::BALL_KICKED) replanAt(liveTime);
}

void cReferee::replanAt(float time) {
    cUpdater& updater = updaterOf(match, "cReferee::alert");
    // Removal has to come before the add. Each update queues a successor, so a step left in the
    // queue would carry on as a second chain beside the new one, and removing afterwards would
    // delete the new step too.
    updater.removeType(cEvent::PERSON, this);
    updater.add(time, cEvent::PERSON, this, eventStates::NONE);
}

float cReferee::followPlay() { return followPlay(cOfficialsView::of(match)); }

float cReferee::followPlay(const cOfficialsView& view) {
    if (!view.ball) throw std::logic_error("cReferee::followPlay: the view has no ball");
    // The time left in the current state. The ball is read that far ahead, so he runs to where
    // play will be and not to where it is now.
    const float interval = view.nextStateTime - view.time;
    const int g = view.playGoalDirection();
    Ref<v3d> b = view.ball->getPosition(interval);
    // A little behind the ball, toward the own goal of the side in play.
    b->vx = b->vx - 5.0f * static_cast<float>(g);
    // The diagonal hangs on the home side's direction, not on the side in play, so a change of
    // possession does not send him across to the other diagonal.
    Ref<v3d> d = diagonalPos(view.homeGoalDirection(), b);

    Ref<v3d> target;
    float speed;
    // When a set piece is already known to come next, he sets off for its spot early at an even
    // 4.0 and ignores the diagonal.
    switch (view.nextEngineState) {
        case es::GOAL_KICK_PREPARE:
            target = v3d::pitchPos(g, spotGoalKick, true);
            speed = 4.0f;
            break;
        case es::CORNER_PREPARE:
            target = v3d::pitchPos(g, spotCornerKick, true);
            speed = 4.0f;
            break;
        case es::PENALTY_PREPARE:
            target = v3d::pitchPos(g, spotPenalty, true);
            speed = 4.0f;
            break;
        default: {
            target = d;
            Ref<v3d> here = getPosition(0.0f);
            // Short distances are covered at 4.0, and from 20 m on he runs at 7.0 to catch up.
            speed = v3d::dist(d, here) < 20.0f ? 4.0f : 7.0f;
            break;
        }
    }
    return headFor(target, interval, speed);
}

Ref<v3d> cReferee::getDiagPos(cTeam* /*teamInPlay*/, v3d* ballPos) {
    if (!match) throw std::logic_error("cReferee::getDiagPos: the referee belongs to no match");
    auto home = match->teams.find(TeamID::HOME);
    if (home == match->teams.end() || !home->second)
        throw std::logic_error("cReferee::getDiagPos: the match has no HOME team");
    return diagonalPos(home->second->goalDirection, ballPos);
}

// Starts at the ball and goes toward an anchor on the diagonal, for 15 to 20 m. With g = 1 and the
// ball at (26, 0), f is 0.75 and k is -0.5, so the anchor is (20.5, -7.5). That is 9.3 m away, so
// the offset is stretched to 15 m and the result is about (17.1, -12.1).
Ref<v3d> cReferee::diagonalPos(int homeGoalDirection, v3d* ballPos) {
    const float g = static_cast<float>(homeGoalDirection);
    // The clamp stops the anchor at an end of the diagonal when the ball is beyond a goal line.
    const float f = std::clamp((ballPos->vx + 52.0f) / 104.0f, 0.0f, 1.0f);
    const float k = 1.0f - 2.0f * f;
    // The anchor slides along the diagonal from (-41g, 15g) to (41g, -15g).
    Ref<v3d> anchor = v3d::cache.Get(-41.0f * g * k, 15.0f * g * k, 0.0f);
    Ref<v3d> v = v3d::sub(anchor, ballPos, true);
    const float len = v3d::length(v);
    const float wanted = std::clamp(len, 15.0f, 20.0f);
    // A ball exactly on the anchor gives no direction and would divide by zero; the offset then
    // stays zero and the ball's own spot is returned.
    if (len > 0.0f) v3d::scale(v, wanted / len, false);
    Ref<v3d> result = v3d::add(ballPos, v, true);
    v3d::cache.Add(anchor);
    v3d::cache.Add(v);
    // On the pitch (margin 0).
    result->vx = std::clamp(result->vx, -52.0f, 52.0f);
    result->vy = std::clamp(result->vy, -39.0f, 39.0f);
    return result;
}

float cReferee::runToFreeKickPos() { return runToFreeKickPos(cOfficialsView::of(match)); }

float cReferee::runToFreeKickPos(const cOfficialsView& view) {
    const cStateInfo* info = view.actingInfo();
    Ref<v3d> foulPos = info ? info->tryV3d("foulPos") : nullptr;
    // Without a foul position he waits 0.1 s, and the next step looks for it again.
    if (!foulPos) return stand();
    const float g = static_cast<float>(view.playGoalDirection());
    // The position belongs to the state's info and is changed below, so the work is done on a
    // copy.
    Ref<v3d> p = v3d::clone(foulPos);
    // One metre back from the foul. With g = 1, a foul at (0, 5) gives x = -1, below 10, so he
    // goes to 24; y moves 8 m toward the middle, to -3. A foul at (30, -10) gives (29, -2).
    const float x = p->vx - g;
    // Close to the own half: 24 m beyond the ball toward the goal attacked.
    p->vx = x * g < 10.0f ? 25.0f * g + x : x;
    p->vy = p->vy - 8.0f * (p->vy >= 0.0f ? 1.0f : -1.0f);
    return runToPos(p, 0.0f, 0.0f);
}

// ---- stoppages -------------------------------------------------------------------

const std::vector<cStoppage>& cReferee::periodList(int period) const {
    if (period < 0 || period >= NUM_PERIODS)
        throw std::out_of_range("cReferee: stoppages are kept for periods 0 to 3, not " + std::to_string(period));
    return stoppages[static_cast<std::size_t>(period)];
}

void cReferee::recordStoppage(float t, float len, int period) {
    // Called for its range check alone; it throws before anything is stored.
    periodList(period);
    // Entries are appended as they come and never sorted, so they must be recorded in time order
    // for the sum in getStoppageTime to be complete.
    stoppages[static_cast<std::size_t>(period)].emplace_back(t, len);
}

float cReferee::getStoppageTime(float t, int period) const {
    float total = 0.0f;
    for (const cStoppage& s : periodList(period)) {
        // Stops at the first later entry. With 20 s at 100 and 40 s at 300, t = 200 gives 20 and t
        // = 300 gives 60, as an entry counts from its own time on.
        if (s.t > t) break;
        total += s.len;
    }
    return total;
}

float cReferee::getStoppageMinutes(float t, int period) const {
    // The added 30 s turn rounding into rounding up: 0 s gives 0.5 and so 0, 1 s gives 0.52 and so
    // 1. Exact minutes fall on a half and go to the even number, so 60 s and 120 s both give 2.
    const float m = roundHalfEven((getStoppageTime(t, period) + 30.0f) / 60.0f);
    return std::min(6.0f, m);
}

void cReferee::chopStoppages(float time) {
    // An entry exactly at time goes too. The survivors keep their order, on which getStoppageTime
    // relies.
    for (auto& list : stoppages)
        list.erase(std::remove_if(list.begin(), list.end(), [time](const cStoppage& s) { return s.t >= time; }),
                   list.end());
}

Ref<v3d> cReferee::getPlayerApproachPos(v3d* vPlayerPos) {
    Ref<v3d> here = getPosition(0.0f);
    Ref<v3d> dir = v3d::sub(vPlayerPos, here, true);
    v3d::normalize(dir, false);
    v3d::scale(dir, 2.0f, false);
    v3d::add(here, dir);
    v3d::cache.Add(dir);
    return here;
}

// ---- tackle judgement -------------------------------------------------------------------

cFoulResult cReferee::judgeTackle(const TackleFacts& facts, cRand& rand) {
    static constexpr std::array<float, 6> styleDangers = {0.0f, 0.0f, 0.0f, 0.0f, 2.0f, 4.0f};
    // A booked tackler is judged as style 3, which adds no danger, whatever his side's
    // instructions say.
    const int style = facts.tacklerBooked ? 3 : facts.tacklingStyle;
    if (style < 0 || style >= static_cast<int>(styleDangers.size()))
        throw std::out_of_range("cReferee::judgeTackle: tackling style " + std::to_string(style) + " is not 0 to 5");
    const float styleDanger = styleDangers[static_cast<std::size_t>(style)];

    // With a relative speed of 8, skill 0.6 and style 3 this is 2.8 + 10 + 2 + 0 = 14.8. Skill
    // takes off at most 5, when it goes from 0 to 1.
    float danger = 0.35f * facts.relativeSpeed + 10.0f + 10.0f * (1.0f - (0.5f * facts.skill + 0.5f)) + styleDanger;

    std::array<float, 4> T = {0.7f, 0.95f, 0.992f, 1.0f};
    // Yellow cards already shown make a straight red rarer: its threshold rises from 0.992 to
    // 0.998 at six cards and no further.
    T[2] += 0.001f * static_cast<float>(std::min(6, facts.yellowCardsShown));
    T[2] = std::min(T[2], T[3] - 0.001f);

    // The judgement's one draw, whatever the outcome.
    const float r = rand.Float();
    // More danger means a smaller exponent and a b closer to 1, which is the severe end. At danger
    // 14.8 a draw of 0.90 gives about 0.49, no foul, and 0.95 gives about 0.707, a foul without
    // card.
    float b = powf1(r, 100.0f / danger);
    // A power above 1 pulls b down and makes the verdict milder, strongly so in the penalty area;
    // the slide's 0.25 pushes it up.
    if (facts.inPenaltyArea) b = powf1(b, 28.0f);
    if (facts.tackleType == tackleTypes::SLIDE) b = powf1(b, 0.25f);
    if (facts.ballHigh) b = powf1(b, 3.0f);

    int L = 4;
    for (int k = 0; k < 4; ++k) {
        if (b < T[static_cast<std::size_t>(k)]) {
            L = k;
            break;
        }
    }
    if (L >= 3 && !facts.multiplayer) {
        if (!facts.offlineFriendly.has_value())
            throw std::logic_error(
                "cReferee::judgeTackle: a straight red depends on the fixture's competition type "
                "(MatchdayData::matchFixture.competitionType), which the tackle facts leave open");
        if (*facts.offlineFriendly) L = 2;
    }
    // The override is one higher than the level it forces, so 3 forces a yellow card. It follows
    // the friendly rule, so a forced red stands in a friendly, but the limits below still apply to
    // it.
    if (facts.forcedFoul > 0) L = facts.forcedFoul - 1;
    // A side with two red cards gets no further straight red, and the danger reported with the
    // result drops to 0.
    if (facts.tacklerSideRedCards >= 2 && L >= 3) {
        L = 2;
        danger = 0.0f;
    }
    // These caps come last so that nothing above can lift a goalkeeper, or anyone in a multiplayer
    // match, beyond a foul without card.
    if (L >= 2 && facts.tacklerIsGoalkeeper) L = 1;
    if (facts.multiplayer && L >= 2) L = 1;

    switch (L) {
        case 3:
            return cFoulResult(L, es::RED_CARD, danger, refStates::RED_CARD);
        case 2:
            // An earlier booking matters at this level alone; a straight red is reported as
            // RED_CARD either way.
            if (facts.tacklerBooked)
                return cFoulResult(L, es::SECOND_YELLOW_CARD, danger, refStates::SECOND_YELLOW_CARD);
            return cFoulResult(L, es::YELLOW_CARD, danger, refStates::YELLOW_CARD);
        case 1:
            return cFoulResult(L, es::NO_CARD, danger, facts.multiplayer ? refStates::NONE : refStates::WARNING);
        default:
            return cFoulResult(L, es::NO_CARD, danger, refStates::NONE);
    }
}

}  // namespace ME
