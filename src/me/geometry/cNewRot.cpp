#include "me/geometry/cNewRot.h"

#include "me/geometry/cRot.h"
#include "me/geometry/cSimClock.h"

#include <algorithm>

namespace ME {

cNewRot::cNewRot(float angle, float stopTime) {
    sections.push_back(makeRef<cRotSection>(stopTime, angle, 0.0f, 0.0f));
    numSections = 1;
    stop = stopTime;
}

void cNewRot::addSection(float t, float ang, float vel, float acc) {
    // Sections past the in-use count are dead; the new one follows the live ones.
    sections.resize(static_cast<std::size_t>(inUse()));
    sections.push_back(makeRef<cRotSection>(stop, ang, vel, acc));
    ++numSections;
    stop += t;
}

int cNewRot::inUse() const {
    const int n = static_cast<int>(sections.size());
    return numSections < n ? (numSections > 0 ? numSections : 0) : n;
}

// Searched from the nearer end. Going backward, a section starting exactly at
// T is passed over and the previous one is evaluated at its end.
const cRotSection& cNewRot::sectionAtAbs(float T) const {
    const int last = inUse() - 1;
    int i;
    if (T - sections[0]->t < sections[last]->t - T) {
        i = 0;
        while (i != last && T >= sections[i + 1]->t) ++i;
    } else {
        i = last;
        while (i > 0 && T <= sections[i]->t) --i;
    }
    return *sections[i];
}

float cNewRot::angleAbs(float T) const {
    if (inUse() == 0) return 0.0f;
    const cRotSection& s = sectionAtAbs(T);
    const float dt = T - s.t;
    return cRot::clamp(s.ang + dt * s.vel + dt * dt * s.acc / 2.0f);
}

float cNewRot::angvelAbs(float T) const {
    if (inUse() == 0) return 0.0f;
    const cRotSection& s = sectionAtAbs(T);
    const float dt = T - s.t;
    return s.vel + dt * s.acc;
}

float cNewRot::angle(float t) const { return angleAbs(cSimClock::simTime + t); }
float cNewRot::angvel(float t) const { return angvelAbs(cSimClock::simTime + t); }

void cNewRot::chopEnd(float time) {
    numSections = inUse();
    // Keeping the first section keeps the rotation answerable; cutting before
    // its start still ends the rotation at `time`.
    while (numSections > 1 && time < sections[numSections - 1]->t) --numSections;
    sections.resize(static_cast<std::size_t>(numSections));
    stop = std::min(stop, time);
}

bool cNewRot::syncToLiveTime(float liveTime) {
    chopEnd(liveTime);
    if (liveTime > stop) {
        const float d = liveTime - stop;
        addSection(d, angleAbs(stop), angvelAbs(stop), 0.0f);
        return true;
    }
    return false;
}

}  // namespace ME
