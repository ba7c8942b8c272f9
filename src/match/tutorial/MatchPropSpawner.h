#pragma once
// The tutorial's prop spawner, a scene singleton: one hidden template per
// prop id (a training cone, a spark fountain) under "Prop Prefab Parent",
// and the one prop set shown at a time.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <map>
#include <string_view>

class GameObject;
class PropState;

class MatchPropSpawner : public Component {
public:
    static constexpr const char* CONE_RESOURCE = "Facilities/Vexo21_Map/Prefabs/Cosntruction/Cone";
    static constexpr const char* SPARK_FOUNTAIN_RESOURCE = "SparkFountain_Tut";

    Handle<GameObject> parentOfPrefabs;
    std::map<std::uint8_t, Handle<GameObject>> propPrefabs;
    PropState* currentlyRendered = nullptr;

    // The scene's spawner: made on the object "Match Prop Spawner", with its
    // templates, when there is none.
    static MatchPropSpawner* Instance();

    void Init();
    // A hidden copy of the resource under "Prop Prefab Parent"; none (logged)
    // when the resource cannot be had.
    GameObject* LoadObjectFromResourcesAndCreateInstance(std::string_view path);
    void AddPrefabToProps(std::uint8_t id, GameObject* object);
    // The template of the id; none without one.
    GameObject* GetPrefab(std::uint8_t id) const;
    // Shows the set (none hides everything); the set already shown stays as it is.
    void RenderPropState(PropState* set);
    void TriggerParticleEffects();
    void StopParticleEffects();

protected:
    void OnDestroy() override;
};
