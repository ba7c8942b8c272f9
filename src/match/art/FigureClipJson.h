#pragma once
// Writes the placeholder figures' procedural clips in the runtime's JSON
// clip form ("matchday-clip", read by the animator's clip loader): per bone
// of the standard skeleton a local rotation curve keyed at a fixed rate
// along the bone's path from the figure root ("hips/spine/spine2/neck/head"),
// and the hips' position where the clip moves them. The files under
// data/animation/ are this generator's output (apps/make-art-data writes them).
#include "match/art/FigureClips.h"

#include <nlohmann/json.hpp>

#include <string>

namespace art {

// Keys per second of the written curves.
constexpr int CLIP_KEY_RATE = 15;

// The bone's path from the figure root, names joined by '/'.
std::string BonePath(int bone);
nlohmann::json ClipToJson(FigureClip clip);
// The file name of a clip under data/animation/ ("figure_run.json").
std::string ClipFileName(FigureClip clip);

}  // namespace art
