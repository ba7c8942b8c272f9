#include "me/player/PlayerAnimationScene.h"

namespace ME {

PlayerAnimationScene& PlayerAnimationScene::Headless() {
    // Holds no state, so one object serves every thread.
    static PlayerAnimationScene headless;
    return headless;
}

}  // namespace ME
