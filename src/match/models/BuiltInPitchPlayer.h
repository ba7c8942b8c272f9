#pragma once
// The project's own pitch player model: the template the match footballers
// and officials are built from ("ModularPlayer2/PitchPlayer4Modular"), made
// from the figure art of this project rather than read from a file, since
// its body is built in code. The instance root holds "PlayerPivot" /
// "Player" / "Vexo24_Player", the model root, which carries the animator
// (with no controller: its clips are the window's figure clips, played by
// whoever draws the model) and the BoneReferences over the figure skeleton,
// whose bones are the model root's children, named as the skeleton names
// them. "MESH_grp" holds "Player_Body" (the figure's body skinned to those
// bones, sub-mesh 0 the kit regions in material slot 0, sub-mesh 1 skin and
// hair in slot 1, both "Kit" materials) and "Player_Head" (an empty mesh:
// the head is part of the body; its slots hair and skin stay for the
// builders). Hair, beard and glove parts are templates apart
// (`BuiltInModelParts`), which the builders bind to these bones.
//
// `Loader` is the model builders' template loader of a scene that draws
// these models: the template for its path, a template file of the data
// folder for any other path that has one, else the project's own part for
// a hair, beard or glove path, and none, quietly, for the rest.
#include <functional>
#include <string>

class GameObject;

namespace BuiltInPitchPlayer {

// The template, made once and kept (a runtime reset drops it).
GameObject* Template();
// The same model made under a person of other content, such as a
// cut-scene's people, with its model root at `modelRoot` (a path of names
// below the person), for the builders to dress there.
void BuildInto(GameObject& person, const std::string& modelRoot);
// The same model on a model root the content already holds (a cut-scene
// asset's empty "PlayerModel NEW"); a root that has a model keeps it.
void BuildAt(GameObject& modelRoot);
// Whether an instance (of the template, or a model built on it) has this
// body, with the skeleton's bones in the figure skeleton's order.
bool IsBuiltIn(const GameObject& instance);
std::function<GameObject*(const std::string& path)> Loader();

}  // namespace BuiltInPitchPlayer
