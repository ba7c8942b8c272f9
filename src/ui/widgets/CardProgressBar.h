#pragma once
// A card's level progress bar: a filled image (its own) with an arrow
// child, coloured blue while the card levels, green once it can level up
// and grey at its top level. The large sizes fill it over about a second on
// the app controller, so the fill goes on while the card's screen is
// hidden; the small size shows its share at once.
#include "app/core/PlayerCardProgressBar.h"
#include "app/records/CardConstants.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

namespace ui {
class Image;
}

namespace GVX {

class CardProgressBar : public Component, public PlayerCardProgressBar {
public:
    static constexpr Color Levelling{0.07262372f, 0.8051831f, 0.9056604f, 1};
    static constexpr Color ReadyToLevel{0, 1, 0, 1};
    static constexpr Color MaxLevel{0.5f, 0.5f, 0.5f, 1};

    ui::Image* progressBar = nullptr;
    ui::Image* levelArrow = nullptr;
    float maxAmount = 0;
    float currentAmount = 0;
    CardConstants::CardSize size = CardConstants::CardSize::Large;

    void InitProgressBar(float max, float current, CardConstants::CardSize cardSize, bool atMaxLevel);
    void ShowFillAmount();
    void StartFillAnimation();
    void ResetFillAmount();
    void GreyOutMaxLevel();
    // current / max, at most 1 (0 without a positive maximum).
    float Target() const;

    Routine FillProgress() override;
};

}  // namespace GVX
