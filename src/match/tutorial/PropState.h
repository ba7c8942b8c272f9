#pragma once
// A set of tutorial props shown together, with the object they are gathered
// under (placed under the prop spawner's "Prop Prefab Parent"). Hiding a
// set destroys its props' objects; showing it again makes new copies.
#include "match/tutorial/PropInstance.h"
#include "platform/scene/Handle.h"

#include <vector>

class PropState {
public:
    PropState();

    std::vector<PropInstance> myPropInstances;
    Handle<GameObject> parent;

    void AddProp(PropInstance prop) { myPropInstances.push_back(std::move(prop)); }
    void Render();
    void Hide();
    // Plays (stops) the particle system of each prop that has one.
    void TriggerParticleSystems();
    void StopParticleSystems();

    // The tutorial's set: 19 training cones along the drill and 14 spark
    // fountains either side of the goal at x = -53.55.
    static PropState TutorialProps();
};
