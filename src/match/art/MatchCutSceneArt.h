#pragma once
// The match cut-scenes of this project as template forms (the data folder's
// "Cutscenes/<name>.json", which apps/make-art-data writes from here): the
// pre-match line-up of both sides and the officials (the intro alone, and
// the game intro's last look: it holds the scripts of both, and its signals
// fire the intro's transition, reaction 1, the game intro's, reaction 2, and
// the overlay's line-ups, reaction 3), a goal's celebration, half time, the
// two post-match scenes and the game intro's look from behind a goal, its
// match details (firing "ShowClubLogos", reaction 1) and the game entrance.
// Each but those two first ones of the game intro holds its script with the
// people it dresses (the project's pitch player model on each person's
// model root), cameras of its own for the camera tracks ("Varlo Track 1"
// ...), and a timeline of those
// tracks with: animation tracks playing the figure clips (data/animation)
// on the people, the goal's twelve celebrations as groups "Celeb1" to
// "Celeb12" of them (all but the first muted until the script chooses),
// an activation track that shows the people while it plays, sound tracks
// ("Audio Track ...") naming the project's clips under data/audio, the game
// entrance's signal track firing "RefCollectBall" (the line-up's its three
// signals), and the closing marker,
// "CutsceneFinished", reaction 0 of the cut-scene's signal receiver, at the
// end.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace art {

// The resource paths made here ("Cutscenes/HalfTime" ...).
const std::vector<std::string>& MatchCutScenePaths();
// The template form of one; null for a path not made here.
nlohmann::json MatchCutSceneForm(const std::string& path);

inline constexpr const char* CUT_SCENE_FINISHED = "CutsceneFinished";

}  // namespace art
