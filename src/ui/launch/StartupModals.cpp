/*
 * Keeps one canvas for modals that must work without the menu shell, and opens, finds and closes
 * them on it by name. Each modal is a holder directly under the canvas, which carries the dimming
 * image, with the layout made inside it. Open, Close and IsOpen share the canvas through one
 * static handle, and a name stands for at most one open modal.
 */
#include "ui/launch/StartupModals.h"

#include "app/backend/RequestModalOptions.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/layout/UiLayoutTypes.h"
#include "ui/modals/BaseModalUI.h"

namespace GVX::StartupModals {

namespace {

constexpr const char* CanvasName = "StartupModals";
// Above the splash and the menus, below the game's developer panels.
constexpr int SortingOrder = 20000;

Handle<GameObject>& canvasHandle() {
    static Handle<GameObject> canvas;
    return canvas;
}

// Makes the canvas at the first Open and hands out the same one afterwards; DontDestroyOnLoad
// carries it, and the modals on it, across scene changes.
GameObject* canvas() {
    Handle<GameObject>& handle = canvasHandle();
    if (handle) return handle.get();
    GameObject* go = GameObject::Create(CanvasName);
    go->AddComponent<ui::RectTransform>()->Stretch();
    auto* c = go->AddComponent<ui::Canvas>();
    c->sortingLayerName = "Modal";
    c->sortingOrder = SortingOrder;
    auto* scaler = go->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    Object::DontDestroyOnLoad(go);
    handle = go;
    return go;
}

// Reads the handle directly and not through canvas(), so asking for or closing a modal does not
// make the canvas.
GameObject* find(const std::string& name) {
    Handle<GameObject>& handle = canvasHandle();
    if (!handle) return nullptr;
    Transform* t = handle->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// The layout under a dimming blocker of its own, both named after it.
GameObject* Open(const std::string& path, const std::string& name) {
    UiLayoutTypes::Register();
    // An open modal of this name goes first, even if the new layout then proves missing.
    Close(name);
    GameObject* original = Resources::Load(path);
    if (!original) {
        Debug::LogError("The modal \"" + name + "\" has no layout \"" + path + "\"");
        return nullptr;
    }
    GameObject* holder = GameObject::Create(name, canvas()->transform());
    holder->AddComponent<ui::RectTransform>()->Stretch();
    // Dims and takes the presses meant for what is behind.
    holder->AddComponent<ui::Image>()->color = {0, 0, 0, 0.6f};
    GameObject* made = Object::Instantiate(original, holder->transform());
    made->name = name;
    if (auto* c = made->GetComponent<ui::Canvas>()) {
        c->overrideSorting = true;
        c->sortingLayerName = "Modal";
        // The new holder is already counted here, so the first modal sorts at 20000 + 1 + 1 =
        // 20002 and a second one beside it at 20003, above the first.
        c->sortingOrder = SortingOrder + 1 + static_cast<int>(canvas()->transform()->childCount());
    }
    return made;
}

void ShowFailure(const std::string& message, std::function<void()> retry) {
    GameObject* modal = Open("Modals/ServerFailModal", "ServerFailModal");
    if (!modal) return;
    // Without the shell nothing closes it but its retry.
    ScreenParts::SetActive(modal, "Modal_Template/TopPanel/CloseButton", false);
    auto* base = modal->GetComponent<BaseModalUI>();
    // The retry closes the modal first: a retry that fails again opens a new one.
    ServerFailModalOpts record(
        [retry = std::move(retry)] {
            Close("ServerFailModal");
            if (retry) retry();
        },
        message);
    // The record is a local, so InitModal must take what it needs from it before it returns.
    if (base) base->InitModal(&record);
}

void ShowVersionPanel() { Open("Modals/VersionControlModal", "VersionControlModal"); }

void Close(const std::string& name) {
    if (GameObject* holder = find(name)) {
        // The renamed holder is no longer found under its name while its destruction is pending,
        // so a modal of the same name can be opened right away.
        holder->name += "(closed)";
        Object::Destroy(holder);
    }
}

bool IsOpen(const std::string& name) { return find(name) != nullptr; }

}  // namespace GVX::StartupModals
