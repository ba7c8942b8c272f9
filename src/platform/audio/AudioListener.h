#pragma once
// The point a scene's sound is heard from, as a scene component on the
// camera that views the scene. Only one listener hears at a time: a scene
// loaded over another switches the other's listener off while it runs and
// on again when it goes. The game's sound device plays its clips flat (no
// position, no distance), so what a listener changes is only whether it is
// the one in charge; it holds nothing but its enabled state.
#include "platform/scene/Component.h"

namespace audio {

class AudioListener : public Component {};

}  // namespace audio
