#pragma once
// Keyframe curves: keys of time, value, in-tangent and out-tangent, kept in
// ascending time and evaluated by cubic Hermite interpolation between
// neighbouring keys. Before the first key and after the last the wrap mode
// decides: clamp (hold the end value), loop or ping-pong over the keys' span.
// Adding a key at a time that already holds one adds nothing and reports -1.
//
// Automatic (smooth) tangents: a key added with AddKey(time, value) gets in
// and out tangents equal to the mean of the slopes of its two neighbouring
// segments (the one segment's slope at either end of the curve, 0 for a
// lone key); the neighbours of a new key that were themselves added with
// automatic tangents are smoothed again. Keys given whole keep the tangents
// they carry (flat keys carry 0).
#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys in time order; a later key at the time of an earlier one is
    // dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The index of the new key, or -1 when a key already has that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Out-of-range indices change nothing.
    void RemoveKey(int index);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    int insert(const Keyframe& key, bool automatic);
    void smooth(int index);

    std::vector<Keyframe> keys_;
    std::vector<bool> automatic_;
};
