#pragma once
// How a cosmetic is drawn into a UI image: a kind and an id become the
// sprite of its sheet through the asset service (the key forms are the
// sprite catalogue's), and the stadium's tinted items load a generic
// picture by name. Both are hooks: the game's asset and image services by
// default (nothing is drawn while they are absent), a test may draw its own.
#include "app/core/GVXConstants.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ui {
class Image;
}

namespace GVX::CosmeticArt {

using Kind = GVXConstants::CosmeticType;
using Done = std::function<void()>;

// Draws cosmetic `id` of `kind` into the image and calls `done` once it is
// drawn (or could not be: a missing sprite leaves the image as it was).
extern std::function<void(Kind kind, std::int32_t id, ui::Image* image, Done done)> Draw;
// Loads the generic picture of that name into the image; not waited for.
extern std::function<void(const std::string& name, ui::Image* image)> DrawPicture;
// Puts the game's services back.
void Reset();

}  // namespace GVX::CosmeticArt
