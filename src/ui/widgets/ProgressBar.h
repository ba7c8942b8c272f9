#pragma once
// A segmented fill bar: every child image fills horizontally to the same
// share, which eases in and out (half a cosine) from the previous amount to
// the target over timeToComplete seconds whenever the owner changes the
// target. Each frame advances the fill by at least 0.032 s of its duration.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

class ProgressBar : public Component {
public:
    static constexpr float MinimumStep = 0.032f;
    static constexpr float HalfTurn = 3.14f;

    ui::RectTransform* rectTransContainer = nullptr;
    ui::RectTransform* progBarRectTrans = nullptr;
    std::vector<ui::Image*> barFillImage;
    float containerWidth = 0;
    float containerSize = 0;
    float previousAmount = 0, currentAmount = 0, targetAmount = 0;
    float maxAmount = 1;
    bool progBarFilling = false;
    float progress = 0;
    float timeToComplete = 1.5f;

    void StartFilling();
    void InstantUnfill();
    void SetBarColor(const Color& colour);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<ui::Image*> ChildImages() const;
};
