#pragma once
// Sizes the picture of a pitch feature (a box, the centre circle) from its
// real size: a feature of L by W metres takes L/104 of the drawn pitch's
// width and W/78 of its height, the drawn pitch being the statistics view's
// arrow layer.
#include "platform/scene/Component.h"
#include "platform/ui/Vec2.h"

namespace stats {

class PitchUIScaler : public Component {
public:
    // Real length and width of the feature, in metres.
    ui::Vec2 IRLDimensions{0, 0};

    // The rectangle's size on a pitch of the given size.
    static ui::Vec2 SizeOnPitch(ui::Vec2 realDimensions, ui::Vec2 pitchSize);

protected:
    void Start() override;
};

}  // namespace stats
