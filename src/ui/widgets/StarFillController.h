#pragma once
// Five stars filled in steps of a fifth: star i is full from (i + 1) / 5 on
// and partly filled between i / 5 and (i + 1) / 5. Each child's "Fill"
// image is a star's fill.
#include "platform/scene/Component.h"

#include <vector>

namespace ui {
class Image;
}

namespace GVX {

class StarFillController : public Component {
public:
    std::vector<ui::Image*> fillStars;

    // p from 0 to 1.
    void FillStars(float percentage);
    // The fill of star i for a share p.
    static float StarFill(int index, float percentage);

protected:
    void Awake() override;
};

}  // namespace GVX
