/*
 * Gathers what is known of each shot and sums it into tables of distance, kind, origin and
 * outcome. shotFacts reads a single engine state; readShots walks a finished match's states beside
 * its list of shots and looks at the states that follow to see how each one ended. Text then
 * prints the tables. Both lists have to be in time order, and entry n of ballAt belongs to shot n.
 */
#include "ShotFigures.h"

#include "me/flow/actions.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/v3d.h"

#include <cmath>
#include <cstdio>

namespace matchrun {

namespace {

using es = ME::engineStates;

// A shot that follows a save or the frame this soon is a rebound, s.
constexpr float REBOUND_SECONDS = 3.0f;

const char* shotKind(int type) {
    using t = ME::cSoccerEngine::shotTypes;
    switch (static_cast<t>(type)) {
        case t::KICK: return "kick";
        case t::PLACED: return "placed";
        case t::DRIVE: return "drive";
        case t::HEADER: return "header";
        case t::CHIP: return "chip";
        case t::VOLLEY: return "volley";
        case t::DIVING_HEADER: return "diving header";
        default: return "other or not written";
    }
}

// Keeps the order x, y, z: readShots takes index 1 as across and index 2 as up.
std::array<float, 3> point(const ME::v3d& v) { return {v.vx, v.vy, v.vz}; }

// A shot can be flagged both on target and blocked; the tally then leaves it out of the on-target
// count.
void count(ShotTally& t, const ShotFacts& f, bool goal) {
    ++t.shots;
    if (f.onTarget && !f.blocked) ++t.onTarget;
    if (goal) ++t.goals;
}

std::string tallyText(const ShotTally& t) {
    char line[96];
    std::snprintf(line, sizeof line, "%d shots, %d on target, %d goals", t.shots, t.onTarget, t.goals);
    return line;
}

}  // namespace

// The shot's kind and aim come from the state's own info, its result from the next state's info.
// Where an info or a key is absent, the fact keeps its default or is false, and the shot is still
// returned.
std::optional<ShotFacts> shotFacts(const ME::cState& state) {
    if (state.action != ME::actions::SHOOT) return std::nullopt;
    ShotFacts f;
    f.time = state.time;
    if (const ME::cStateInfo* now = state.engineStateInfo.get()) {
        if (now->has("shotType")) f.shotType = now->getEnum("shotType", ME::eInfoDictionaryTypes::shotTypes);
    }
    const ME::cStateInfo* result = state.nextEngineStateInfo.get();
    if (result) {
        f.onTarget = result->has("shotOnTarget") && result->getBool("shotOnTarget");
        f.blocked = result->has("shotBlocked") && result->getBool("shotBlocked");
        f.diveSave = result->has("saveMethod");
        const ME::cStateInfo* now = state.engineStateInfo.get();
        ME::Ref<ME::v3d> end = result->tryV3d("shotEndPos");
        ME::Ref<ME::v3d> aim = now ? now->tryV3d("aimPos") : nullptr;
        // Both points are needed to measure an error; without them the shot stays out of the
        // averages.
        if (end && aim) {
            f.aimed = true;
            f.aim = point(*aim);
            f.end = point(*end);
        }
    }
    return f;
}

ShotFigures readShots(const MatchResult& result, const std::vector<std::optional<std::array<double, 2>>>& ballAt) {
    ShotFigures s;
    const std::vector<StateLine>& states = result.states;
    // Far enough back that a shot at time 0 is 1000 seconds after it, and so no rebound.
    float lastCheck = -1000.0f;  // the last save, shot off the frame or block
    std::size_t shot = 0;        // the next of result.shots
    for (std::size_t i = 0; i < states.size(); ++i) {
        const StateLine& st = states[i];
        const int next = i + 1 < states.size() ? states[i + 1].engineState : 0;
        while (shot < result.shots.size() && result.shots[shot].time < st.time) ++shot;
        // The times are compared exactly, so a shot must carry the very time of its state. A shot
        // whose time matches no state is stepped over and counted nowhere.
        const bool isShot = shot < result.shots.size() && result.shots[shot].time == st.time;
        // The index moves past a shot only at a later state. With a shot at 12.0 and the next
        // state at 12.8, the loop above has just stepped on, and the shot before the index is the
        // one at 12.0.
        const bool afterShot = i > 0 && shot > 0 && result.shots[shot - 1].time == states[i - 1].time;
        if (st.engineState == es::GOAL && i > 0 && !afterShot) ++s.goalsFrom["not a shot: after " + stateName(states[i - 1].engineState)];
        if (!isShot) {
            if (st.engineState == es::KEEPER_MAKING_SAVE || st.engineState == es::HITTING_POST) lastCheck = st.time;
            continue;
        }
        const std::size_t index = shot;
        const ShotFacts& f = result.shots[index];
        const bool goal = next == es::GOAL;
        count(s.all, f, goal);
        // A shot without a ball position still counts in the other tables, so the bands may add up
        // to fewer than all shots.
        if (index < ballAt.size() && ballAt[index]) {
            const auto& b = *ballAt[index];
            // Taking the absolute x folds both ends of the pitch into one. A ball at (-40, 5)
            // gives hypot(-12, 5) = 13.
            const double d = std::hypot(std::fabs(b[0]) - 52.0, b[1]);
            // A distance equal to a limit falls in the band above it. Past the last limit the
            // index equals SHOT_DISTANCES.size(), so byDistance needs one entry more than there
            // are limits.
            std::size_t band = 0;
            while (band < SHOT_DISTANCES.size() && d >= SHOT_DISTANCES[band]) ++band;
            count(s.byDistance[band], f, goal);
        }
        count(s.byKind[shotKind(f.shotType)], f, goal);
        std::string origin = "open play";
        // A set piece takes precedence over a rebound. In open play, a check at 100.0 makes a shot
        // at 102.5 a rebound, but not one at 103.5.
        if (st.engineState == es::FREE_KICK) origin = "free kick";
        else if (st.engineState == es::PENALTY) origin = "penalty";
        else if (st.time - lastCheck <= REBOUND_SECONDS) origin = "rebound (a save or the frame before)";
        count(s.byOrigin[origin], f, goal);

        std::string outcome;
        // The order decides: a blocked shot that goes straight out of play is listed as wide or
        // over, and one the keeper then saves as blocked.
        if (goal) outcome = "in";
        else if (next == es::HITTING_POST) outcome = "off the frame";
        else if (next == es::OUT_OF_PLAY) outcome = "wide or over";
        else if (f.blocked) outcome = "blocked by an outfield player";
        else if (next == es::KEEPER_MAKING_SAVE) {
            // The save is the state after the shot, so the one after that shows whether the keeper
            // kept the ball.
            const int after = i + 2 < states.size() ? states[i + 2].engineState : 0;
            outcome = std::string(f.diveSave ? "saved by a dive" : "reached by the keeper on its way") +
                      (after == es::KEEPER_KICK_PREPARE ? ", held" : ", pushed away");
        } else {
            outcome = "left loose (" + stateName(next) + ")";
        }
        // The suffix becomes part of the key, so one ending can fill two rows, with and without
        // it.
        if (f.onTarget) outcome += ", on target";
        ++s.byOutcome[outcome];
        if (f.aimed) {
            ++s.aimed;
            s.aimErrorAcross += std::fabs(f.end[1] - f.aim[1]);
            s.aimErrorUp += std::fabs(f.end[2] - f.aim[2]);
        }
        // Has to follow the origin test above, or a blocked shot would count as its own rebound.
        // For a block, this is the only place where the time is noted.
        if (next == es::KEEPER_MAKING_SAVE || next == es::HITTING_POST || f.blocked) lastCheck = st.time;
    }
    // Turns the sums into means; with no aimed shot there is nothing to divide by.
    if (s.aimed) {
        s.aimErrorAcross /= s.aimed;
        s.aimErrorUp /= s.aimed;
    }
    return s;
}

std::string ShotFigures::Text() const {
    std::string s = "  shots: " + tallyText(all) + "\n";
    // One label for each entry of byDistance, in the same order; changing the limits means
    // changing these too.
    static constexpr std::array<const char*, 6> bands = {"below 6 m", "6-10 m", "10-15 m", "15-20 m", "20-25 m",
                                                         "25 m and more"};
    for (std::size_t b = 0; b < byDistance.size(); ++b)
        if (byDistance[b].shots) s += "    from " + std::string(bands[b]) + ": " + tallyText(byDistance[b]) + "\n";
    for (const auto& [kind, t] : byKind) s += "    " + kind + ": " + tallyText(t) + "\n";
    for (const auto& [origin, t] : byOrigin) s += "    " + origin + ": " + tallyText(t) + "\n";
    s += "  how the shots end:\n";
    for (const auto& [how, n] : byOutcome) s += "    " + std::to_string(n) + " " + how + "\n";
    char line[160];
    std::snprintf(line, sizeof line, "  struck point from the aimed point (%d shots): %.2f m across, %.2f m up\n",
                  aimed, aimErrorAcross, aimErrorUp);
    s += line;
    for (const auto& [from, n] : goalsFrom) s += "  goal " + from + ": " + std::to_string(n) + "\n";
    return s;
}

}  // namespace matchrun
