/*
 * Keeps two parallel arrays, the keys in strictly ascending time and a flag for each telling
 * whether its tangents are computed. Additions go through one sorted insertion, after which the
 * smoothing step may rewrite tangents around the new key. Evaluation first wraps the time into the
 * keys' span, then finds the surrounding pair by binary search, which relies on that order.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // The stable sort keeps keys of equal time in the order given, so the first survives: (1, 5),
    // (0, 0), (1, 9) becomes (0, 0), (1, 5).
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (const Keyframe& k : keys) {
        if (!keys_.empty() && keys_.back().time == k.time) continue;
        keys_.push_back(k);
        automatic_.push_back(false);
    }
}

int AnimationCurve::insert(const Keyframe& key, bool automatic) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    // Taken before the insertion, which invalidates the iterator; the flag must go in at the same
    // index.
    const int index = static_cast<int>(at - keys_.begin());
    keys_.insert(at, key);
    automatic_.insert(automatic_.begin() + index, automatic);
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) { return insert(key, false); }

int AnimationCurve::AddKey(float time, float value) {
    const int index = insert(Keyframe(time, value), true);
    if (index < 0) return -1;
    smooth(index);
    // The new key splits its neighbours' segment and so changes their slopes. Neighbours given
    // whole are left alone.
    if (index > 0 && automatic_[static_cast<std::size_t>(index - 1)]) smooth(index - 1);
    if (index + 1 < length() && automatic_[static_cast<std::size_t>(index + 1)]) smooth(index + 1);
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
    automatic_.erase(automatic_.begin() + index);
}

void AnimationCurve::smooth(int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    auto slope = [this](std::size_t a, std::size_t b) {
        const float dt = keys_[b].time - keys_[a].time;
        return dt > 0.0f ? (keys_[b].value - keys_[a].value) / dt : 0.0f;
    };
    float tangent = 0.0f;
    const bool hasLeft = i > 0, hasRight = i + 1 < keys_.size();
    if (hasLeft && hasRight) {
        // Keys (0, 0), (1, 2), (3, 2) have slopes 2 and 0, so the middle tangent is 1.
        tangent = 0.5f * (slope(i - 1, i) + slope(i, i + 1));
    } else if (hasLeft) {
        tangent = slope(i - 1, i);
    } else if (hasRight) {
        tangent = slope(i, i + 1);
    }
    keys_[i].inTangent = keys_[i].outTangent = tangent;
}

namespace {

// Maps a time outside [start, end] back into it.
float wrapTime(float time, float start, float end, WrapMode mode) {
    const float span = end - start;
    if (mode == WrapMode::Clamp || span <= 0.0f) return std::clamp(time, start, end);
    float offset = std::fmod(time - start, mode == WrapMode::Loop ? span : 2.0f * span);
    // fmod keeps the sign of its first operand, so times before the start need one more period:
    // with span 2, looping -0.5 gives 1.5.
    if (offset < 0.0f) offset += mode == WrapMode::Loop ? span : 2.0f * span;
    // The second half of the double period runs backwards: with span 2, an offset of 3 becomes 1.
    if (mode == WrapMode::PingPong && offset > span) offset = 2.0f * span - offset;
    return start + offset;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (time < first.time) time = wrapTime(time, first.time, last.time, preWrapMode);
    if (time > last.time) time = wrapTime(time, first.time, last.time, postWrapMode);
    // These two returns also cover a lone key, and leave a time strictly between the ends, so the
    // search below has a key on both sides.
    if (time <= first.time) return first.value;
    if (time >= last.time) return last.value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor dt. With flat tangents and values 0
    // and 10, s = 0.25 gives h01 = 0.15625 and a result of 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
