/*
 * Keeps one seam per thread. Installing null drops it, and the next Current() makes a fresh
 * default; an Install ends the use of references obtained earlier.
 */
#include "match/touch/InteractionCameraSeam.h"

namespace GVX {

namespace {
thread_local std::shared_ptr<InteractionCameraSeam> installed;
}

InteractionCameraSeam& InteractionCameraSeam::Current() {
    if (!installed) installed = std::make_shared<InteractionCameraSeam>();
    return *installed;
}

void InteractionCameraSeam::Install(std::shared_ptr<InteractionCameraSeam> seam) { installed = std::move(seam); }

}  // namespace GVX
