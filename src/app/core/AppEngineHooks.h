#pragma once
// What the app installs into the engine's hooks: the app controller's
// tutorial flag, translated texts, the shared position and role labels, and
// the analytics front.
#include "me/setup/EngineHooks.h"

namespace GVX {

void InstallAppEngineHooks(ME::EngineHooks& hooks);

}  // namespace GVX
