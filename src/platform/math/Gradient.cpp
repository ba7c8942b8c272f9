/*
 * Sorts colour and alpha keys separately and evaluates both sets through one shared template, so
 * they may differ in number and times. The search walks forward through the keys and therefore
 * needs the order that SetKeys establishes.
 */
#include "platform/math/Gradient.h"

#include <algorithm>

namespace {

// The key pair around t and the blend between them: (index, fraction) with
// the value = key[index] + fraction * (key[index + 1] - key[index]).
template <class Key, class Value, class Lerp>
Value evaluate(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Value (*get)(const Key&),
               Lerp lerp) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // t lies strictly between the end times here, so the walk stops by the last key at the latest.
    std::size_t i = 1;
    while (keys[i].time < t) ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // With keys at 0, 0.5 and 1, t = 0.2 takes the key at 0.5.
    if (mode == GradientMode::Fixed) return get(b);
    const float span = b.time - a.time;
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return lerp(get(a), get(b), f);
}

Color colorOf(const GradientColorKey& k) { return k.color; }
float alphaOf(const GradientAlphaKey& k) { return k.alpha; }

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Stable, so two keys at one time keep their given order and form a hard step between them.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color c = evaluate(colorKeys_, time, mode, Color{1, 1, 1, 1}, &colorOf, [](Color a, Color b, float f) {
        return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1.0f};
    });
    // Replaces the alpha from the colour pass, including that of a colour key returned whole.
    c.a = evaluate(alphaKeys_, time, mode, 1.0f, &alphaOf, [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}
