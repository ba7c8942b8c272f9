// Construction and initialisation of the match root: the stores made with
// the match, the squads, sides and officials made by the initialisation, the
// period table and the first state.
#include "me/flow/cMatch.h"

#include "me/flow/SeController.h"
#include "me/flow/cCommentary.h"
#include "me/flow/cEvent.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cUpdater.h"
#include "me/flow/cState.h"
#include "me/geometry/cRand.h"
#include "me/interaction/MatchInputs.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cMedic.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cPlayerCollision.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/NumberOfSubs.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

namespace {

// The generator's step maps a seed of 0 (or a multiple of its modulus) to a
// side counter that the saved states do not carry, so such a match would
// re-simulate differently from a saved state. Any other seed is kept.
int usableSeed(int seed) { return seed % cRand::m == 0 ? 1 : seed; }

}  // namespace

void cMatch::constructMatchRoot() {
    prevBallPos = makeRef<v3d>();
    lastHoldPos = makeRef<v3d>();
    if (!playerCollision) playerCollision = std::make_unique<cPlayerCollision>();
    minorityReport = std::make_unique<cMinorityReport>();
    realtimeClock = &ownClock_;
    // Simulated here unless the engine root makes it a client or a server.
    matchMode = Mode::Standalone;
    interactions = std::make_unique<MatchInteractions>(this);
    inputs = std::make_unique<MatchInputs>(this);
    rollbacks = std::make_unique<MatchRollbacks>(this);
}

const EngineHooks& cMatch::hooks() const { return cSoccerEngine::hooksOf(soccerEngine); }

void cMatch::destroyMatchRoot() {
    // Nothing on this thread may reach a match that is gone.
    if (cEvent::match == this) cEvent::match = nullptr;
    if (cUpdater::match == this) cUpdater::match = nullptr;
    // The history and the stores refer to players and officials; drop them
    // while those still stand.
    currentState = nullptr;
    stateHistory.clear();
    stateHistoryCache.clear();
    matchStateOriginalList.clear();
    commentary.reset();
    physio.reset();
    medics.reset();
    linesmen[0].reset();
    linesmen[1].reset();
    referee.reset();
}

void cMatch::init(cMatchSetup* setup, const SeFixtureInfo& fixture, cSoccerEngine* engine) {
    if (!fixture.fixtureInfo) throw std::invalid_argument("cMatch::init: the match record holds no fixture");
    fixtureInfo = fixture.fixtureInfo;
    initShared(setup, engine);
}

void cMatch::init(cMatchSetup* setup, cSoccerEngine* engine) {
    if (!fixtureInfo) {
        SeController* controller = engine ? engine->seController : nullptr;
        SeFixtureInfo* record = controller ? controller->seFixInfo : nullptr;
        if (!record || !record->fixtureInfo)
            throw std::invalid_argument("cMatch::init: no match record was given and the scene controller has none");
        fixtureInfo = record->fixtureInfo;
    }
    initShared(setup, engine);
}

void cMatch::initShared(cMatchSetup* setup, cSoccerEngine* engine) {
    if (!setup) throw std::invalid_argument("cMatch::init: no set-up");
    if (!engine) throw std::invalid_argument("cMatch::init: no engine root");
    if (!fixtureInfo->home || !fixtureInfo->away)
        throw std::invalid_argument("cMatch::init: the fixture lacks a team record");

    instance = this;
    simTime = 0.0f;
    soccerEngine = engine;
    commentary = std::make_unique<cCommentary>(engine);
    matchSetup = setup;
    engine->hooks.BeginMatchUIEvents();

    // The fixture's substitution limit.
    NumberOfSubs::maxSubsForFixture = 5;
    NumberOfSubs::SetNumberOfSubsForFixture(5);

    engine->rand->setSeed(usableSeed(fixtureInfo->seed));

    managedTeam = fixtureInfo->home->isAI ? TeamID::AWAY : TeamID::HOME;

    squads.clear();
    teams.clear();
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        SeFixtureInfo::SeFixtureInfoTeamData* record =
            side == TeamID::HOME ? fixtureInfo->home.get() : fixtureInfo->away.get();
        auto s = std::make_unique<cSquad>(side, record, engine);
        s->init(setup);
        squads[side] = std::move(s);
    }
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        SeFixtureInfo::SeFixtureInfoTeamData* record =
            side == TeamID::HOME ? fixtureInfo->home.get() : fixtureInfo->away.get();
        teams[side] = std::make_unique<cTeam>(side, record, squads[side].get(), engine);
    }
    teams[TeamID::HOME]->SetOtherTeam(teams[TeamID::AWAY].get());
    teams[TeamID::AWAY]->SetOtherTeam(teams[TeamID::HOME].get());

    ball = std::make_unique<cBall>(this);
    referee = std::make_unique<cReferee>(engine);
    linesmen[0] = std::make_unique<cLinesman>(engine);
    linesmen[1] = std::make_unique<cLinesman>(engine);
    linesmen[1]->isOnLeftOfPitch = false;
    physio = std::make_unique<cPhysio>(engine);
    medics = std::make_unique<cMedic>(engine);

    finished = 0;
    liveMatchStateCount = -1;
    liveMatchTime = 0.0f;
    stateHistory.clear();
    historyLength = 0;
    currentState = nullptr;
    matchStats = engine->matchStats.get();
    if (!matchStats) throw std::logic_error("cMatch::init: the engine root holds no match statistics");
    matchStats->init(engine);
    initEngineStats();

    currentPeriod = 0;
    speedUpFactor = 1.0f;
    buildPeriods();

    minorityReport = std::make_unique<cMinorityReport>();

    initFirstState();

    // The commentary bar ("CommentryBox") is a scene object; the engine
    // build has no scene to look it up in.

    playersToKickOffPositions();
    runToNewRun(0.0f, 0.5f);
    // The first state was saved before the players took their kick-off places;
    // the state after it is prepared from where they now stand, so the saved
    // first state holds that too, or a rollback to it would start the match
    // from the places before.
    if (!stateHistory.empty())
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            stateHistory.front()->teams[side] = team(side)->saveState(stateHistory.front()->teams[side].get());
}

void cMatch::buildPeriods() {
    const cPeriods& p = matchSetup->periods;
    const float H = p.halfTime;
    const float F = p.fullTime;
    const bool extra = fixtureInfo && fixtureInfo->extraTime;
    const float E1 = extra ? p.etHalfTime : F;
    const float E2 = extra ? p.etFullTime : F;
    const float shootoutEnd = p.etFullTime + 3600.0f;
    periods[0] = {0.0f, H, 0.0f, H, 0.0f};
    periods[1] = {H, F, H, F, 0.0f};
    periods[2] = {F, E1, F, E1, 0.0f};
    periods[3] = {E1, E2, E1, E2, 0.0f};
    periods[4] = {E2, shootoutEnd, E2, shootoutEnd, 0.0f};
}

void cMatch::initFirstState() {
    cRand& rand = *soccerEngine->rand;
    currentPeriod = 0;
    time = clockTime = 0.0f;
    halfStart = true;
    prevEngineState = 0;
    engineState = nextEngineState =
        hooks().LaunchingTutorial() ? engineStates::TUTORIAL_PASSSHOOT_PREPARE : engineStates::MATCH_FIRST_STATE;
    engineStateInfo = makeRef<cStateInfo>();
    engineStateInfo->set("type", std::string("kickOffPrepare"));
    engineStateInfo->set("phase", std::int32_t{0});
    ball->initState();

    teamInPlay = rand.list(std::vector<TeamID>{TeamID::HOME, TeamID::AWAY});
    nextTeamInPlay = prevTeamInPlay = kickoffTeam = teamInPlay;

    referee->initState();
    physio->initState();
    medics->initState();
    const int direction = rand.list(std::vector<int>{-1, 1});
    if (hooks().LaunchingTutorial()) {
        teams[TeamID::HOME]->initState(-1);
        teams[TeamID::AWAY]->initState(1);
    } else {
        teams[TeamID::HOME]->initState(direction);
        teams[TeamID::AWAY]->initState(-direction);
    }
    linesmen[0]->initState();
    linesmen[1]->initState();
    nextStateTime = 5.0f;

    saveState();
    cUpdater::match = this;
    cEvent::match = this;
    updater->add(nextStateTime, cEvent::MATCH);
    doLiveUpdates(0);
    // The pre-match highlight; the scene controller's fast mode would skip it,
    // and no scene controller of this build runs in fast mode.
    setMinorityReport(0.0f, 4.0f, MatchEventType::Prematch);
}

void cMatch::playersToKickOffPositions() {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        team(side)->returnPlayersToKickOffPositions(0, teamInPlay, nullptr, false, true, false);
}

int cMatch::GetFutureLiveStateIndex(int n) const {
    const int last = static_cast<int>(stateHistory.size()) - 1;
    return std::min(liveStateIndex + n, last);
}

void cMatch::runToNewRun(float startTime, float nextTime) {
    for (cPerson* person : persons)
        if (auto* player = dynamic_cast<cPlayer*>(person)) player->runToNewRun(startTime, nextTime);
}

bool cMatch::isMultiplayerMatch() const { return MatchdayData::isMultiplayerMatch; }

cPlayer* cMatch::findPlayerByNumber(TeamID side, std::int32_t playerNum) {
    auto it = teams.find(side == TeamID::HOME ? TeamID::HOME : TeamID::AWAY);
    if (it == teams.end() || !it->second) return nullptr;
    return it->second->playerCache.get(playerNum);
}

void cMatch::addPlayerAnimation(cPlayer* player, cPlayerAnimation* animation) {
    if (!player) throw std::invalid_argument("cMatch::addPlayerAnimation: no player");
    player->AddPlayerAnimation(animation);
}

}  // namespace ME
