#pragma once
// The absolute rotation: a person's facing over match simulation time, the
// angular counterpart of the absolute run. It is kept beside the relative
// rotation (which is what the engine and clients read), never replaced, only
// extended at its end and cut. Queries take a time relative to
// `cSimClock::simTime`.
#include "me/geometry/Ref.h"
#include "me/geometry/cRotSection.h"

#include <cstdint>
#include <vector>

namespace ME {

class cNewRot : public RefCounted {
public:
    std::vector<Ref<cRotSection>> sections;  // start-time order, simulation times
    std::int32_t numSections = 0;            // sections in use
    float stop = 0.0f;                       // simulation time at which the rotation ends
    std::int32_t flag = 0;
    float debugAng1 = 0.0f;

    static constexpr float maxSpeed = 6.0f;  // rad/s
    static constexpr float maxAcc = 60.0f;   // rad/s^2

    // One still section starting at stopTime.
    explicit cNewRot(float angle = 0.0f, float stopTime = 0.0f);

    // Appends a section of duration t starting at `stop`, then `stop` += t.
    void addSection(float t, float ang, float vel, float acc);

    // Facing (wrapped) and angular velocity at simulation time simTime + t.
    float angle(float t) const;
    float angvel(float t) const;

    // Drops the sections starting after the simulation time `time` (the
    // first one always stays) and ends the rotation there at the latest.
    void chopEnd(float time);
    // Cuts at liveTime and, when the rotation ended earlier, extends it to
    // liveTime at the angle and spin it had at its end; true when extended.
    bool syncToLiveTime(float liveTime);

private:
    int inUse() const;
    const cRotSection& sectionAtAbs(float T) const;
    float angleAbs(float T) const;
    float angvelAbs(float T) const;
};

}  // namespace ME
