#pragma once
// The pitch model template that the match footballers and officials are
// built from ("ModularPlayer2/PitchPlayer4Modular"): a new instance, its
// model root "PlayerPivot/Player/Vexo24_Player", the visual record filled
// from an instance (pivot, animated object, animator with an override
// controller, look-at control, bones), and the details circle put under it.
#include "match/models/PlayerVisuals.h"
#include "platform/Color.h"

#include <functional>

#include <string>

class GameObject;
class Transform;

namespace GVX {
class BoneReferences;
}

namespace PitchModelTemplate {

// The details circle's template: makes a new details object (name plate
// and ring with its PlayerDetailsCircleController). A maker, not an
// object to copy: the circle's renderers are its own and cannot be copied.
using DetailsTemplate = std::function<GameObject*()>;

inline constexpr const char* RESOURCE = "ModularPlayer2/PitchPlayer4Modular";
inline constexpr const char* MODEL_ROOT = "PlayerPivot/Player/Vexo24_Player";
// The render layer "PitchPlayers" of the match cameras.
inline constexpr int PITCH_PLAYERS_LAYER = 8;
// Where a model waits until the match places it.
inline constexpr float PARKED_Y = -100.0f;

// A new instance of the template; none, logged, when it does not load.
GameObject* Instantiate();
// The record of an instance dressed over the given bones: the pivot is the
// instance's first child, the animated object the first child of the
// pivot's first child; an override controller over the animator's own is
// installed; a look-at control is added to the animated object.
void FillVisuals(ME::PlayerVisuals& visuals, GameObject& instance, GVX::BoneReferences* bones, float height);
// A new details circle from the template under the instance at local
// (0, 0, 0), with its controller in the record; none without a template.
void AttachDetails(ME::PlayerVisuals& visuals, GameObject& instance, const DetailsTemplate& detailsPrefab);
// Activates the circle's "NightFootShadow".
void ShowNightShadow(const ME::PlayerVisuals& visuals);

}  // namespace PitchModelTemplate
