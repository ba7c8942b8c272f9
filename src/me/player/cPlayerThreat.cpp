// How dangerous an attacker is at a position for the side defending against
// him, and the noise a weak attribute adds to a formation value.
//
// Depth is measured in the defending side's frame, from its own goal line (0)
// to the far one (104). Inside the corridor in front of goal, level with or
// behind the defenders' back line, an attacker is a full threat; beyond it
// the threat falls off with depth (how far depends on his position) and,
// less, with width.
#include "me/player/cPlayer.h"

#include "me/geometry/cGameutil.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

float clampRange(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

float cPlayer::GetThreatLevel(v3d* position) {
    threatLevel = -1.0f;
    wideThreat = 0.0f;
    cTeam* defending = team ? team->otherTeam : nullptr;
    if (!defending) throw std::logic_error("cPlayer::GetThreatLevel: the player's side has no opponents");

    const float end = std::max(defending->formationReport.formationEdges.backline, threatHighestBeyondX);
    threatEndX = end;
    const float x = position->vx * static_cast<float>(defending->goalDirection) + 52.0f;
    const float y = std::fabs(position->vy);
    v3d::set(v3d::unheldOrNew(threatRelativePos), x, y, 0.0f);
    const float rx = threatRelativePos->vx;
    const float ry = threatRelativePos->vy;

    if (rx < end && ry < wideEdgeEnd) {
        threatLevel = 1.0f;
        return threatLevel;
    }

    float reach;
    switch (currentTacticalPos) {
        case TacticalPos::GK:
            return -1.0f;
        case TacticalPos::DC:
        case TacticalPos::DM:
        case TacticalPos::FC:
        case TacticalPos::FLR:
            reach = 34.666668f;
            break;
        case TacticalPos::AM:
        case TacticalPos::AMLR:
            reach = 39.666668f;
            break;
        case TacticalPos::DLR:
        case TacticalPos::DMLR:
        case TacticalPos::MC:
        case TacticalPos::MLR:
            reach = 44.666668f;
            break;
        default:
            reach = 0.0f;
            break;
    }
    const float start = end - threatHighestBeyondX + reach;
    threatStartX = start;
    if (rx > start) return -1.0f;

    const float depth = 1.0f - std::pow(clampRange((rx - end) / (start - end), 0.0f, 1.0f), 1.4f);
    const float width = 1.0f - clampRange((ry - wideEdgeEnd) / (wideEdgeStart - wideEdgeEnd), 0.0f, 1.0f);
    wideThreat = cGameutil::ApplyWeight(0.3f, width);
    threatLevel = depth * wideThreat;
    return threatLevel;
}

float cPlayer::AddAttributeNoise(float value, float attribute, float range, int noiseIndex, float min, float max) {
    if (noiseIndex < 0 || static_cast<std::size_t>(noiseIndex) >= formationNoiseValues.size())
        throw std::out_of_range("cPlayer::AddAttributeNoise: no noise value " + std::to_string(noiseIndex));
    const float noise = formationNoiseValues[static_cast<std::size_t>(noiseIndex)];
    return clampRange(value + (1.0f - attribute) * 0.5f * range * noise, min, max);
}

}  // namespace ME
