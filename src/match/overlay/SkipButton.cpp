/*
 * Shows a tap-to-skip overlay and reports its appearance, its removal and a press to the scene
 * controller. One instance is kept: Awake claims the handle or destroys a duplicate, and Instance
 * searches the scenes when the kept one is gone.
 */
#include "match/overlay/SkipButton.h"

#include "app/core/Translation.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/scene/MatchSceneController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace ME {

namespace {
Handle<SkipButton> instance;
constexpr const char* TapToSkip = "tap-to-skip";
}  // namespace

SkipButton* SkipButton::Instance() {
    if (SkipButton* kept = instance.get(); kept && !kept->IsDestroying()) return kept;
    instance = Object::FindObjectOfType<SkipButton>(true);
    return instance.get();
}

void SkipButton::Awake() {
    SkipButton* existing = instance.get();
    // Compared by game object, so the one Instance found before it woke does not destroy itself.
    if (existing && !existing->IsDestroying() && existing->gameObject() != gameObject()) {
        Object::Destroy(gameObject());
        // Leaves before the handle is reassigned, so the existing button stays the kept one.
        return;
    }
    instance = this;
}

void SkipButton::Start() {
    if (skipMessage) skipMessage->text = Translation::GetText(TapToSkip);
}

void SkipButton::OnDestroy() {
    // A duplicate destroyed by Awake passes through here too and must not clear the kept handle.
    if (instance.get() == this) instance = nullptr;
}

void SkipButton::ShowSkipOverlay() {
    gameObject()->SetActive(true);
    if (Transform* name = transform()->Find("PlayerName"))
        if (auto* text = name->gameObject()->GetComponent<ui::Text>()) text->text = Translation::GetText(TapToSkip);
    if (MatchSceneController* scene = overlay::SceneController()) scene->OnShowSkipButton();
}

void SkipButton::HideSkipOverlay() {
    gameObject()->SetActive(false);
    if (MatchSceneController* scene = overlay::SceneController()) scene->OnHideSkipButton();
}

// The scene hears of the press first and of the hiding second, since HideSkipOverlay sends its own
// report.
void SkipButton::SkipButtonPressed() {
    if (MatchSceneController* scene = overlay::SceneController()) scene->OnSkipButtonPressed();
    HideSkipOverlay();
}

}  // namespace ME
