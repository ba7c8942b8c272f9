/*
 * Creates, hands out and drops the calling thread's settings object. The static shortcuts go
 * through Instance(), so calling one of them is enough to create it. A reference obtained earlier
 * dangles once DestroyInstance() has run on the same thread.
 */
#include "me/setup/MatchDebugSettings.h"

thread_local std::unique_ptr<MatchDebugSettings> MatchDebugSettings::instance_;

MatchDebugSettings::pitchDebugPoint::pitchDebugPoint(ME::v3d* point_) : point(point_) {}

MatchDebugSettings::pitchDebugPoint::pitchDebugPoint(ME::v3d* point_, const std::array<float, 4>& color_)
    : point(point_), color(color_) {}

MatchDebugSettings::pitchDebugPoint::pitchDebugPoint(ME::v3d* point_, const std::array<float, 4>& color_,
                                                     Shape shape_)
    : point(point_), color(color_), shape(shape_) {}

MatchDebugSettings& MatchDebugSettings::Instance() {
    if (!instance_) instance_ = std::make_unique<MatchDebugSettings>();
    return *instance_;
}

void MatchDebugSettings::DestroyInstance() { instance_.reset(); }

bool MatchDebugSettings::UseNewF2B() { return Instance().debugFormationsFromOppositionPositions; }

// Returned by reference, so a caller can change the stored levels through it.
std::array<int, 2>& MatchDebugSettings::DebugForceFouls() { return Instance().debugForceFouls; }

int MatchDebugSettings::DebugForceInjuries() { return Instance().debugForceInjuries; }
