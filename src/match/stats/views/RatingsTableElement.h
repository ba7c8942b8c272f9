#pragma once
// One row of the ratings tab: the player's name, substitution minutes,
// goals, own goals, assists, fitness (text and bar), rating and the injury
// and card markers. Each marker sits inside a holder object; showing a
// marker activates the holder and the marker. Make builds a row of this
// project's own layout.
#include "platform/scene/Component.h"

class Transform;

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace stats {

class ProgressBar;

class RatingsTableElement : public Component {
public:
    static constexpr float ROW_HEIGHT = 26.0f;

    ui::Text* playerName = nullptr;
    ui::Text* subTimeOn = nullptr;
    ui::Text* subTimeOff = nullptr;
    ui::Text* goals = nullptr;
    ui::Text* ownGoals = nullptr;
    ui::Text* assists = nullptr;
    ui::Text* condition = nullptr;
    ui::Text* ratingStarText = nullptr;
    ui::Image* injuryIcon = nullptr;
    ui::Image* yellowCard = nullptr;
    ui::Image* redCard = nullptr;
    ui::Image* subDivider = nullptr;
    ProgressBar* fitnessBar = nullptr;

    // A row under `parent`, its markers hidden, the rating reading `rating`.
    static RatingsTableElement* Make(Transform* parent, const std::string& name, const std::string& rating);

    // Shows or hides both the injury icon and its holder.
    void SetInjured(bool val);
    // Shows the marker with its holder, or hides both.
    static void ShowMarker(Component* marker, bool show);
    static bool MarkerShown(const Component* marker);
};

}  // namespace stats
