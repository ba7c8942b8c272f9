// The members of the motion classes that reach beyond the math: runs and
// turns built for a person, the moves to and from the pitch's landmarks,
// and speeds drawn from the running engine's generator. The classes
// themselves are in geometry/.
#include "me/geometry/SectionClone.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/RunningEngine.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cPlaces.h"
#include "me/setup/cMatchSetup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ME {

// ---- runs of a person -------------------------------------------------------------------

namespace {
Ref<v3d> subEntranceAt(const cPlaces& places, int index, const char* who) {
    if (index < 0 || static_cast<std::size_t>(index) >= places.subEntrance.size())
        throw std::out_of_range(std::string(who) + ": no substitute entrance " + std::to_string(index));
    return v3d::clone(places.subEntrance[static_cast<std::size_t>(index)]);
}
}  // namespace

float cRun::randSpeed(const std::string& type) {
    const std::array<float, 2>* range = nullptr;
    if (type == "walk") range = &walkRange;
    else if (type == "jog") range = &jogRange;
    else if (type == "sprint") range = &sprintRange;
    if (!range) return 4.0f;
    cRand& rand = RunningEngine::generator("cRun::randSpeed");
    return (*range)[0] + ((*range)[1] - (*range)[0]) * rand.Float();
}

Ref<cRun> cRun::leaveOrEnterPitch(v3d* pos, const std::string& type, int goalDirection, int subIndex, float speed,
                                  bool enter) {
    const cPlaces& places = RunningEngine::places("cRun::leaveOrEnterPitch");
    const std::size_t side = goalDirection >= 1 ? 0 : 1;
    // Landmarks are copied so that no run shares (and later edits) them.
    Ref<v3d> place;
    if (type == "bench") place = v3d::clone(places.bench[side]);
    else if (type == "subEntrance") place = subEntranceAt(places, subIndex, "cRun::leaveOrEnterPitch");
    else place = places.tunnel();
    const float jog = cMatchSetup::movements.at("jog");
    return enter ? createRunFromTo(place, pos, jog) : createRunFromTo(pos, place, jog);
}

Ref<cRun> cRun::subApproachPitch(int goalDirection, bool enter, int orderIndex) {
    const cPlaces& places = RunningEngine::places("cRun::subApproachPitch");
    const std::size_t side = goalDirection >= 1 ? 0 : 1;
    Ref<v3d> entrance = subEntranceAt(places, orderIndex, "cRun::subApproachPitch");
    if (enter) return createRunFromTo(v3d::clone(places.bench[side]), entrance, 6.0f);
    Ref<v3d> tunnel = places.tunnel();
    return combine({createRunFromTo(entrance, tunnel, 2.0f), makeRef<cRun>(places.tunnel(), v3d::cache.Get(), 0.0f)});
}

Ref<cRun> cRun::append(cPerson* player, v3d* dest, float speed, float acc, int transition, float time) {
    if (!player || !dest) throw std::invalid_argument("cRun::append needs a person and a destination");
    player->debugTag();
    cRun* own = player->run;
    Ref<v3d> start = own ? position(own, own->stop) : v3d::clone(player->startPosition);
    Ref<v3d> vel = own ? velocity(own, own->stop) : v3d::clone(player->startVelocity);
    Ref<cRun> move = transition == 1 ? moveTo(start, dest, vel, speed, acc) : moveToTime(start, dest, vel, time, acc);
    if (!own) return move;
    // The move's sections continue the person's run from its end, on vectors of their own.
    const int n = move->inUse();
    for (int i = 0; i < n; ++i) {
        const cRunSection& s = *move->sections[i];
        SectionClone c = cloneSectionVectors(s);
        addSection(own, s.t + own->stop, c.pos, c.vel, c.acc);
    }
    own->used = true;
    own->stop += move->stop;
    return Ref<cRun>(own);
}

// ---- turns of a person --------------------------------------------------------------------

Ref<cRot> cRot::rotFromRun(cPerson* player, float ang, float timeLimit) {
    const float limit = std::min(timeLimit, player->getRunStateInterval());
    return followVelocities([player](float tau) { return player->getVelocity(tau); }, ang, limit);
}

// ---- absolute runs: random speeds and the way off ---------------------------------------

float cNewRun::speedRange(const std::array<float, 2>& range) {
    return range[0] + (range[1] - range[0]) * RunningEngine::generator("cNewRun::speedRange").Float();
}

float cNewRun::jogRange() { return speedRange(jogSpeedRange); }
float cNewRun::sprintRange() { return speedRange(sprintSpeedRange); }
float cNewRun::walkRange() { return speedRange(walkSpeedRange); }

float cNewRun::withdrawFromPos(float speed) {
    cPlaces& places = RunningEngine::places("cNewRun::withdrawFromPos");
    const float duration = moveTo(places.tunnel(), speed, 9.0f);
    addSection(10.0f, places.tunnel(), v3d::cache.Get(), nullptr);
    return duration;
}

}  // namespace ME
