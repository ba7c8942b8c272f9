#pragma once
// The project's own match cut-scenes for a data folder that lacks their
// files: the same templates the shipped files under data/Cutscenes/ hold
// (art::MatchCutSceneArt, which writes them), read from the form made in
// code rather than from a file. The director loads them by name: the
// pre-match line-up ("Cutscenes/TZLIntro"), a goal's celebration
// ("Cutscenes/GoalCelebrationCutscene"), half time ("Cutscenes/HalfTime"),
// the end of the match ("Cutscenes/TZLPostMatchDraw",
// "Cutscenes/TZLPostMatchWinLose") and the game entrance
// ("Cutscenes/GameEntrance").
#include "match/art/MatchCutSceneArt.h"

#include <string>
#include <vector>

class GameObject;

namespace BuiltInCutScenes {

// The template for a path, made once and kept; none for a path this
// project makes no cut-scene for.
GameObject* Template(const std::string& path);
const std::vector<std::string>& Paths();

// The signal that ends every one of them (reaction 0 of its receiver).
inline constexpr const char* FINISHED_SIGNAL = art::CUT_SCENE_FINISHED;

}  // namespace BuiltInCutScenes
