#pragma once
// The match-details block of the overview: competition, the crest of the
// user's division, the home side's stadium, the team names on their
// primary colours (each name in the one of white, black and grey that
// stands out most from its side's primary and secondary colours). Filled
// once when its object starts; the parts it finds by their paths below
// its object are the references it keeps. The crest is the asset
// service's division sprite of the division the user's account stands in.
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

private:
    void ShowDivisionCrest();
};

}  // namespace overlay
