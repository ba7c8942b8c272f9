/*
 * Turns the engine state in force into one line for the commentary bar, and separately records the
 * last applied state for the match sound. updateCommentary puts default roles and colours on a
 * Line, chooseLine finds its key, in part through helpers for fouls, balls out of play,
 * substitutions and open play, and compose fills the names into the key's text. An empty key means
 * silence; a throw means the state lacks data the line needs, and updateCommentary turns it into
 * an empty text. Side colours come from SetupHomeAwayColours; until that has run a side gets the
 * all-zero pair.
 */
#include "me/flow/cCommentary.h"

#include "me/flow/CommentaryInfoReads.h"
#include "me/flow/SeController.h"
#include "me/flow/cActionCommentary.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cFoul.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"
#include "me/team/cTeamState.h"
#include "platform/Debug.h"
#include "platform/TextTemplate.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace ME {

using namespace commentaryinfo;
using E = engineStates;

namespace {

// The kick-off preparation lines by the information's "phase".
const std::vector<std::string> kKickOffPrepareKeys = {"comm-kop-a-1", "comm-kop-half", "comm-kop-et", "comm-kop-ethalf",
                                                      "comm-kop-restart"};
const std::vector<std::string> kOffsideKeys = {"mrbar-offside", "offsidec-1", "offsidec-4", "offsidec-6"};
const std::vector<std::string> kPenaltyPrepareKeys = {"comm-20-0", "comm-20-2", "comm-20-3",
                                                      "comm-20-4", "comm-20-5", "comm-20-6"};
const std::vector<std::string> kYellowCardKeys = {"foulc-4-0", "foulc-4-1", "foulc-4-2", "foulc-4-3"};
const std::vector<std::string> kRedCardKeys = {"foulc-6-0", "foulc-6-1", "foulc-6-2",
                                               "foulc-6-3", "foulc-6-4", "foulc-6-5"};
const std::vector<std::string> kSecondYellowKeys = {"foulc-5-0", "foulc-5-1", "foulc-5-2", "foulc-5-3"};

// Chooses between two moments in chooseLine: a foul being called while play is still in the state
// before one of these, and the restart state itself.
bool isFoulRestart(std::int32_t state) {
    return state == E::PENALTY_PREPARE || state == E::FREE_KICK_PREPARE || state == E::CARD_DECISION ||
           state == E::INJURY_ASSESS;
}

std::shared_ptr<cCommentaryColours> pairOf(Color32 background, Color32 text) {
    return std::make_shared<cCommentaryColours>(cCommentaryColours{background, text});
}

// Puts the generator's seed back however a request leaves.
class SeedRestore {
public:
    // The seed is taken at construction, so the guard has to exist before the first draw it is
    // meant to undo.
    explicit SeedRestore(cRand& rand) : rand_(rand), seed_(rand.seed) {}
    ~SeedRestore() { rand_.seed = seed_; }
    SeedRestore(const SeedRestore&) = delete;
    SeedRestore& operator=(const SeedRestore&) = delete;

private:
    cRand& rand_;
    std::int32_t seed_;
};

}  // namespace

cCommentary::cCommentary(cSoccerEngine* soccerEngine_)
    : comRes(),
      soccerEngine(soccerEngine_),
      // A card line's bar: black on yellow, white on red.
      ycColours(pairOf({255, 214, 0, 255}, {0, 0, 0, 255})),
      rcColours(pairOf({204, 0, 0, 255}, {255, 255, 255, 255})),
      enabled(true),
      noColours(pairOf({0, 0, 0, 0}, {0, 0, 0, 0})) {
    // Checked before the body's first use of the pointer; the initialisers above merely store it.
    if (!soccerEngine) throw std::invalid_argument("cCommentary: no engine root");
    // The match server has no scene controller of its own, and its detached
    // one no record: the names then come from the match's own record.
    if (soccerEngine->seController) fixInfo = soccerEngine->seController->seFixInfo;
    // comRes() leaves the pointer null, so the empty pair goes in here and the record can be read
    // before the first request.
    comRes.colours = noColours;
    soundData.ballStartPos = makeRef<v3d>();
    soundData.ballEndPos = soundData.ballStartPos;
}

// Looks up without inserting, so asking for a side that is not set up leaves teamColours
// unchanged.
std::shared_ptr<cCommentaryColours> cCommentary::coloursOf(TeamID side) {
    auto it = teamColours.find(side);
    return it != teamColours.end() && it->second ? it->second : noColours;
}

// Moves the engine's seed on, so a call belongs under the SeedRestore of updateCommentary; outside
// it, a line would change later draws of the match.
std::string cCommentary::pick(const std::vector<std::string>& keys) { return soccerEngine->rand->list(keys); }

cCommentaryRes* cCommentary::updateCommentary(float /*time*/) {
    cMatch* m = soccerEngine->match.get();
    if (!m || m->playerOnBall == 0) return nullptr;
    SeedRestore restore(*soccerEngine->rand);
    // A second request at the same match time gets null, not the earlier record, so the caller has
    // to keep what it shows. lastMatchTime starts at 0, so a first request at time 0 gets null
    // too.
    if (lastMatchTime == m->time) return nullptr;
    lastMatchTime = m->time;

    Line line;
    // Defaults for the branches of chooseLine: the player on the ball and his side. A branch that
    // is about someone else overwrites them, and one that sets just a key relies on them.
    line.first = {m->playerOnBall, m->teamInPlay};
    line.clubSide = m->teamInPlay;
    comRes.flashing = false;

    TeamID colourSide = m->teamInPlay;
    if (m->engineState == E::GOAL) {
        const std::vector<cPlayerID>* players = playersOf(m->engineStateInfo.get(), "players");
        // A goal takes the colours of the first listed player's side; with no list it falls back
        // to the side next in play.
        colourSide = players && !players->empty() ? players->front().team : m->nextTeamInPlay;
        const EngineHooks& hooks = soccerEngine->hooks;
        if (hooks.GoalReplayShowing()) hooks.ForceSoundByReplay();
    }
    line.colourSide = colourSide;
    line.colours = coloursOf(colourSide);

    std::string text;
    try {
        // A throw from either call leaves the Line as far as it got. The text is dropped, but
        // colours and flashing set before the throw still reach comRes below.
        chooseLine(*m, line);
        text = compose(*m, line);
    } catch (const std::exception& e) {
        // A state without the entries its line needs says nothing.
        Debug::LogError(std::string("cCommentary.updateCommentary(): no line for engine state ") +
                        std::to_string(m->engineState) + ": " + e.what());
        text.clear();
    }

    comRes.text = std::move(text);
    comRes.colours = line.colours ? line.colours : noColours;
    comRes.flashing = line.flashing;
    showingCommentary = !comRes.text.empty();
    hasChanges = false;
    return &comRes;
}

// The order of the branches matters, as several conditions overlap: the two foul branches test the
// neighbouring states and come before the plain tests of the same states further down.
void cCommentary::chooseLine(cMatch& m, Line& line) {
    const std::int32_t state = m.engineState;
    cStateInfo* info = m.engineStateInfo.get();
    const TeamID other = cSoccerEngine::otherTeam(m.teamInPlay);
    // For states about one named player. Throwing before anything is written keeps the defaults
    // from being said as if they were that player.
    auto namedFromInfo = [&](Line& l) {
        const std::optional<TeamID> team = teamOf(info, "team");
        const std::optional<std::int32_t> number = intOf(info, "playerNum");
        if (!team || !number) throw std::out_of_range("the state names no \"team\" and \"playerNum\"");
        l.first = {*number, *team};
        l.clubSide = *team;
    };

    if (state == E::GOAL) {
        const std::vector<cPlayerID>* players = playersOf(info, "players");
        if (!players || players->empty()) return;
        const cPlayerID scorer = players->front();
        // A missing "goalType" reads as 0; it is not written in: the next
        // state's message carries this state's information, so a line asked
        // before the goal is applied live would change the written match.
        line.key = "comm-g-a-1";
        line.first = {scorer.playerNum, scorer.team};
        // With goalType 4, an own goal, the club named is the opponent: an own goal by a HOME
        // player names the AWAY club, while his own name is still looked up on the HOME side.
        line.clubSide = intIs(info, "goalType", 4) ? cSoccerEngine::otherTeam(scorer.team) : scorer.team;
        if (gt == 4) line.colours = coloursOf(cSoccerEngine::otherTeam(line.colourSide));
        line.flashing = true;
    } else if (state == E::KICK_OFF) {
        line.key = "comm-ko-a-1";
    } else if (state == E::MATCH_END || state == E::MATCH_END_DEPART) {
        line.key = "comm-ft-a-1";
    } else if (m.prevEngineState <= 13 && isFoulRestart(state)) {
        // Reached when the restart follows directly on a state numbered 13 or below. Unless it is
        // an offside the key stays empty, because foulLine has already spoken in the state before.
        // The later branches for these four states therefore apply when the previous state is
        // above 13, for example a penalty being prepared after a card.
        line.first = {m.prevPlayerOnBall, other};
        line.clubSide = other;
        if (textIs(info, "type", "offside")) line.key = pick(kOffsideKeys);
    } else if (state <= 13 && isFoulRestart(m.nextEngineState)) {
        // Speaks one state early, while the foul's own record is still in force. An offside gets
        // no key here and is announced by the branch above once its restart state arrives.
        foulLine(m, line);
    } else if (state == E::HITTING_POST) {
        // The key is put together from parts: a ball that hits the frame after a save with "post"
        // 0 gives "comm-savepost-a-1". A "post" of 2, or none at all, means the bar, so without a
        // save before it the key is "comm-bar-a-1".
        line.key = std::string("comm-") + (m.prevEngineState == E::KEEPER_MAKING_SAVE ? "save" : "") +
                   (has(info, "post") && !intIs(info, "post", 2) ? "post-a-1" : "bar-a-1");
    } else if (state == E::THROW_IN) {
        line.key = "comm-throw-a-1";
    } else if (state == E::GOAL_KICK) {
        line.key = "comm-goalkick-a-1";
    } else if (state == E::CORNER) {
        line.key = "comm-corner-a-1";
    } else if (state == E::PENALTY) {
        line.key = getComment(getShotFlags(&m), cActionCommentary::Shot);
    } else if (state <= 13) {
        actionLine(m, line);
    } else if (state == E::FIRST_HALF_END) {
        line.key = "comm-ht-a-1";
    } else if (state == E::SECOND_HALF_END) {
        line.key = "comm-ft-a-1";
    } else if (state == E::ET_FIRST_HALF_END) {
        line.key = "comm-et-ht-a-1";
    } else if (state == E::ET_SECOND_HALF_END) {
        line.key = "comm-et-ft-a-1";
    } else if (state == E::KEEPER_MAKING_SAVE) {
        // During a save the keeper is the one on the ball, so the shooter is the previous player.
        // The club named is the keeper's.
        line.first = {m.prevPlayerOnBall, m.prevTeamInPlay};
        line.keeper = {m.playerOnBall, m.teamInPlay};
        line.clubSide = m.teamInPlay;
        line.key = getComment(getSaveFlags(&m), cActionCommentary::Save);
        // getComment returns an empty key when no group fits the bits; a save still gets a line.
        if (line.key.empty()) line.key = "comm-save-a-1";
    } else if (state == E::OUT_OF_PLAY) {
        outOfPlayLine(m, line);
    } else if (state == E::KICK_OFF_PREPARE) {
        const std::optional<std::int32_t> phase = intOf(info, "phase");
        // Guards the index into the key list: phase 1 gives "comm-kop-half", while a missing phase
        // or one past the end leaves the key empty and the bar silent.
        if (phase && *phase >= 0 && *phase < static_cast<std::int32_t>(kKickOffPrepareKeys.size()))
            line.key = kKickOffPrepareKeys[static_cast<std::size_t>(*phase)];
    } else if (state == E::THROW_IN_PREPARE) {
        line.key = "comm-throwp-a-1";
    } else if (state == E::GOAL_KICK_PREPARE) {
        line.key = "comm-goalkickp-a-1";
    } else if (state == E::CORNER_PREPARE) {
        line.key = "comm-cornerp-a-1";
    } else if (state == E::PENALTY_PREPARE) {
        line.key = pick(kPenaltyPrepareKeys);
    } else if (state == E::FREE_KICK_PREPARE) {
        line.key = "comm-fkp-a-1";
    } else if (state == E::YELLOW_CARD || state == E::RED_CARD || state == E::SECOND_YELLOW_CARD) {
        // Runs before the draw, so a card without a named player throws and gives no line. The
        // card's pair then replaces the side's colours.
        namedFromInfo(line);
        if (state == E::YELLOW_CARD) {
            line.key = pick(kYellowCardKeys);
            line.colours = ycColours;
        } else {
            line.key = pick(state == E::RED_CARD ? kRedCardKeys : kSecondYellowKeys);
            line.colours = rcColours;
        }
    } else if (state == E::CARD_DECISION || state == E::NO_CARD) {
        // A missing "team" is accepted as silence here, whereas a "team" without a "playerNum"
        // throws in namedFromInfo and is logged.
        if (!has(info, "team")) return;
        namedFromInfo(line);
        line.key = state == E::CARD_DECISION ? "comm-carddecision-a-1" : "comm-cardwarning-a-1";
    } else if (state == E::INJURY_ASSESS) {
        namedFromInfo(line);
        line.key = "comm-inj-assess";
    } else if (state == E::INJURY_PHYSIO_RUN_ON || state == E::INJURY_PHYSIO_ASSESS) {
        namedFromInfo(line);
        line.key = "comm-inj-assess-physio";
    } else if (state == E::INJURY_MEDICS_ASSESS) {
        // Nothing is said while the medics look.
    } else if (state == E::INJURY_NO_WITHDRAWAL || state == E::INJURY_TEMP_WITHDRAWAL) {
        namedFromInfo(line);
        line.key = "comm-inj-no-withdrawal";
    } else if (state == E::INJURY_WITHDRAWAL) {
        namedFromInfo(line);
        line.key = "comm-inj-withdrawal";
    } else if (state == E::TACTICS_PREPARE) {
        const std::optional<TeamID> team = teamOf(info, "team");
        if (!team) throw std::out_of_range("the state names no \"team\"");
        line.colours = coloursOf(*team);
        line.key = "comm-sub-intro-1";
    } else if (state == E::SUB_START || state == E::SUB_END) {
        substitutionLine(m, line);
    } else if (state == E::INST_START) {
        const std::optional<TeamID> team = teamOf(info, "team");
        const std::optional<std::int32_t> changes = intOf(info, "instChanges");
        if (!team || !changes) throw std::out_of_range("the state names no \"team\" and \"instChanges\"");
        line.clubSide = *team;
        line.colours = coloursOf(*team);
        line.key = *changes == -1 ? "comm-inst" : "comm-f";
    } else {
        // States not named above are described by the player's action, just like those numbered 13
        // or below; an action without a case in actionLine leaves the key empty.
        actionLine(m, line);
    }
}

void cCommentary::foulLine(cMatch& m, Line& line) {
    // The foul is spread over two states: "checkFoul", with both players, lies in the current one,
    // and "foulPos" in the next.
    const cStateInfo* next = m.nextEngineStateInfo.get();
    if (textIs(next, "type", "offside")) return;
    Ref<v3d> foulPos = next ? next->tryV3d("foulPos") : Ref<v3d>();
    const cStateInfo* info = m.engineStateInfo.get();
    const InfoValue* value = info ? info->find("checkFoul") : nullptr;
    // No "checkFoul" entry simply means nothing to say. An entry of another type, or a foul
    // without both players, throws below instead.
    if (!value) return;
    const Ref<cFoul>* foul = std::get_if<Ref<cFoul>>(value);
    if (!foul || !*foul || !(*foul)->tackledPlayer || !(*foul)->tackler || !(*foul)->tackledPlayer->team)
        throw std::out_of_range("\"checkFoul\" holds no foul with both players");
    if (!foulPos) throw std::out_of_range("the next state holds no \"foulPos\"");
    const cFoul& f = **foul;
    const TeamID fouled = f.tackledPlayer->team->homeAway;
    // Club and colours belong to the side that was fouled, even though the first name in the
    // ordinary line is the tackler's.
    line.clubSide = fouled;
    line.colours = coloursOf(fouled);
    // Decided by where the foul happened and the fouled side's goalDirection. The penalty line
    // returns before the roles are set, so its first role remains the player on the ball.
    if (soccerEngine->inPenaltyArea(foulPos.get(), f.tackledPlayer->team->goalDirection)) {
        line.key = "comm-20-1";
        line.flashing = true;
        return;
    }
    line.key = getComment(getFoulFlags(&m), cActionCommentary::Foul);
    // The tackler's side is derived as the opponent of the fouled side, so his own team pointer is
    // not needed and is not checked.
    line.first = {f.tackler->playerNum, cSoccerEngine::otherTeam(fouled)};
    line.second = {f.tackledPlayer->playerNum, fouled};
}

// Chooses a line from the ball's present position when the table lines gave none or do not apply.
// word is "save" or "miss" and becomes part of the key.
std::string cCommentary::heightFallback(cMatch& m, const std::string& word, bool boundaryKeys) const {
    Ref<v3d> ball = m.ball->getPosition(0.0f);
    const v3d& goal = *soccerEngine->matchSetup->dimensions.goal;
    // Balls at or above goal.vz split by distance from the middle. With goal.vy at 7 the limit is
    // 7 / 2 + 1 = 4.5, so a miss at vy 5 gives "comm-misstopside-a-1" and one at vy 4 gives
    // "comm-misstop-a-1".
    if (ball->vz >= goal.vz)
        return std::abs(ball->vy) > goal.vy / 2.0f + 1.0f ? "comm-" + word + "topside-a-1" : "comm-" + word + "top-a-1";
    if (word == "save") return "comm-" + word + "side-a-1";
    // The caller passes false after a shot, which gets this fixed line without a look at
    // "boundaryInfo".
    if (!boundaryKeys) return "comm-wide-g-1";
    const std::optional<std::vector<std::int32_t>> b = intsOf(m.engineStateInfo.get(), "boundaryInfo");
    if (!b) return "missc-LSP-8";
    if (b->size() < 2) throw std::out_of_range("\"boundaryInfo\" holds fewer than two entries");
    // A first entry other than 0 settles the key by itself. With 0, the second entry tells whose
    // goal it is, and the key depends on whether that side is now in play.
    if ((*b)[0] != 0) return "comm-wide-t-1";
    return m.whoseGoal((*b)[1]) == m.teamInPlay ? "comm-wide-g-1" : "comm-wide-c-1";
}

void cCommentary::outOfPlayLine(cMatch& m, Line& line) {
    const cStateInfo* info = m.engineStateInfo.get();
    const std::string word = m.prevEngineState == E::KEEPER_MAKING_SAVE ? "save" : "miss";
    // Tested before the previous action, so a shot that went out off the frame gets the post or
    // bar line and not one from the Miss table.
    if (m.prevEngineState == E::HITTING_POST) {
        line.key = has(info, "post") && !intIs(info, "post", 2) ? "comm-postmiss-a-1" : "comm-barmiss-a-1";
    } else if (m.prevAction == actions::DRIBBLE || m.prevAction == actions::CONTROL) {
        // Play has passed to another player or side by now, so the one who ran the ball out is
        // read from the previous fields.
        line.first = {m.prevPlayerOnBall, m.prevTeamInPlay};
        line.clubSide = m.prevTeamInPlay;
        const std::optional<std::vector<std::int32_t>> b = intsOf(info, "boundaryInfo");
        if (!b) {
            line.key = "comm-runout-a-1";
            return;
        }
        if (b->size() < 2) throw std::out_of_range("\"boundaryInfo\" holds fewer than two entries");
        if ((*b)[0] != 0) line.key = "comm-runout-t-1";
        else line.key = m.whoseGoal((*b)[1]) == m.teamInPlay ? "comm-runout-g-1" : "comm-runout-c-1";
    } else if (m.prevAction == actions::SHOOT) {
        const TeamID keeperSide = cSoccerEngine::otherTeam(m.prevTeamInPlay);
        line.clubSide = m.prevTeamInPlay;
        line.first = {m.prevPlayerOnBall, m.prevTeamInPlay};
        const cTeam* keepers = m.team(keeperSide);
        // The empty iterator stands in when there is no team, and the test below checks keepers
        // first, so it is not compared or dereferenced in that case. Entry 1 of teamPos is taken
        // as the goalkeeper.
        auto keeper = keepers ? keepers->teamPos.find(1) : cTeam::PlayerMap::const_iterator();
        if (!keepers || keeper == keepers->teamPos.end() || !keeper->second)
            throw std::out_of_range("the side facing the shot has no goalkeeper");
        line.keeper = {keeper->second->playerNum, keeperSide};
        line.key = getComment(getMissFlags(&m), cActionCommentary::Miss);
        // word still matters here: a shot that went out after a save and below goal.vz gives
        // "comm-saveside-a-1", not the wide line.
        if (line.key.empty()) line.key = heightFallback(m, word, false);
    } else {
        line.key = heightFallback(m, word, true);
    }
}

void cCommentary::substitutionLine(cMatch& m, Line& line) {
    const cStateInfo* info = m.engineStateInfo.get();
    const std::optional<TeamID> team = teamOf(info, "team");
    const std::optional<std::vector<std::int32_t>> off = intsOf(info, "playersOff");
    const std::optional<std::vector<std::int32_t>> on = intsOf(info, "playersOn");
    const std::optional<std::vector<std::int32_t>> swaps = intsOf(info, "swapsOn");
    // All four entries must be present, though the lists may be empty; an empty playersOn is
    // handled just below.
    if (!team || !off || !on || !swaps)
        throw std::out_of_range("the state lacks \"team\", \"playersOff\", \"playersOn\" or \"swapsOn\"");
    const bool ending = m.engineState == E::SUB_END;
    line.clubSide = *team;
    line.colours = coloursOf(*team);
    if (on->empty()) {
        // With nobody coming on, a change of positions alone is announced once, at the start; the
        // end of the break then says nothing.
        if (!ending && !swaps->empty()) line.key = "comm-swap";
        return;
    }
    // The start names those going off and the end those coming on, so one key scheme serves both
    // with different names.
    const std::vector<std::int32_t>& named = ending ? *on : *off;
    auto at = [&](std::size_t i) {
        if (i >= named.size()) throw std::out_of_range("fewer players named than taken off");
        return named[i];
    };
    line.first = {at(0), *team};
    // The number of names follows playersOff even when they are taken from playersOn. If the
    // second list is shorter, at() throws rather than reading past its end.
    if (off->size() >= 2) line.second = {at(1), *team};
    if (off->size() >= 3) line.third = {at(2), *team};
    const std::optional<TeamID> done = teamOf(info, "doneTeam");
    if (!done) throw std::out_of_range("the state names no \"doneTeam\"");
    // Builds the rest of the key. At the start, with doneTeam HOME and four players coming on, n
    // is 2 and c is capped at 3, giving "comm-sub-off-2-3"; the cap matches the three names a Line
    // can hold.
    const int n = *done == TeamID::HOME ? 2 : 1;
    const std::size_t c = std::min<std::size_t>(on->size(), 3);
    line.key = std::string("comm-sub-") + (ending ? "on" : "off") + "-" + std::to_string(n) + "-" + std::to_string(c);
}

void cCommentary::actionLine(cMatch& m, Line& line) {
    const bool sameSide = m.nextTeamInPlay == m.teamInPlay;
    switch (m.action) {
        case actions::PASS: {
            if (sameSide) {
                // In a pass line the receiver is the first name and the passer the second, the
                // reverse of the default where the player on the ball comes first.
                line.first = {m.nextPlayerOnBall, m.teamInPlay};
                line.second = {m.playerOnBall, m.teamInPlay};
                line.key = getComment(getPassFlags(&m), cActionCommentary::Pass);
            }
            // An empty key is left when the ball goes to the other side or no Pass group fits; the
            // direction of the ball then decides.
            if (!line.key.empty()) return;
            Ref<v3d> v = m.ball->getVelocity(0.0f);
            // Testing vx for 0 first avoids the division. A velocity of (3, 7) has a slope of 2.33
            // and counts as sideways; (-3, 2) has 0.67, and with goalDirection 1 the product is
            // -3, so the pass goes backwards.
            if (v->vx == 0.0f || std::abs(v->vy / v->vx) > 2.0f) line.key = "comm-p-s-1";
            else
                line.key = v->vx * static_cast<float>(m.team(m.teamInPlay)->goalDirection) > 0.0f ? "comm-p-f-1"
                                                                                                  : "comm-p-b-1";
            return;
        }
        case actions::DRIBBLE:
            // The tests run from special to general: a rebound off the frame wins over who had the
            // ball before, and number 1 is singled out only once possession has changed sides.
            if (m.prevEngineState == E::HITTING_POST) line.key = "comm-col-a-1";
            else if (m.teamInPlay == m.prevTeamInPlay) line.key = "comm-d-a-1";
            else if (m.playerOnBall == 1) line.key = "comm-on-a-1";
            else line.key = "comm-int-a-1";
            return;
        case actions::SHOOT: line.key = getComment(getShotFlags(&m), cActionCommentary::Shot); return;
        case actions::LONG_BALL:
            // Unlike a pass, a long ball has no line by direction: one that reaches the other
            // side, or fits no group, is silent.
            if (!sameSide) return;
            line.first = {m.nextPlayerOnBall, m.teamInPlay};
            line.second = {m.playerOnBall, m.teamInPlay};
            line.key = getComment(getPassFlags(&m), cActionCommentary::Pass);
            return;
        default: return;
    }
}

std::string cCommentary::compose(const cMatch& m, const Line& line) const {
    // Returns before the text lookup, so silence costs no request for an empty key.
    if (line.key.empty()) return {};
    const EngineHooks& hooks = soccerEngine->hooks;
    // The translation service drops the "string-" that the keys are stored under.
    std::string text = hooks.Text(line.key);
    // Added before the placeholders are filled, so the scorer's name goes in along with the rest.
    if (m.engineState == E::GOAL) text += " {Player1}!";
    std::vector<std::pair<std::string, std::string>> names;
    const std::string first = getPlayerName(line.first.team, line.first.playerNum);
    // The same name is offered under several placeholders, so a text may use whichever form it was
    // written with.
    names.emplace_back("Player1", first);
    names.emplace_back("Player Name 1", first);
    names.emplace_back("Player Name", first);
    const std::string club = getTeamName(line.clubSide);
    names.emplace_back("Team1", club);
    names.emplace_back("Club Name", club);
    // Keeper and second player share the placeholder "Player2". No branch sets both roles, so the
    // two entries do not meet; a new line that needs both would have to use the longer names.
    if (line.keeper.playerNum >= 1) {
        const std::string keeper = getPlayerName(line.keeper.team, line.keeper.playerNum);
        names.emplace_back("Player2", keeper);
        names.emplace_back("Goalkeeper Name", keeper);
    }
    if (line.second.playerNum >= 1) {
        const std::string second = getPlayerName(line.second.team, line.second.playerNum);
        names.emplace_back("Player2", second);
        names.emplace_back("Player Name 2", second);
    }
    if (line.third.playerNum >= 1) {
        const std::string third = getPlayerName(line.third.team, line.third.playerNum);
        names.emplace_back("Player3", third);
        names.emplace_back("Player Name 3", third);
    }
    return TextTemplate::Fill(text, names);
}

void cCommentary::setSoundData(cMatch* match, cState* state, cState* state2) {
    if (!match || !state) return;
    cSoundData& s = soundData;
    s.engineState = state->engineState;
    s.prevEngineState = state->prevEngineState;
    s.action = state->action;
    s.prevAction = state->prevAction;
    s.teamInPlay = state->teamInPlay;
    s.prevTeamInPlay = state->prevTeamInPlay;
    s.nextTeamInPlay = state->nextTeamInPlay;
    s.playerOnBall = state->playerOnBall;
    s.prevPlayerOnBall = state->prevPlayerOnBall;
    s.nextPlayerOnBall = state->nextPlayerOnBall;

    // The positions are copied into the record's own vectors, so the record
    // holds on to none of the engine's.
    if (!s.ballStartPos) s.ballStartPos = makeRef<v3d>();
    // A ball without sections has no position to ask for, so the start stays as last recorded
    // while the other facts are still updated.
    if (match->ball && !match->ball->Sections().empty()) {
        Ref<v3d> start = match->ball->getPositionAbs(state->time);
        s.ballStartPos->vx = start->vx;
        s.ballStartPos->vy = start->vy;
        s.ballStartPos->vz = 0.0f;
        if (state2) {
            // The end may be the very vector of the start, after construction or a state with no
            // successor. It needs its own before it is written, or the end position would
            // overwrite the start.
            if (!s.ballEndPos || s.ballEndPos == s.ballStartPos) s.ballEndPos = makeRef<v3d>();
            Ref<v3d> end = match->ball->getPositionAbs(state2->time);
            s.ballEndPos->vx = end->vx;
            s.ballEndPos->vy = end->vy;
            s.ballEndPos->vz = 0.0f;
        }
    }
    // Runs even when the ball had no sections, so an end from an earlier state does not linger.
    if (!state2) s.ballEndPos = s.ballStartPos;

    if (!s.ballVel) {
        s.forward = true;
    } else {
        auto home = state->teams.find(TeamID::HOME);
        // With no home record the direction is 0, the product below is 0 and forward comes out
        // false.
        const float homeDirection =
            home != state->teams.end() && home->second ? static_cast<float>(home->second->goalDirection) : 0.0f;
        // One stored direction serves both sides, as they play towards opposite ends: with HOME at
        // 1, an AWAY ball moving at vx -4 gives 4 and counts as forward.
        const float direction = state->teamInPlay == TeamID::AWAY ? -homeDirection : homeDirection;
        s.forward = s.ballVel->vx * direction > 0.0f;
    }
    s.engineStateInfo = state->engineStateInfo;
    if (state->prevEngineState == E::HITTING_POST) {
        // Written only when the state that hit the frame carries the entry, so postIdx otherwise
        // keeps its earlier value.
        if (const std::optional<std::int32_t> post = intOf(state->prevEngineStateInfo.get(), "post")) s.postIdx = *post;
    }
    s.startTime = state->time;
    s.endTime = state->nextStateTime;
    // Raised last, once the whole record is filled in.
    soundChanges = true;
}

void cCommentary::SetupHomeAwayColours(const Color& home, const Color& away) {
    auto pairFor = [](const Color& kit) {
        Color text{1.0f, 1.0f, 1.0f, 1.0f};
        // Weighted brightness of the kit decides the text colour. A kit of (1, 0.84, 0) gives
        // 0.299 + 0.493 = 0.79 and black text; (0.8, 0, 0) gives 0.24 and white.
        const float grey = 0.299f * kit.r + 0.587f * kit.g + 0.114f * kit.b;
        // Compared as double on purpose to keep the edge exact: the float nearest 0.7 lies
        // slightly below the double 0.7, so a grey of exactly that float gets white text.
        if (static_cast<double>(grey) >= 0.7) text = Color{0.0f, 0.0f, 0.0f, 1.0f};
        return pairOf(ColorConversions::ToColor32(kit), ColorConversions::ToColor32(text));
    };
    // New pairs replace the old ones rather than being written into them, so a comRes from an
    // earlier request keeps its former colours until the next line is made.
    teamColours[TeamID::HOME] = pairFor(home);
    teamColours[TeamID::AWAY] = pairFor(away);
}

}  // namespace ME
