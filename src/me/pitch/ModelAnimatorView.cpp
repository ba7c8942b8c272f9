#include "me/pitch/ModelAnimatorView.h"

namespace ME {

const ModelAnimatorView& ModelAnimatorView::Headless() {
    // Holds no state, so one object serves every thread.
    static const ModelAnimatorView headless;
    return headless;
}

}  // namespace ME
