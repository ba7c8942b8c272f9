/*
 * Takes the values out of the engine state in one pass, so the result holds plain numbers and no
 * reference to the state's vectors. `Of` goes through the sides and players in order, leaves out
 * null ones, and uses `sectionStart` for the run points.
 */
#include "match/stats/positions/StatePositions.h"

#include "me/flow/cState.h"
#include "me/geometry/cRun.h"

namespace stats {

namespace {
bool sectionStart(const ME::cRun& run, int i, StatsVector& into) {
    if (i < 0 || i >= static_cast<int>(run.sections.size())) return false;
    const ME::cRunSection* s = run.sections[static_cast<std::size_t>(i)].get();
    if (!s || !s->pos) return false;
    into = {s->pos->vx, s->pos->vy, s->pos->vz};
    return true;
}
}  // namespace

StatePositions StatePositions::Of(const ME::cState& state) {
    StatePositions out;
    out.time = state.time;
    out.nextStateTime = state.nextStateTime;
    out.period = state.currentPeriod;
    out.engineState = state.engineState;
    out.teamInPlay = state.teamInPlay;
    out.playerOnBall = state.playerOnBall;
    for (const auto& [side, teamState] : state.teams) {
        if (!teamState) continue;
        Side s{side, {}};
        for (const ME::Ref<ME::cPlayerState>& ps : teamState->players) {
            if (!ps) continue;
            Player p;
            p.playerNum = ps->playerNum;
            const ME::cRun* run = ps->personState.run.get();
            // The chain stops at the first missing point, so hasRun means that the three were
            // read. With 5 sections the indices are 0, 2 and 4; with 1 section they are 0, 0 and
            // 0.
            p.hasRun = run && run->numSections > 0 && sectionStart(*run, 0, p.first) &&
                       sectionStart(*run, run->numSections / 2, p.middle) &&
                       sectionStart(*run, run->numSections - 1, p.last);
            s.players.push_back(p);
        }
        out.sides.push_back(std::move(s));
    }
    return out;
}

}  // namespace stats
