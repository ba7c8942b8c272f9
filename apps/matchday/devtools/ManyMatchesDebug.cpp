#include "devtools/ManyMatchesDebug.h"

#include "platform/ui/Text.h"

namespace game::dev {

void ManyMatchesDebug::Awake() { Instance = this; }

void ManyMatchesDebug::Update() {
    if (disp1) disp1->text = disp1text;
}

}  // namespace game::dev
