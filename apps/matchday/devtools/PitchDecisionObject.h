#pragma once
// One player on the developer decision view's pitch: what the decision
// code considered for him, drawn in the match's 3D scene on request:
// destination lines (straight along the ground, else an arc whose apex is
// 0.11 of the span), target and radius markers, the consideration radius,
// scoring distance bands, distance circles, threshold lines, the runs of a
// ball into space with their scores, the ball's path, direction arrows,
// free lines and a target rectangle. His own marker (the hitbox ring) shows
// whether he is selected or hovered. It only draws: nothing in the match
// changes. Pitch positions become scene positions through the scene
// controller's mapping; every drawn point is 0.01 above the ground.
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/render/LineRenderer.h"

#include "me/geometry/v3d.h"
#include "me/player/cDecisionData.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace render {
class RenderScene;
}
namespace ME {
class cPlayer;
class cPlayerDecisions;
}  // namespace ME

namespace game::dev {

class PitchDecisionObject {
public:
    struct Line {
        ME::v3d start, end;
        Color colour{1, 1, 1, 1};
        float width = 0.1f;
    };
    // A rectangle on the pitch: its corner and size, in pitch metres.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    // A drawn group: copies of its template line, shown together.
    struct Container {
        std::vector<std::unique_ptr<render::LineRenderer>> copies;
        bool shown = false;
        const void* lastData = nullptr;
        std::vector<std::string> labels;  // the texts its copies carry (space-ball scores)
    };

    static constexpr int LINES = 4;
    static constexpr std::size_t MAX_COPIES = 49;
    static const Color SELECTED, HOVERED, IDLE;

    // `toScene` maps a pitch position to the scene (the height kept when asked).
    PitchDecisionObject(std::function<Vector3(const ME::v3d&, bool useHeight)> toScene);
    ~PitchDecisionObject();

    // Where the object stands (its player's place in the scene), each frame.
    void SetPosition(const ME::v3d& pitch);
    // The scene it draws into, every frame before the picture (and out again after).
    void AddTo(render::RenderScene& scene);
    void RemoveFrom(render::RenderScene& scene);

    ME::cPlayer* associatedPlayer = nullptr;
    void SetInvisible();
    void SetHovered(bool hovered);
    void SetSelected(bool selected);
    void SetTextLabel(const std::string& label) { infoText_ = label; infoShown_ = true; }
    void SetDecisionData(ME::cPlayerDecisions* decisions) { playerDecisions_ = decisions; }
    void ShowLineDestination(const ME::v3d& endPos, bool alongGround, bool showTarget, int lineNum, float radius);
    void ShowLineDestination(const ME::v3d& startPos, const ME::v3d& endPos, bool alongGround, bool showTarget,
                             int lineNum, float radius);
    void HideLine(int lineIndex);
    void ShowConsiderationRadius(float radius);
    void HideConsiderationRadius();
    void DrawDistanceBands(const ME::cScoreArrayData& scoreArrayData);
    void DrawDistanceCircles(const std::vector<ME::cDistanceCircleData>& circles);
    void DrawDecisionLines(const std::vector<ME::cDecisionLine>& lines);
    void DrawSpaceBallRunOffsets(const ME::cPlayerSpecificDecisionData& playerData);
    void DrawBallPoints(const std::vector<ME::Ref<ME::v3d>>& ballPoints, int count);
    void DrawPassIntendedTarget(const ME::v3d& startPos, const ME::v3d& endPos);
    void HidePassIntendedTarget() { dashed_.enabled = false; }
    void DrawDirectionArrows(const std::vector<ME::v3d>& directions);
    void DrawLines(const std::vector<Line>& lines);
    void DrawPitchTargetRect(const Rect& rect, const std::string& hoverText);
    void HideDistanceBands() { hide(bands_); }
    void HideDistanceCircles() { hide(circles_); }
    void HideDecisionLines() { hide(decisionLines_); }
    void HideSpaceBallRunOffsets() { hide(spaceBall_); }
    void HideBallPoints();
    void HideDirectionArrows() { arrows_.shown = false; }
    void HideLines() { lines_.shown = false; }
    void HidePitchTargetRect() { targetRect_.enabled = false; }

    // The arc of 11 points from a to b (scene points), its apex 0.11 of the span up.
    static std::vector<Vector3> Arc(const Vector3& a, const Vector3& b);
    // A point of a circle in its own plane: (r cos a, r sin a, 0).
    static Vector3 GetPointOnCircle(float radius, float angle);
    // The ball path's points kept: the first, then each more than 0.08 m^2
    // (squared distance) from the last kept one.
    static std::vector<ME::v3d> BallPathPoints(const std::vector<ME::Ref<ME::v3d>>& points, int count);
    // A threshold line's turn about the vertical (degrees) and scene position.
    static float DecisionLineAngle(const ME::cDecisionLine& line);
    static Vector3 DecisionLinePosition(const ME::cDecisionLine& line);
    // A direction arrow's head turn: (90, 0, atan2(x, y) in degrees - 90).
    static Vector3 ArrowHeadRotation(const ME::v3d& direction);

    // What it shows, for the tests and the inspector.
    bool selected() const { return isSelected_; }
    bool hovered() const { return isHovered_; }
    const Color& markerColour() const { return marker_.startColor; }
    const std::string& buttonTint() const { return buttonTint_; }
    int materialChanges() const { return materialChanges_; }
    const std::string& infoText() const { return infoText_; }
    bool infoShown() const { return infoShown_; }
    const render::LineRenderer& line(int i) const { return *lineRenderers_[static_cast<std::size_t>(i)]; }
    const render::LineRenderer& ballPath() const { return ballPath_; }
    const render::LineRenderer& targetRect() const { return targetRect_; }
    const Container& bands() const { return bands_; }
    const Container& circles() const { return circles_; }
    const Container& decisionLines() const { return decisionLines_; }
    const Container& spaceBall() const { return spaceBall_; }
    const Container& arrows() const { return arrows_; }
    const Container& lines() const { return lines_; }
    // The target rectangle's collider: centre and size.
    Vector3 colliderCentre, colliderSize;

private:
    Vector3 scene(const ME::v3d& pitch, bool useHeight = false) const;
    Vector3 raised(Vector3 p) const { p.y += 0.01f; return p; }
    void setMaterial(const Color& c, const std::string& tint);
    // Starts a redraw of a container; false when nothing is to be done.
    bool redraw(Container& c, const void* data, bool checkData);
    render::LineRenderer& copy(Container& c);
    void hide(Container& c);
    void circle(render::LineRenderer& r, const Vector3& centre, float radius) const;
    std::vector<render::LineRenderer*> all();

    std::function<Vector3(const ME::v3d&, bool)> toScene_;
    ME::v3d position_;
    ME::cPlayerDecisions* playerDecisions_ = nullptr;
    bool isSelected_ = false, isHovered_ = false;
    int materialChanges_ = 0;
    std::string buttonTint_ = "E5E5E5";
    std::string infoText_;
    bool infoShown_ = false;
    render::LineRenderer marker_;
    std::array<std::unique_ptr<render::LineRenderer>, LINES> lineRenderers_;
    std::array<std::unique_ptr<render::LineRenderer>, LINES> targets_;
    render::LineRenderer radius_, consideration_, dashed_, ballPath_, targetRect_;
    Container bands_, circles_, decisionLines_, spaceBall_, arrows_, lines_;
};

}  // namespace game::dev
