#pragma once
// A small pitch that shows the recorded events of one team's chosen players,
// possibly only a window of the pitch (the assistant manager's shot advice
// uses it). The per-type renderers do the drawing and call back into the
// view to place arrows and crosses; points outside the window are kept off
// it (crosses) or brought onto its edge (arrow ends). Its strip of third
// labels is MiniStatsViewThirds.
#include "match/stats/MatchEvent.h"
#include "match/stats/views/ArrowLayer.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Vec2.h"

#include <optional>
#include <string>
#include <vector>

class GameObject;
class Transform;

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

namespace stats {

enum class MiniStatsType : int {
    Goal = 0,
    Pass = 1,
    Tackle = 2,
    Intercept = 3,
    Shot = 4,
    Dribble = 5,
    Cross = 6,
    Possession = 7,
    FailedTackle = 8,
    Problem_Intercepted = 9,
    Problem_Possession = 10,
    None = 11
};

class MiniStatsViewThirds : public Component {
public:
    ui::CanvasGroup* cg = nullptr;
    ui::Image *homeThird = nullptr, *midThird = nullptr, *awayThird = nullptr;
    ui::Text *homeText = nullptr, *midText = nullptr, *awayText = nullptr;

    void ShowThirds();
    void HideThirds();
    // Each label with a text shows it; an empty one hides its image.
    void ShowThirdData(const std::string& home, const std::string& mid, const std::string& away);
};

class MiniStatsView : public Component {
public:
    // Builds the view's pitch (background, markings, drawing surface, third
    // strip) inside its own rectangle.
    void Build();

    void Init(ui::Vec2 bottomLeft, ui::Vec2 topRight, int playerToRender, TeamID team, float endTime,
              MiniStatsType toRender, bool renderEvents, float startTime);
    void RenderAdditionalPlayer(int playerNum);
    void RenderEvents();
    int PlayerToRender() const { return playerToRender; }
    TeamID TeamToRender() const { return teamToRender; }
    float EndTime() const { return endTime; }

    void TryToRenderArrow(ui::Vec2 start, ui::Vec2 end, Color colour);
    void TryToRenderCross(ui::Vec2 position, Color colour);
    ui::Vec2 ConvertCoords(ui::Vec2 position) const;
    bool ShouldPointBeRenderedInView(ui::Vec2 position) const;
    // The drawing surface's size.
    ui::Vec2 GetSizeOfPitch() const;
    void RenderArrow(ui::Vec2 start, ui::Vec2 end, Color colour);
    void RenderCross(ui::Vec2 position, Color colour);
    void Cleanup();
    MiniStatsViewThirds* GetMiniThirdsDisplay() const { return thirds_; }
    // The share of recorded events per third between the managed team and
    // its opponent; only the thirds asked for get a label.
    void RenderSegmentPossession(bool defendingSegment, bool midSegment, bool attackingSegment, bool useCachedValue,
                                 int time);
    float GetXOffset(float x) const { return x <= GetSizeOfPitch().x * 0.5f ? 40.0f : -40.0f; }
    float GetYRotation() const { return 0.0f; }

    const std::vector<const ArrowMark*> arrows() const { return arrows_.InUse(); }
    std::vector<GameObject*> crosses() const;
    // Paints the arrows when they changed.
    void Paint() { arrows_.Paint(GetSizeOfPitch()); }

    ui::Vec2 bottomLeftCorner{0, 0}, topRightCorner{1, 1}, midPoint{0.5f, 0.5f}, transformationValue{0, 0};
    int playerToRender = 0;
    float startTime = 0.0f, endTime = 0.0f;
    MiniStatsType typeToRender = MiniStatsType::None;
    TeamID teamToRender = TeamID::HOME;
    Transform* pitchParent = nullptr;
    ui::Vec2 fullPitchSize{0, 0}, pitchTopRight{0, 0}, pitchBottomLeft{0, 0};
    std::vector<std::string> playerHome, playerAway;

protected:
    void LateUpdate() override { Paint(); }
    void OnDestroy() override { arrows_.Release(); }

private:
    ArrowLayer arrows_;
    MiniStatsViewThirds* thirds_ = nullptr;
};

}  // namespace stats
