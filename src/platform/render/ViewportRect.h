#pragma once
// The part of its target a camera draws into, in normalised coordinates:
// (0, 0) the bottom-left corner, (1, 1) the top right.
namespace render {

struct ViewportRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;

    constexpr bool operator==(const ViewportRect&) const = default;
};

}  // namespace render
