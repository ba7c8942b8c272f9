#pragma once
// The runtime's colour: red, green, blue and alpha from 0 to 1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
};
