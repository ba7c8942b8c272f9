/*
 * Registers a builder with the scene manager that fills the loading scene with its canvas, made
 * from a layout resource, and with the object carrying its controller.
 */
#include "LoadingSceneView.h"

#include "app/assets/ResourceController.h"
#include "app/core/LoadingSceneController.h"
#include "app/core/Translation.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "ui/layout/UiLayoutTypes.h"

namespace game {

namespace {

constexpr const char* LAYOUT = "Scenes/LoadingScene";

void build(Scene&) {
    GVX::UiLayoutTypes::Register();
    if (GameObject* layout = Resources::Load(LAYOUT)) {
        GameObject* canvas = Object::Instantiate(layout);
        canvas->name = "LoadingCanvas";
        // The title is optional: without a "Text" child or its text component the layout stays as
        // loaded.
        if (Transform* title = canvas->transform()->Find("Text"))
            if (auto* text = title->gameObject()->GetComponent<ui::Text>()) text->text = Translation::GetText("gvx-loading");
    } else {
        Debug::LogError(std::string("The loading scene has no layout \"") + LAYOUT + "\"");
    }
    // Made outside the branch above, so a missing layout costs only the picture and the controller
    // is still there to be found.
    GameObject::Create(GVX::ResourceController::LoadingController)->AddComponent<GVX::LoadingSceneController>();
}

}  // namespace

void LoadingSceneView::Register() { SceneManager::RegisterScene(GVX::ResourceController::LoadingScene, build); }

}  // namespace game
