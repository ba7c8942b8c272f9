#pragma once
// The match-details block of the overview: competition, the home side's
// stadium, the team names on their primary colours (each name in the one
// of white, black and grey that stands out most from its side's primary
// and secondary colours). Filled once when its object starts.
#include "platform/scene/Component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace overlay {

class TZLOverviewDataScreen : public Component {
public:
    static constexpr const char* kContent = "OverviewPanel/Container/Overview/MatchDetails/Container/OverviewContent/";

    ui::Text* stadiumNameText = nullptr;
    ui::Text* divisionNameText = nullptr;
    ui::Text* homeTeamNameText = nullptr;
    ui::Text* awayTeamNameText = nullptr;
    ui::Image* divisionImage = nullptr;
    ui::Image* homeBar = nullptr;
    ui::Image* awayBar = nullptr;
    ui::Image* homeBackground = nullptr;
    ui::Image* awayBackground = nullptr;

protected:
    void Start() override;
};

}  // namespace overlay
