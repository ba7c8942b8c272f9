#pragma once
// What the match day installs into the engine's hooks: the overlay's UI
// event generator, which turns the states the viewer reaches into UI events,
// and the match scene's answer whether a goal replay is showing (which the
// commentary of a goal tells the match sound).
#include "me/setup/EngineHooks.h"

#include <functional>

void InstallMatchDayEngineHooks(ME::EngineHooks& hooks, std::function<bool()> goalReplayShowing = {});
