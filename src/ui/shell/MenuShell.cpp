/*
 * Assembles the menus and connects the app core to them through replaceable function hooks. Create
 * builds the layout and the controllers, then installs the hooks and applies the stored consent.
 * Hooks that need a controller look it up when called and do nothing while there is none, so they
 * hold no pointer that could go stale. The three loaders differ only in how they form the resource
 * path and which parent they pass to makeUnder.
 */
#include "ui/shell/MenuShell.h"

#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/UIRoot.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"
#include "ui/layout/UiLayoutTypes.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/settings/DataConsent.h"
#include "ui/shell/AnimationController.h"
#include "ui/shell/UIConstantsTables.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/ParticlesController.h"

namespace GVX::MenuShell {

namespace {

// A template made under a part of the menus, or nothing when either is
// missing.
GameObject* makeUnder(const std::string& path, GameObject* parent) {
    // The loaded object serves as the template and the caller gets a copy. Each call makes another
    // one, so a caller that wants to reuse a screen or modal has to keep the result.
    GameObject* original = Resources::Load(path);
    if (!original || !parent) return nullptr;
    return Object::Instantiate(original, parent->transform());
}

GameObject* screenContainer() {
    // The container set on UIRoot wins, and the screen controller's is the fallback; modalPanel
    // follows the same order. The result can be null, which makeUnder accepts.
    if (UIRoot::screenContainer) return UIRoot::screenContainer.get();
    return UIController::Instance ? UIController::Instance->ScreenContainer.get() : nullptr;
}

GameObject* modalPanel() {
    if (UIRoot::modalPanel) return UIRoot::modalPanel.get();
    return UIController::Instance ? UIController::Instance->ModalPanel.get() : nullptr;
}

}  // namespace

GameObject* Create() {
    // Comes before the layout is loaded, so its component types are registered by the time the
    // shell is built.
    UiLayoutTypes::Register();
    GameObject* original = Resources::Load("Screens/MenuShell");
    if (!original) {
        Debug::LogError("The menu shell's layout \"Screens/MenuShell\" is missing");
        return nullptr;
    }
    // The shell stands in the scene before the controllers are added, so a lookup they make while
    // starting can find its parts. It is not a child of the returned controller object.
    GameObject* shell = Object::Instantiate(original);
    shell->name = "MenuShell";
    // An event system that is already current is kept, so building the shell does not add a second
    // one.
    if (!ui::EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    GameObject* controller = GameObject::Create("GVXUIController");
    controller->AddComponent<UIController>();
    controller->AddComponent<ModalController>();
    controller->AddComponent<AnimationController>();
    // Reached only after the layout was found, so a failed Create leaves the hooks as they were.
    InstallHooks();
    DataConsent::ApplyStored();
    return controller;
}

void InstallHooks() {
    ServerCallServices::ChangeScreen = [](UIConstants::Screen s) {
        if (UIController::Instance) UIController::Instance->ChangeScreen(s, false);
    };
    ServerCallServices::ShowToast = [](const std::string& message) {
        if (UIController::Instance) UIController::Instance->ShowToast(message, false);
    };
    ServerCallServices::ShowSpinner = [] {
        if (ModalController::Instance) ModalController::Instance->ShowSpinnerModal();
    };
    ServerCallServices::HideSpinner = [] {
        if (ModalController::Instance) ModalController::Instance->HideSpinnerModal();
    };
    AppControllerServices::OpenModal = [](UIConstants::Modal m) {
        if (ModalController::Instance) ModalController::Instance->ShowModal(m);
    };
    AppControllerServices::CloseAllModals = [] {
        if (ModalController::Instance) ModalController::Instance->CloseAllModal();
    };
    AppControllerServices::CloseModal = [](UIConstants::Modal m) {
        if (ModalController::Instance) ModalController::Instance->CloseModal(m);
    };
    UIRoot::LoadScreen = [](UIConstants::Screen s) {
        return makeUnder(std::string(UIConstants::ScreenResourcePath) + UIConstants::NameOf(s) + "Screen", screenContainer());
    };
    UIRoot::LoadModal = [](UIConstants::Modal m) {
        return makeUnder(std::string(UIConstants::ModalResourcePath) + UIConstants::NameOf(m) + "Modal", modalPanel());
    };
    // Nothing is appended here, unlike in LoadModal, which adds "Modal" to the enum's name: the
    // caller has to pass the complete template name.
    UIRoot::LoadModalByName = [](const std::string& name) {
        return makeUnder(std::string(UIConstants::ModalResourcePath) + name, modalPanel());
    };
    // XP particles gather on the top bar's XP image.
    ParticlesController::FindXpImage = []() -> Transform* {
        GameObject* bar = UIController::Instance ? UIController::Instance->TopBar.get() : nullptr;
        return bar ? bar->transform()->Find("XPBar/XPBar/XPBarImage/xpImage") : nullptr;
    };
}

// The core's hooks get functions that do nothing, not empty targets, so callers can go on calling
// them without a check. The loaders answer null, as they do for a missing template.
void UninstallHooks() {
    ServerCallServices::ChangeScreen = [](UIConstants::Screen) {};
    ServerCallServices::ShowToast = [](const std::string&) {};
    ServerCallServices::ShowSpinner = [] {};
    ServerCallServices::HideSpinner = [] {};
    AppControllerServices::OpenModal = [](UIConstants::Modal) {};
    AppControllerServices::CloseAllModals = [] {};
    AppControllerServices::CloseModal = [](UIConstants::Modal) {};
    UIRoot::LoadScreen = [](UIConstants::Screen) -> GameObject* { return nullptr; };
    UIRoot::LoadModal = [](UIConstants::Modal) -> GameObject* { return nullptr; };
    UIRoot::LoadModalByName = [](const std::string&) -> GameObject* { return nullptr; };
    // This one is left empty instead, so its user has to test it before calling.
    ParticlesController::FindXpImage = {};
}

}  // namespace GVX::MenuShell
