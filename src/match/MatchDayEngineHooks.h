#pragma once
// What the match day installs into the engine's hooks: the overlay's UI
// event generator, which turns the states the viewer reaches into UI events.
#include "me/setup/EngineHooks.h"

void InstallMatchDayEngineHooks(ME::EngineHooks& hooks);
