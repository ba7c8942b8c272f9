#pragma once
// What the online client installs into the engine's hooks: the skip
// registry of the calling thread, where the engine registers a period at
// each goal and asks which period is in force, and whether the match
// connection is a reconnection.
#include "me/setup/EngineHooks.h"

namespace QuillonSpace {

void InstallNetEngineHooks(ME::EngineHooks& hooks);

}  // namespace QuillonSpace
