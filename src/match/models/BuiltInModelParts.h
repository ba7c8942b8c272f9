#pragma once
// The project's own hair, beard and glove parts for its pitch player: the
// templates the model builders load by the part paths of the appearance
// tables ("ModularPlayer2/Hair/...", "ModularPlayer2/Beard/...",
// "ModularPlayer2/Player_Goalkeeper_Gloves"), made in code from the figure
// art. Each is a skinned mesh bound to the figure skeleton's bones, with the
// bone referencer that finds those bones from the part's root bone (the
// neck for hair and beards, the upper spine for gloves), so a part binds to
// whichever built-in model it is put on. Hair and beards are painted by a
// "Kit" material in the hair region (the builders give it the hair colour);
// gloves by a lit material of their own colour.
#include <string>
#include <vector>

class GameObject;

namespace BuiltInModelParts {

// The part template for a path, made once and kept; none for a path that
// names no part of this art.
GameObject* Template(const std::string& path);
// Every path this art has a part for.
const std::vector<std::string>& Paths();

}  // namespace BuiltInModelParts
