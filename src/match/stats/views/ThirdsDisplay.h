#pragma once
// The statistics view's thirds display: in which third of the pitch the
// selected team's recorded events happened, as three percentages laid over
// the pitch (mirrored for the away team, whose attack runs the other way).
#include "platform/scene/Component.h"

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

namespace stats {

class ThirdsDisplay : public Component {
public:
    static ThirdsDisplay* Instance();

    void SetBarColours();
    void HideThirdsData();
    void SetPossessionThirdData();

    ui::CanvasGroup* thirdsGroup = nullptr;
    ui::Text *leftThirdTotal = nullptr, *centerThirdTotal = nullptr, *rightThirdTotal = nullptr;
    // Each bar's home and away parts ("StatBarHome", "StatBarAway").
    ui::Image *leftHomeBar = nullptr, *leftAwayBar = nullptr, *midHomeBar = nullptr, *midAwayBar = nullptr,
              *rightHomeBar = nullptr, *rightAwayBar = nullptr;

protected:
    void OnDestroy() override;
};

}  // namespace stats
