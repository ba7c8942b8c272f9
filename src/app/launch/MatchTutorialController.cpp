#include "app/launch/MatchTutorialController.h"

#include "app/assets/ResourceController.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace GVX {

namespace {

// The first active object of the name under the object, itself included.
GameObject* findActive(GameObject* o, const std::string& name) {
    if (!o || !o->activeInHierarchy()) return nullptr;
    if (o->name == name) return o;
    for (Transform* child : o->transform()->children())
        if (GameObject* found = findActive(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

void MatchTutorialController::InitScene() {
    // The button of this controller's scene, not of a scene kept beside it.
    GameObject* button = nullptr;
    if (Scene* scene = gameObject()->scene())
        for (GameObject* root : scene->GetRootGameObjects())
            if ((button = findActive(root, ContinueButtonName))) break;
    continueButton = button ? button->GetComponent<ui::Button>() : nullptr;
    if (!continueButton) {
        Debug::LogError("MatchTutorialController - no active " + ContinueButtonName + " in " + SceneName);
        return;
    }
    continueButton->onClick.AddListener([this] { OnContinue(); });
}

void MatchTutorialController::OnContinue() {
    // One press leads back; a second one while the main scene loads does nothing.
    if (continueButton) continueButton->SetInteractable(false);
    ResourceController::LoadGVXMainScene(&MatchTutorialController::PostSceneLoad);
}

void MatchTutorialController::PostSceneLoad() {
    if (BackInMainScene) BackInMainScene();
}

}  // namespace GVX
