/*
 * Answers timing questions about a timeline: clip weights, its length, and its playable tracks,
 * found by walking the track tree.
 */
#include "platform/anim/TimelineAsset.h"

#include <algorithm>

float TimelineClip::WeightAt(float t) const {
    // Both ends are inclusive, so without easing two clips that touch both weigh 1 at the shared
    // moment. A clip from 2 to 6 with easeOut 2 weighs 0.5 at 5.
    if (t < start || t > end()) return 0.0f;
    float w = 1.0f;
    if (easeIn > 0.0f) w = std::min(w, (t - start) / easeIn);
    if (easeOut > 0.0f) w = std::min(w, (end() - t) / easeOut);
    return std::clamp(w, 0.0f, 1.0f);
}

float TimelineTrack::End() const {
    float e = 0.0f;
    for (const TimelineClip& c : clips) e = std::max(e, c.end());
    for (const SignalMarker& m : markers) e = std::max(e, m.time);
    for (const auto& c : children) e = std::max(e, c->End());
    return e;
}

float TimelineAsset::duration() const {
    // Zero is a valid fixed length; clips running past a fixed length do not extend it.
    if (fixedDuration >= 0.0f) return fixedDuration;
    float e = 0.0f;
    for (const auto& t : rootTracks) e = std::max(e, t->End());
    for (const SignalMarker& m : markers) e = std::max(e, m.time);
    return e;
}

namespace {

void Collect(const std::shared_ptr<TimelineTrack>& t, std::vector<std::shared_ptr<TimelineTrack>>& out) {
    if (t->kind != TrackKind::Group) out.push_back(t);
    for (const auto& c : t->children) Collect(c, out);
}

}  // namespace

std::vector<std::shared_ptr<TimelineTrack>> TimelineAsset::GetOutputTracks() const {
    std::vector<std::shared_ptr<TimelineTrack>> out;
    for (const auto& t : rootTracks) Collect(t, out);
    return out;
}
