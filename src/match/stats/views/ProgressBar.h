#pragma once
// A bar that eases towards targetAmount / maxAmount: its fill images (filled
// horizontally from the left) move a share of the remaining way each frame.
// The ratings rows show fitness with it.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace ui {
class Image;
}

namespace stats {

class ProgressBar : public Component {
public:
    // Share of the remaining way covered per second of frame time.
    static constexpr float EASE_PER_SECOND = 8.0f;

    float targetAmount = 0.0f;
    float maxAmount = 1.0f;
    std::vector<ui::Image*> fills;

    // Tints every fill image with one colour.
    void SetBarColor(const Color& colour);
    // The share the bar aims at, 0..1 (0 without a positive maximum).
    float TargetShare() const;
    // Puts the fills at the target at once.
    void Snap();

protected:
    void Update() override;
};

}  // namespace stats
