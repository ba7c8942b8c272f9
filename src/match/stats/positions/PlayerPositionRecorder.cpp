/*
 * Turns engine states into per-player position samples, heatmap points and possession times, and
 * answers queries about them. A state first passes the skip list; then the starting ends are
 * learnt if still unknown, each moving player's position is turned to a common direction and
 * handed to the heatmap and to his store, and the player on the ball is credited with the time to
 * the next state. The stores live at namespace scope and the recorder is a scene component, so the
 * static queries work without a recorder, but they find nothing until OnMatchStart has made the
 * stores.
 */
#include "match/stats/positions/PlayerPositionRecorder.h"

#include "match/stats/StatsPositionConverter.h"
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/StartingEnds.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/positions/SamplingSwitches.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace stats {

using namespace ME;

float PlayerPositionRecorder::sampleRate = 0.5f;
TeamID StartingEnds::NegativeEndTeam = TeamID::HOME;
TeamID StartingEnds::PositiveEndTeam = TeamID::HOME;

namespace {
Handle<PlayerPositionRecorder> instance;
// Null before the first OnMatchStart and after Cleanup, so users of these maps check for that.
// They outlast a recorder destroyed with its scene, since OnDestroy leaves them alone.
std::unique_ptr<std::map<int, PlayerPositionStore>> homePositions;
std::unique_ptr<std::map<int, PlayerPositionStore>> awayPositions;

// States in which the players are not sampled: dead balls being set up,
// breaks, celebrations, injuries and the tactics and substitution stops.
bool skippedState(int code) {
    switch (code) {
        case 7: case 10: case 52: case 54: case 100: case 102: case 103: case 200: case 205: case 210:
        case 211: case 212: case 213: case 221: case 224: case 250: case 252: case 303: case 401: case 402:
        case 403: case 404: case 406: case 407: case 408: case 601: case 607:
            return true;
        default:
            return code >= 500 && code <= 509;
    }
}

// Null for an index out of range or an empty section, which lets GetDistanceOfRun pass over gaps.
v3d* sectionStart(const cRun& run, int i) {
    if (i < 0 || i >= static_cast<int>(run.sections.size()) || !run.sections[static_cast<std::size_t>(i)]) return nullptr;
    return run.sections[static_cast<std::size_t>(i)]->pos.get();
}

cTeam* liveTeam(TeamID side) {
    cMatch* m = StatsMatch::Match();
    if (!m) return nullptr;
    auto it = m->teams.find(side);
    return it == m->teams.end() ? nullptr : it->second.get();
}
}  // namespace

SamplingSwitches& SamplingSwitches::Current() {
    static SamplingSwitches live;
    return live;
}

PlayerPositionRecorder* PlayerPositionRecorder::Instance() {
    // A recorder already being destroyed counts as gone, so a new one takes its place in the
    // handle.
    if (PlayerPositionRecorder* r = instance.get(); r && !r->IsDestroying()) return r;
    GameObject* go = GameObject::Create("Player Position Recorder");
    instance = go->AddComponent<PlayerPositionRecorder>();
    return instance.get();
}

std::map<int, PlayerPositionStore>* PlayerPositionRecorder::mapFor(TeamID team) {
    if (team == TeamID::HOME) return homePositions.get();
    if (team == TeamID::AWAY) return awayPositions.get();
    return nullptr;
}

const std::map<int, PlayerPositionStore>* PlayerPositionRecorder::Stores(TeamID team) { return mapFor(team); }

void PlayerPositionRecorder::OnMatchStart() {
    if (!homePositions) homePositions = std::make_unique<std::map<int, PlayerPositionStore>>();
    if (!awayPositions) awayPositions = std::make_unique<std::map<int, PlayerPositionStore>>();
    homePositions->clear();
    awayPositions->clear();
    // A store for each cached squad player is made up front because possession time is credited
    // only to players who already have one.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        if (cTeam* t = liveTeam(side))
            for (const auto& [num, player] : t->playerCache) (*mapFor(side))[num];
    totalPosessionTime = homePosessionTime = awayPosessionTime = 0.0f;
    canSamplePositions = true;
}

void PlayerPositionRecorder::OnTeamMakeupChange(TeamID team, int player) {
    // Indexing makes an empty store for a new number and leaves an existing one, with its samples,
    // untouched.
    if (auto* m = mapFor(team)) (*m)[player];
}

void PlayerPositionRecorder::OnSubstitutionCheck() {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        cTeam* t = liveTeam(side);
        auto* m = mapFor(side);
        if (!t || !m) continue;
        for (const auto& [num, player] : t->players) (*m)[num];
    }
}

bool PlayerPositionRecorder::ShouldSamplePosition() const {
    return SamplingSwitches::Current().Sampling() && canSamplePositions;
}

bool PlayerPositionRecorder::ShouldPositionBeRecorded(const cState& state) { return !skippedState(state.engineState); }

// Teams change ends between periods, so periods 1 and 3 look at the end a side started from and
// other periods at the opposite one. If HOME started at the positive end and AWAY at the negative,
// both are mirrored in periods 1 and 3 and neither in 2 and 4; with the ends swapped it is the
// other way round. Each side thus keeps one direction throughout.
bool PlayerPositionRecorder::mirrored(TeamID side, int period) const {
    const int p = period;
    const bool odd = p == 1 || p == 3;
    if (side == TeamID::HOME)
        return odd ? StartingEnds::PositiveEndTeam == TeamID::HOME : StartingEnds::NegativeEndTeam == TeamID::HOME;
    if (side == TeamID::AWAY)
        return odd ? StartingEnds::NegativeEndTeam == TeamID::AWAY : StartingEnds::PositiveEndTeam == TeamID::AWAY;
    return false;
}

void PlayerPositionRecorder::AddPositionsFromCurrentState(const cState& state) {
    // Tested before the values are taken out of the state; AddPositions tests again because it can
    // be called directly.
    if (!ShouldPositionBeRecorded(state)) return;
    AddPositions(StatePositions::Of(state));
}

void PlayerPositionRecorder::AddPositions(const StatePositions& state) {
    if (skippedState(state.engineState)) return;
    CheckForPlayersSprinting();
    for (const StatePositions::Side& team : state.sides) {
        const TeamID side = team.side;
        bool& known = side == TeamID::HOME ? gotHomeStartPos : gotAwayStartPos;
        // Decided once per side for this recorder, from the first listed player and only if he has
        // a run. An x of exactly 0 counts as the positive end.
        if ((side == TeamID::HOME || side == TeamID::AWAY) && !known && !team.players.empty() &&
            team.players.front().hasRun) {
            if (team.players.front().first.x < 0.0f)
                StartingEnds::NegativeEndTeam = side;
            else
                StartingEnds::PositiveEndTeam = side;
            known = true;
        }
        for (const StatePositions::Player& p : team.players) {
            // Players whose run covers less than 10 in a straight line from first to last point
            // are left out: they get no sample, no heat and no distance from this state.
            if (!p.hasRun || Distance(p.first, p.last) < 10.0f) continue;
            // The state's own period: a presented match may already be
            // playing a later one than the state it samples.
            const float m = mirrored(side, state.period) ? -1.0f : 1.0f;
            // The middle of the run is what gets recorded. Negating both x and y turns it half way
            // round the centre spot, and the -1 asks the store to measure the distance from the
            // previous sample itself.
            AddPosition(state.time, v3d(m * p.middle.x, m * p.middle.y, m * p.middle.z), side, p.playerNum, -1.0f);
        }
    }
    // The player on the ball is credited with the whole gap to the next state: a state at 12.0
    // followed by one at 13.5 gives him 1.5.
    RecordPlayerInPosession(state.teamInPlay, state.playerOnBall, state.nextStateTime - state.time);
    // Set only after the loop, so that with SampleOncePerFrame every player of this state still
    // reaches the heatmap while later states of the frame do not. Update clears it.
    HeatmapUpdatedThisFrame = true;
    lastSample = state.time;
}

// Reports players of the live match moving at 90 percent of their top speed or more: with a top
// speed of 9 the threshold is 8.1. Without a listener the players are not looked at.
void PlayerPositionRecorder::CheckForPlayersSprinting() {
    const SamplingSwitches& live = SamplingSwitches::Current();
    if (!live.onSprint) return;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        cTeam* t = liveTeam(side);
        if (!t) continue;
        for (const auto& [num, player] : t->players) {
            if (!player) continue;
            // Asking for the top speed also stores it in the player; a
            // statistics reader must leave the match as it found it.
            const float kept = player->maximumSpeed;
            const float threshold = player->maxSpeed(true) / 100.0f * 90.0f;
            player->maximumSpeed = kept;
            Ref<v3d> v = player->getVelocity(0.0f);
            // Only movement along the ground counts, and a player without a velocity is taken as
            // standing still.
            const float speed = v ? std::sqrt(v->vx * v->vx + v->vy * v->vy) : 0.0f;
            // The listener is tested again because an earlier call in this loop may have removed
            // it.
            if (speed >= threshold && live.onSprint) live.onSprint(side, num);
        }
    }
}

void PlayerPositionRecorder::AddPosition(float time, const v3d& position, TeamID team, int playerOnBall,
                                         float runDist) {
    // The once-per-frame limit holds back only the heatmap; the store below receives each sample,
    // so distances stay complete.
    if (!(HeatmapController::SampleOncePerFrame && HeatmapUpdatedThisFrame))
        HeatmapController::Instance().AddPlayerPositionToHeatmap(team, playerOnBall, position);
    if (auto* m = mapFor(team)) (*m)[playerOnBall].AddPlayerPosition(position, time, runDist);
}

void PlayerPositionRecorder::RecordPlayerInPosession(TeamID teamOnBall, int playerOnBall, float time) {
    auto* m = mapFor(teamOnBall);
    if (!m) return;
    // A lookup rather than indexing: time for an unknown player is dropped from the team and match
    // totals too, which keeps the total equal to home plus away.
    auto it = m->find(playerOnBall);
    if (it == m->end()) return;
    it->second.AddTimeWithPosession(time);
    totalPosessionTime += time;
    (teamOnBall == TeamID::HOME ? homePosessionTime : awayPosessionTime) += time;
}

float PlayerPositionRecorder::GetPlayerPosessionValue(TeamID team, int player) {
    // Sides other than AWAY read the home stores here, unlike the queries that go through mapFor.
    auto* m = team == TeamID::AWAY ? awayPositions.get() : homePositions.get();
    if (!m) return 0.0f;
    auto it = m->find(player);
    return it == m->end() ? 0.0f : it->second.GetTimeOnBall();
}

float PlayerPositionRecorder::GetTotalTeamPosessionTime(TeamID team) const {
    return team == TeamID::HOME ? homePosessionTime : awayPosessionTime;
}

float PlayerPositionRecorder::GetPlayerDistanceMoved(TeamID team, int player) {
    auto* m = mapFor(team);
    // Indexing makes an empty store when the number is unknown, so the answer is 0 and the player
    // is listed among the stores from then on.
    return m ? (*m)[player].DistanceMoved() : 0.0f;
}

float PlayerPositionRecorder::GetTeamDistanceMoved(const std::string& team) {
    // Only the exact text "home" selects the home side; other text gives the away sum.
    auto* m = team == "home" ? homePositions.get() : awayPositions.get();
    float sum = 0.0f;
    if (m)
        for (const auto& [n, s] : *m) sum += s.DistanceMoved();
    return sum;
}

bool PlayerPositionRecorder::DoesPlayerExist(TeamID team, int player) {
    auto* m = mapFor(team);
    if (!m) return false;
    auto it = m->find(player);
    // A store alone is not enough, since OnMatchStart makes empty ones for the whole squad.
    return it != m->end() && it->second.Count() > 0;
}

StatsVector PlayerPositionRecorder::GetLastPositionRecorded(TeamID team, int player) {
    auto* m = mapFor(team);
    if (!m) return {};
    auto it = m->find(player);
    return it == m->end() ? StatsVector{} : it->second.GetLastRecordedPosition();
}

StatsVector PlayerPositionRecorder::GetClosestPositionToAtTime(float time, TeamID team, int player) {
    auto* m = mapFor(team);
    if (m)
        if (auto it = m->find(player); it != m->end())
            if (auto s = it->second.GetClosestPositionToTime(time)) return s->Position();
    return {};
}

// Adds the straight distances between the starts of neighbouring sections: starts at (0, 0), (3,
// 4) and (3, 10) give 5 + 6 = 11. A missing start drops both distances that touch it, and what
// follows the last start is not counted.
float PlayerPositionRecorder::GetDistanceOfRun(const cRun& run) {
    float d = 0.0f;
    for (int i = 1; i < run.numSections; ++i) {
        v3d* a = sectionStart(run, i - 1);
        v3d* b = sectionStart(run, i);
        if (a && b) d += v3d::dist(a, b);
    }
    return d;
}

std::map<int, std::optional<RecordedPlayerPosition>> PlayerPositionRecorder::GetAllPlayersAtTime(float timeToGet,
                                                                                                TeamID team) {
    std::map<int, std::optional<RecordedPlayerPosition>> out;
    if (auto* m = mapFor(team))
        for (const auto& [n, s] : *m) out.emplace(n, s.GetClosestPositionToTime(timeToGet));
    return out;
}

std::vector<int> PlayerPositionRecorder::GetAllPlayersOnTeam(TeamID t) {
    std::vector<int> out;
    // During a live match the list comes from the players now in the team, even if that leaves it
    // empty; the stores are used only when there is no match.
    if (StatsMatch::Match()) {
        if (cTeam* team = liveTeam(t))
            for (const auto& [n, p] : team->players) out.push_back(n);
        return out;
    }
    if (auto* m = mapFor(t))
        for (const auto& [n, s] : *m) out.push_back(n);
    return out;
}

// Frees the samples but keeps the stores, whose distance totals survive ClearData.
void PlayerPositionRecorder::ManyMatchesCleanup() {
    for (auto* m : {homePositions.get(), awayPositions.get()})
        if (m)
            for (auto& [n, s] : *m) s.ClearData();
}

void PlayerPositionRecorder::Cleanup() {
    for (auto* m : {awayPositions.get(), homePositions.get()})
        if (m)
            for (auto& [n, s] : *m) s.Cleanup();
    homePositions.reset();
    awayPositions.reset();
    if (PlayerPositionRecorder* r = instance.get(); r && !r->IsDestroying()) Object::Destroy(r->gameObject());
    instance = nullptr;
}

void PlayerPositionRecorder::OnDestroy() {
    // Compared first because Instance may already have put a newer recorder in the handle, which
    // must not be lost.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
