#pragma once
// The small arithmetic the team-shape code shares: clamping with the lower
// bound tested first (so a range given upside down yields its lower bound
// below it and its upper bound above it), clamping to 0..1, interpolation
// with the parameter clamped to 0..1, and a sign that counts 0 as positive.
namespace ME::shape {

inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clampf(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float signOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace ME::shape
