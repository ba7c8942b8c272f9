/*
 * Instantiates the level-up prefab in a queued step and hands it the skip button and the player
 * ID. The menus are hidden only after InitialiseScene has succeeded; a missing resource, a missing
 * component or a refused start goes through GiveUp instead, which unloads the loader's scene.
 */
#include "match/cutscenes/PlayerLevelUpSceneLoader.h"

#include "match/cutscenes/CutSceneUtil.h"
#include "match/cutscenes/DivisionSceneLoaders.h"
#include "match/cutscenes/MenuCutSceneApp.h"
#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/Resources.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace GVX {

void PlayerLevelUpSceneLoader::LoadPlayerLevelUpPrefab() {
    if (GameObject* skip = CutSceneUtil::FindInOwnScene(*this, "SkipButton")) {
        skipAnimationButton = skip->GetComponent<ui::Button>();
        skip->SetActive(false);
    } else {
        Debug::LogWarning("Level-up cut-scene: the scene has no \"SkipButton\"");
    }
    // The queued step holds a handle rather than a plain pointer, since the loader may be
    // destroyed before it runs.
    Handle<PlayerLevelUpSceneLoader> self(this);
    // The resource arrives in a later frame, as an asynchronous load does.
    MainThreadQueue::Instance().Post([self] {
        if (!self) return;
        GameObject* original = Resources::Load(Resource);
        if (!original) {
            Debug::LogError("Level-up cut-scene: no resource " + Resource);
            self->GiveUp();
            return;
        }
        GameObject* instance = Object::Instantiate(original, self->transform());
        auto* scene = instance->GetComponent<PlayerLevelUpScene>();
        if (!scene) Debug::LogError("Level-up cut-scene: " + Resource + " holds no level-up component");
        if (!scene || !scene->InitialiseScene(self->skipAnimationButton.get(), self->playerID)) {
            // InitialiseScene returns false only before it adds listeners, starts the timeline or
            // calls CutSceneStarted, so there is no running cut-scene to stop before the instance
            // is destroyed.
            Object::Destroy(instance);
            self->GiveUp();
            return;
        }
        instance->transform()->SetParent(nullptr);  // a root of the loader's scene, the active one
        instance->name = "PlayerLevelUpPrefab";
        self->cutscene_ = scene;
        MenuCutSceneApp::Instance().SetMainScreenShown(false);
    });
}

void PlayerLevelUpSceneLoader::GiveUp() {
    // Nothing was hidden or locked yet: the scene goes and the menus stay.
    Scene* scene = gameObject()->scene();
    // A loader object without a scene falls back to the cut-scene's own scene name.
    MenuCutSceneApp::Instance().UnloadScene(scene ? scene->name() : PlayerLevelUpScene::SceneName, nullptr);
}

void RegisterPlayerLevelUpSceneTypes() {
    RegisterDivisionCutSceneTypes();
    ComponentTypes::RegisterOnce<PlayerLevelUpScene>("GVX.PlayerLevelUpScene");
}

}  // namespace GVX
