#pragma once
// A card's progress bar as the app core sees it: something with a
// frame-spanning fill routine. The bar itself (its images and how it fills)
// belongs to the UI shell's card views, which derive from this.
#include "platform/Routine.h"

namespace GVX {

class PlayerCardProgressBar {
public:
    virtual ~PlayerCardProgressBar() = default;
    // Fills the bar over frames; must not touch the bar once it is gone.
    virtual Routine FillProgress() = 0;
};

}  // namespace GVX
