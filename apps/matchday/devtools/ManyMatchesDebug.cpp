/*
 * Copies the shared static line into the component's own text at each update.
 */
#include "devtools/ManyMatchesDebug.h"

namespace game::dev {

void ManyMatchesDebug::Awake() { Instance = this; }

void ManyMatchesDebug::Update() {
    disp1 = disp1text;
}

}  // namespace game::dev
