#pragma once
// The project's own cut-scenes for a match scene whose content brings none:
// the templates the cut-scene director loads by name for the intro
// ("Cutscenes/TZLIntro", empty: it ends at once and leaves the start to the
// match cameras' own sweep), a goal's celebration
// ("Cutscenes/GoalCelebrationCutscene"), half time ("Cutscenes/HalfTime")
// and the end of the match ("Cutscenes/TZLPostMatchDraw",
// "Cutscenes/TZLPostMatchWinLose"), made in code. Each is the kind's script
// with its timeline: camera tracks ("Varlo Track 1" ...) of shots of their
// own around the pitch, which the script binds to the cut-scene camera, and
// the timeline's closing signal, reaction 0 of its receiver, which the
// director takes as the cut-scene's end. The goal celebration and the end of
// the match have people of the project's own pitch player model (the scorer
// and his teammates in a huddle by the corner flag; the two sides lined up
// at the halfway line), which the scripts dress for the match.
#include <string>
#include <vector>

class GameObject;

namespace BuiltInCutScenes {

// The template for a path, made once and kept; none for a path this
// project makes no cut-scene for.
GameObject* Template(const std::string& path);
const std::vector<std::string>& Paths();

// The signal that ends every one of them (reaction 0 of its receiver).
inline constexpr const char* FINISHED_SIGNAL = "CutsceneFinished";

}  // namespace BuiltInCutScenes
