/*
 * Handles a group of props as one: showing, removing and starting or stopping their particles.
 * Objects exist only between Render and Hide, so the particle calls have an effect only in that
 * time. TutorialProps builds the drill's fixed layout.
 */
#include "match/tutorial/PropState.h"

#include "match/tutorial/MatchPropSpawner.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <array>

PropState::PropState() {
    MatchPropSpawner* spawner = MatchPropSpawner::Instance();
    // Each set gets its own parent object, placed under the spawner's parent if there is one and
    // otherwise given none.
    parent = GameObject::Create("GameObject", spawner->parentOfPrefabs ? spawner->parentOfPrefabs->transform() : nullptr);
}

void PropState::Render() {
    for (PropInstance& prop : myPropInstances) {
        prop.Render();
        // Has to follow Render, which creates the object to be attached.
        prop.SetObjectParent(parent.get());
    }
}

void PropState::Hide() {
    for (PropInstance& prop : myPropInstances) prop.Destroy();
}

void PropState::TriggerParticleSystems() {
    for (PropInstance& prop : myPropInstances)
        if (prop.objInWorld)
            if (ParticleSystem* sparks = prop.objInWorld->GetComponent<ParticleSystem>()) sparks->Play();
}

void PropState::StopParticleSystems() {
    for (PropInstance& prop : myPropInstances)
        if (prop.objInWorld)
            if (ParticleSystem* sparks = prop.objInWorld->GetComponent<ParticleSystem>()) sparks->Stop();
}

PropState PropState::TutorialProps() {
    static constexpr std::array<Vector3, 19> cones{{
        {0.84f, 0.34f, -4.17f},   {-2.23f, 0.34f, -10.0f},  {-5.0f, 0.34f, -16.21f},  {-10.22f, 0.34f, -19.0f},
        {-15.39f, 0.34f, -21.56f}, {-20.61f, 0.34f, -23.93f}, {-18.33f, 0.34f, -13.74f}, {-13.61f, 0.34f, -11.21f},
        {-40.56f, 0.34f, -7.3f},  {-37.0f, 0.34f, -12.22f}, {-34.07f, 0.34f, -16.9f}, {-29.49f, 0.34f, -19.8f},
        {-25.22f, 0.34f, -22.22f}, {-41.41f, 0.34f, -5.02f}, {-46.42f, 0.34f, -5.02f}, {-51.55f, 0.34f, -5.02f},
        {-41.41f, 0.34f, 5.02f},  {-46.42f, 0.34f, 5.02f},  {-51.55f, 0.34f, 5.02f},
    }};
    const Vector3 rotation{-90.0f, 0.0f, 0.0f};
    PropState set;
    for (const Vector3& p : cones) set.AddProp(PropInstance(0, p, rotation));
    // Adds seven props on either side of z = 0, 3 apart: i = 0 gives 9.02 and i = 6 gives 27.02,
    // mirrored to -9.02 and -27.02. With the 19 cones that makes 33 props.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 7; ++i) set.AddProp(PropInstance(1, Vector3{-53.55f, 0.0f, side * (9.02f + 3.0f * i)}, rotation));
    return set;
}
