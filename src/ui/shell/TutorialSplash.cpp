/*
 * Fills in the texts of a tutorial splash and wires its button, passing over whatever part the
 * layout lacks.
 */
#include "ui/shell/TutorialSplash.h"

#include "app/core/Translation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shell/TextCase.h"

namespace GVX {

void FillTutorialSplash(GameObject* splash, const std::string& name, std::function<void()> onPress) {
    if (!splash) return;
    // The translation keys end in the lower-case name, so "PlayerExchange" looks up
    // "gvx-tut-splash-title-playerexchange".
    const std::string lower = ToLowerAscii(name);
    Transform* st = splash->transform();
    if (Transform* t = st->Find("ScreenContainer/ChallengeContainer/Title"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>())
            text->text = Translation::GetText("gvx-tut-splash-title-" + lower);
    if (Transform* t = st->Find("ScreenContainer/ChallengeContainer/Description"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>())
            text->text = Translation::GetText("gvx-tut-splash-description-" + lower);
    if (Transform* t = st->Find("ScreenContainer/ChallengeContainer/x_Button_Primary"))
        if (auto* button = t->gameObject()->GetComponent<ui::Button>()) {
            Handle<GameObject> target = splash;
            // The action runs before the splash is hidden, and the handle is tested only
            // afterwards, in case the action has removed the splash. Each call of this function
            // adds a listener, so a splash filled twice runs both actions on one press.
            button->onClick.AddListener([onPress = std::move(onPress), target] {
                if (onPress) onPress();
                if (target) target->SetActive(false);
            });
        }
}

}  // namespace GVX
