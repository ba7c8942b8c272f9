#pragma once
// The overlay's parts by the names the match loader gives them: the first
// object, in tree order, at the path below the match canvas
// ("OverlayCanvasMatch") or below one of its descendants (a path may start
// at the panel holding the part), hidden objects included.
#include <string_view>

class GameObject;

namespace overlay {

GameObject* FindOverlayPart(std::string_view path);

}  // namespace overlay
