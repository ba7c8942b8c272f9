#include "devtools/MatchStateReference.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace game::dev {

void MatchStateReference::CreateOnClick() {
    auto* button = gameObject()->GetComponent<ui::Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] {});
}

void MatchStateReference::SelectState(ME::cState*) {}

}  // namespace game::dev
