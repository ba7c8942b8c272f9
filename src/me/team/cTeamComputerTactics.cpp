// The computer manager of the side the user does not manage in a
// single-player match. Its steps run as the viewer reaches the states (goals,
// sendings-off, injuries, open play), never while states are simulated: they
// fill the match-day tactic record with the side's tactics, substitutions,
// injuries and sendings-off, and weigh late substitutions by the score and
// the time windows. Their draws come from the match-day generator, so a
// rollback neither repeats nor undoes them. A late substitution takes the
// least fit outfield players off for the best-rated substitutes for their
// places, asked for as a user asks: the match makes the change at its next
// stop.
#include "me/team/cTeam.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/NumberOfSubs.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/TacticInfo.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

namespace {

// The late-substitution windows open this many minutes in, each moved by
// its own drawn offset.
constexpr double kWindowA = 60.0;
constexpr double kWindowB = 70.0;
constexpr double kWindowC = 80.0;
constexpr double kExtraWindowA = 50.0;
constexpr double kExtraWindowB = 65.0;
constexpr double kOffsetMin = -2.0;
constexpr double kOffsetMax = 2.0;
// How often a side changes, by how far it trails.
constexpr double kChanceFarBehind = 0.7;
constexpr double kChanceTwoBehind = 0.6;
constexpr double kChanceClose = 0.1;
// Seconds of the viewer's clock between two substitution checks.
constexpr float kCheckGap = 300.0f;
// The position code of a goalkeeper.
constexpr int kKeeperCode = 1;

// One change: the squad slots of the player going off and of the one coming on.
struct LateChange {
    int off = 0;
    int on = 0;
};

// Up to `changes` substitutions from the line-up: the outfield players on the
// pitch who have not been sent off, the least fit first (ties by shirt
// order), each for the best-rated substitute left on the bench who plays his
// position, or failing one the best-rated outfield substitute (ties by shirt
// order). The line-up is changed to match.
std::vector<LateChange> pickLateChanges(const cSquad& squad, const TacticInfo& info, cTactics::LineUp& lineUp,
                                        int changes) {
    const int slots = std::min(static_cast<int>(lineUp.size()), cSquad::NUM_SLOTS);
    auto record = [&](int slot) -> const SeFixtureInfo::SePlayerInfo* {
        if (!squad.teamInfo) return nullptr;
        const auto& players = squad.teamInfo->players;
        const std::size_t number = static_cast<std::size_t>(slot + 1);
        return number < players.size() ? players[number].get() : nullptr;
    };
    // Who is where is read from the line-up as it was before any change.
    const std::vector<std::int32_t> before(lineUp.begin(), lineUp.end());
    auto at = [&](int slot) { return before[static_cast<std::size_t>(slot)]; };

    std::vector<int> tired;
    for (int s = 0; s < slots; ++s)
        if (at(s) > 0 && at(s) < squad.numStart && squad.isAvailable(s) && record(s)) tired.push_back(s);
    std::stable_sort(tired.begin(), tired.end(), [&](int a, int b) {
        return info.fitness[static_cast<std::size_t>(a)] < info.fitness[static_cast<std::size_t>(b)];
    });

    std::vector<bool> used(static_cast<std::size_t>(slots), false);
    std::vector<LateChange> out;
    for (int off : tired) {
        if (static_cast<int>(out.size()) >= changes) break;
        const int code = record(off)->pos;
        int best = -1;
        bool bestFits = false;
        for (int b = 0; b < slots; ++b) {
            const SeFixtureInfo::SePlayerInfo* sub = record(b);
            if (used[static_cast<std::size_t>(b)] || at(b) < squad.numStart || !sub || sub->pos == kKeeperCode ||
                !squad.isAvailable(b) || squad.isSubbedOff(b))
                continue;
            const bool fits = sub->pos == code;
            if (best < 0 || (fits && !bestFits) || (fits == bestFits && sub->rating > record(best)->rating)) {
                best = b;
                bestFits = fits;
            }
        }
        if (best < 0) break;
        used[static_cast<std::size_t>(best)] = true;
        std::swap(lineUp[static_cast<std::size_t>(off)], lineUp[static_cast<std::size_t>(best)]);
        out.push_back({off, best});
    }
    return out;
}

}  // namespace

std::vector<bool>& cTeam::runOnce() {
    if (!RunOnce) {
        RunOnce = std::vector<bool>(static_cast<std::size_t>(std::max(NumberOfSubs::maxSubsForFixture, 0)), true);
        count = NumberOfSubs::maxSubsForFixture;
    }
    return *RunOnce;
}

bool cTeam::CanWeMakeASub(float gametime) {
    const int N = NumberOfSubs::maxSubsForFixture;
    if ((N != 3 && N != 5) || randomIntervals.size() < 3) return false;
    const double m = std::floor(static_cast<double>(gametime) / 60.0);
    const std::vector<double>& o = randomIntervals;
    if (N == 3) {
        return (o[0] + kWindowA <= m && runOnce()[0]) || (o[1] + kWindowB <= m && runOnce()[1]) ||
               (o[2] + kWindowC <= m && runOnce()[2]);
    }
    if (count == -1) count = 5;
    return o[0] + kWindowA <= m || o[1] + kWindowB <= m || o[2] + kWindowC <= m || o[2] + kExtraWindowA <= m ||
           o[2] + kExtraWindowB <= m;
}

void cTeam::manageAITactics(TeamID team, int type) {
    if (MatchDebugSettings::Instance().debugMulti) return;
    cMatch* m = match();
    // After a red card or an injury off, changes asked for earlier no longer fit.
    if (type == engineStates::RED_CARD || type == engineStates::SENDING_OFF ||
        type == engineStates::SECOND_YELLOW_CARD || type == engineStates::INJURY_WITHDRAWAL)
        m->clearPendingTactics(team);
    Ref<cTactics> tactics = m->getTeamTactics(team, false);
    if (tactics->pending) return;

    TacticInfo& info = SeController::seTacticInfo;
    fillTacticObjectFromSETactics(&info, tactics);
    if (!m->matchStats) throw std::logic_error("cTeam::manageAITactics: the match has no statistics");
    const cTeamStats& stats = m->matchStats->team(team);
    const cTeamStats& opposition = m->matchStats->team(cSoccerEngine::otherTeam(team));
    info.numsubsmade = static_cast<int>(stats.sub.size());
    info.numinj = static_cast<int>(stats.injIDs.size());
    info.numreds = static_cast<int>(stats.rcIDs.size());
    info.numreds_opp = static_cast<int>(opposition.rcIDs.size());
    if (info.numsubsmade >= NumberOfSubs::maxSubsForFixture) return;

    for (std::size_t i = 0; i < stats.sub.size() && i < info.subsmade.size(); ++i)
        info.subsmade[i].plyoff = stats.sub[i].playerOff;
    for (std::size_t i = 0; i < stats.injIDs.size() && i < info.injinfo.size(); ++i) {
        const int n = stats.injIDs[i];
        info.injinfo[i].plyoff = n - 1;
        const auto& records = stats.injInfo.at(static_cast<std::size_t>(n));
        if (!records || records->empty())
            throw std::logic_error("cTeam::manageAITactics: an injured player without an injury record");
        info.injinfo[i].time = static_cast<int>(std::floor(records->front().time / 60.0f));
    }
    for (std::size_t i = 0; i < stats.rcIDs.size() && i < info.redinfo.size(); ++i) {
        const int n = stats.rcIDs[i];
        info.redinfo[i].plyoff = n - 1;
        info.redinfo[i].time = static_cast<int>(std::floor(stats.rcInfo.at(static_cast<std::size_t>(n)) / 60.0f));
    }
}

void cTeam::DoLateMatchSubs(TeamID team) {
    cMatch* m = match();
    if (!m->matchStats) throw std::logic_error("cTeam::DoLateMatchSubs: the match has no statistics");
    const int N = NumberOfSubs::maxSubsForFixture;
    TacticInfo& info = SeController::seTacticInfo;
    const cTeamStats& stats = m->matchStats->team(team);
    info.numsubsmade = static_cast<int>(stats.sub.size());
    if (info.numsubsmade >= N) return;

    const int own = stats.score;
    const int theirs = m->matchStats->team(cSoccerEngine::otherTeam(team)).score;
    const int deficit = std::max(0, theirs - own);

    RNG& random = MatchdayData::Random;
    if (randomIntervals.empty())
        for (int k = 0; k < N; ++k) randomIntervals.push_back(random.GetRand(kOffsetMin, kOffsetMax));
    // The viewer's clock as the state being shown starts: the same in every
    // role and at every frame rate, with or without a scene.
    const float viewing = cMatch::simTime;
    const float gametime = m->simTimeToMatchTime(viewing);
    // Drawn on every call that gets this far, whatever the windows say.
    const double r = random.GetRand(0.0, 1.0);

    const int free = N - info.numsubsmade;
    int changes = 0;
    if (CanWeMakeASub(gametime)) {
        if (deficit >= 3) changes = r < kChanceFarBehind ? free : (free < 2 ? 0 : free - 1);
        else if (deficit == 2) changes = r < kChanceTwoBehind ? std::min(free, 2) : (free > 0 ? 1 : 0);
        else changes = r < kChanceClose ? std::min(free, 2) : 0;
        changes = std::min(changes, free);
    }
    if (changes < 1 || info.numsubsmade >= N || !(viewing - lastSubCheckTime > kCheckGap)) return;

    Ref<cTactics> tactics = m->getTeamTactics(team, true);
    fillTacticObjectFromSETactics(&info, tactics);
    cSquad& sq = *m->squad(team);
    // A change already asked for is made first.
    if (!sq.hasPendingInstructions()) {
        lastSubCheckTime = viewing;
        const std::vector<LateChange> picked = pickLateChanges(sq, info, *tactics->lineUp, changes);
        if (!picked.empty()) {
            tactics->inst = nullptr;
            if (m->setTeamTactics(tactics.get(), team).success)
                for (const LateChange& c : picked) subbedOff.push_back(c.off + 1);
        }
    }
    if (team != m->managedTeam) OppSubs = subbedOff;
}

void cTeam::UpdateTacticsAfterSendOff(TeamID team) {
    if (hasPerformedLineupChange) return;
    hasPerformedLineupChange = true;
    cMatch* m = match();
    Ref<cTactics> tactics = m->getTeamTactics(team, true);
    fillTacticObjectFromSETactics(&SeController::seTacticInfo, tactics);
    m->setTeamTactics(tactics, team);
    m->triggerInstructionState();
}

float cTeam::GetFitnessByID(int id) const {
    for (const auto& [number, player] : playerCache)
        if (player && player->attributes && player->attributes->id == id) return player->getFitness();
    return 0.0f;
}

bool cTeam::IsPlayerSentOff(int id) const {
    for (const auto& [number, player] : playerCache) {
        if (!player || !player->attributes || player->attributes->id != id) continue;
        if (squad) return squad->isSentOff(number - 1);
        return player->hasBeenSentOff;
    }
    return false;
}

void cTeam::debugSetTactics() {
    if (!soccerEngine || !soccerEngine->rand) throw std::logic_error("cTeam::debugSetTactics: no match generator");
    cRand& rand = *soccerEngine->rand;
    const int a = rand.Int(10);
    const int b = rand.Int(7);
    std::swap(debugLineup[static_cast<std::size_t>(a + 2)], debugLineup[static_cast<std::size_t>(b + 11)]);
    Ref<cTactics::LineUp> lineUp = makeRef<cTactics::LineUp>(debugLineup.begin(), debugLineup.end());
    Ref<cTactics> request = makeRef<cTactics>(0.0f, inst.get(), lineUp.get(), false);
    match()->setTeamTactics(request, homeAway);
}

}  // namespace ME
