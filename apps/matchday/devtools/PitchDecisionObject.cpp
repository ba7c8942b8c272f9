/*
 * Draws decision data over the pitch as line renderers around one marked position. Most pitch
 * points go through the conversion function given at construction, while threshold lines and the
 * target rectangle compute scene coordinates themselves. Single shapes are permanent renderers
 * that are switched on and off; lists of shapes are copies in containers, refilled by way of
 * redraw(). AddTo hands the scene plain pointers to the enabled renderers, and a redraw destroys
 * the copies it replaces, so pointers to those do not outlast it.
 */
#include "devtools/PitchDecisionObject.h"

#include "me/player/cSpaceBallResult.h"
#include "platform/render/RenderScene.h"

#include <cmath>
#include <cstdio>

namespace game::dev {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float RAD_TO_DEG = 180.0f / PI;
// A threshold line's half length along its own axis (past the pitch).
constexpr float DECISION_LINE_HALF = 70.0f;
constexpr float MARKER_RADIUS = 0.9f;

Color hexColour(const char* hex) {
    unsigned v = 0;
    // Reads at most six digits; text that is not hexadecimal leaves v at 0, which is black.
    // "2AD93D" splits into 42, 217 and 61, or about 0.16, 0.85 and 0.24, with full opacity.
    std::sscanf(hex, "%6x", &v);
    return {static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
            static_cast<float>(v & 0xFF) / 255.0f, 1};
}

void style(render::LineRenderer& r, const Color& c, float width) {
    r.SetColor(c);
    r.SetWidth(width);
}

// Turns a point of the ground plane about the vertical by `degrees` (scene axes).
Vector3 turned(const Vector3& p, float degrees) {
    // Turning (1, 0, 0) by 90 degrees gives (0, 0, -1); the height is unchanged.
    const float a = degrees / RAD_TO_DEG;
    return {p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a)};
}

}  // namespace

const Color PitchDecisionObject::SELECTED = hexColour("2AD93D");
const Color PitchDecisionObject::HOVERED = hexColour("E1DFAE");
const Color PitchDecisionObject::IDLE = hexColour("E5E5E5");

PitchDecisionObject::PitchDecisionObject(std::function<Vector3(const ME::v3d&, bool)> toScene)
    : toScene_(std::move(toScene)) {
    // Lines, targets and the other single shapes start disabled and wait for their own Show or
    // Draw call. Only the marker is left on.
    for (auto& l : lineRenderers_) {
        l = std::make_unique<render::LineRenderer>();
        style(*l, {1, 1, 1, 1}, 0.12f);
        l->enabled = false;
    }
    for (auto& t : targets_) {
        t = std::make_unique<render::LineRenderer>();
        style(*t, {1, 0.4f, 0.1f, 1}, 0.1f);
        t->loop = true;
        t->enabled = false;
    }
    style(marker_, IDLE, 0.12f);
    marker_.loop = true;
    style(radius_, {0.3f, 0.6f, 1, 1}, 0.08f);
    radius_.loop = true;
    radius_.enabled = false;
    style(consideration_, {1, 1, 0.3f, 1}, 0.08f);
    consideration_.loop = true;
    consideration_.enabled = false;
    style(dashed_, {1, 1, 1, 0.7f}, 0.06f);
    dashed_.enabled = false;
    style(ballPath_, {1, 0.85f, 0.1f, 1}, 0.06f);
    ballPath_.enabled = false;
    style(targetRect_, {0.2f, 0.8f, 1, 1}, 0.08f);
    targetRect_.loop = true;
    targetRect_.enabled = false;
    // Drawn about the scene's origin until SetPosition moves it.
    circle(marker_, {}, MARKER_RADIUS);
}

PitchDecisionObject::~PitchDecisionObject() = default;

Vector3 PitchDecisionObject::scene(const ME::v3d& pitch, bool useHeight) const { return toScene_(pitch, useHeight); }

void PitchDecisionObject::SetPosition(const ME::v3d& pitch) {
    position_ = pitch;
    // Only the marker follows. Bands, arrows and circles already drawn keep the points they were
    // given.
    circle(marker_, scene(pitch), MARKER_RADIUS);
}

// Lists disabled renderers too, which AddTo filters out, but leaves out the copies of hidden
// containers.
std::vector<render::LineRenderer*> PitchDecisionObject::all() {
    std::vector<render::LineRenderer*> out = {&marker_, &radius_, &consideration_, &dashed_, &ballPath_, &targetRect_};
    for (auto& l : lineRenderers_) out.push_back(l.get());
    for (auto& t : targets_) out.push_back(t.get());
    for (Container* c : {&bands_, &circles_, &decisionLines_, &spaceBall_, &arrows_, &lines_})
        if (c->shown)
            for (auto& r : c->copies) out.push_back(r.get());
    return out;
}

void PitchDecisionObject::AddTo(render::RenderScene& s) {
    for (render::LineRenderer* r : all())
        if (r->enabled) s.Add(r);
}

void PitchDecisionObject::RemoveFrom(render::RenderScene& s) {
    // Every renderer it may have added (a container hidden since is taken out too).
    for (render::LineRenderer* r : all()) s.Remove(r);
    for (Container* c : {&bands_, &circles_, &decisionLines_, &spaceBall_, &arrows_, &lines_})
        for (auto& r : c->copies) s.Remove(r.get());
}

void PitchDecisionObject::setMaterial(const Color& c, const std::string& tint) {
    marker_.SetColor(c);
    // The tint is kept as text beside the marker's colour, so each caller passes the same hex
    // value for both. The counter rises on each call, even if the colour stays the same.
    buttonTint_ = tint;
    ++materialChanges_;
}

void PitchDecisionObject::SetInvisible() {
    // Lines, bands and the other shapes keep their own state; only the marker and the info go.
    marker_.enabled = false;
    infoShown_ = false;
}

void PitchDecisionObject::SetHovered(bool hovered) {
    // The flag is recorded even while selected, but the colour is not touched, so the selection's
    // colour wins over hovering.
    isHovered_ = hovered;
    if (isSelected_) return;
    if (hovered) setMaterial(HOVERED, "E1DFAE");
    else setMaterial(IDLE, "E5E5E5");
}

void PitchDecisionObject::SetSelected(bool selected) {
    // Repeating the current state changes neither colour nor counter. Deselecting always goes to
    // the idle colour, whatever the hover flag says.
    if (selected == isSelected_) return;
    isSelected_ = selected;
    if (selected) setMaterial(SELECTED, "2AD93D");
    else setMaterial(IDLE, "E5E5E5");
}

std::vector<Vector3> PitchDecisionObject::Arc(const Vector3& a, const Vector3& b) {
    std::vector<Vector3> points;
    const Vector3 d = b - a;
    const float span = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Eleven points with a sine lift that is zero at both ends and highest in the middle. Between
    // level ends 20 apart, the sixth point is raised by 0.11 times 20, or 2.2.
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        Vector3 p = a + d * t;
        p.y += 0.11f * span * std::sin(PI * t);
        points.push_back(p);
    }
    return points;
}

Vector3 PitchDecisionObject::GetPointOnCircle(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
}

void PitchDecisionObject::circle(render::LineRenderer& r, const Vector3& centre, float radius) const {
    r.positions.clear();
    // 32 steps of 11.25 degrees make the full turn without repeating the first point, so the
    // renderer must have loop set for the ring to close.
    for (int i = 0; i < 32; ++i) {
        // The circle lies on the ground: its own plane's y is the scene's z.
        const Vector3 p = GetPointOnCircle(radius, static_cast<float>(i) * PI / 16.0f);
        r.positions.push_back(raised({centre.x + p.x, centre.y, centre.z + p.y}));
    }
}

void PitchDecisionObject::ShowLineDestination(const ME::v3d& endPos, bool alongGround, bool showTarget, int lineNum,
                                              float radius) {
    ShowLineDestination(position_, endPos, alongGround, showTarget, lineNum, radius);
}

void PitchDecisionObject::ShowLineDestination(const ME::v3d& startPos, const ME::v3d& endPos, bool alongGround,
                                              bool showTarget, int lineNum, float radius) {
    // An index outside the fixed set of lines is ignored, which keeps the array accesses below in
    // range.
    if (lineNum < 0 || lineNum >= LINES) return;
    render::LineRenderer& l = *lineRenderers_[static_cast<std::size_t>(lineNum)];
    const Vector3 a = raised(scene(startPos)), b = raised(scene(endPos));
    // A ground line needs only its two ends; otherwise the path is the raised curve of Arc().
    l.positions = alongGround ? std::vector<Vector3>{a, b} : Arc(a, b);
    l.enabled = true;
    render::LineRenderer& target = *targets_[static_cast<std::size_t>(lineNum)];
    // Passing false does not remove a ring shown by an earlier call for this line; HideLine does
    // that. A radius of zero or less likewise leaves the radius circle as it was.
    if (showTarget) {
        circle(target, scene(endPos), 0.35f);
        target.enabled = true;
    }
    if (radius > 0) {
        // The value is taken as the distance across, so 10 draws a circle of radius 5.
        circle(radius_, scene(endPos), radius / 2.0f);
        radius_.enabled = true;
    }
}

void PitchDecisionObject::HideLine(int lineIndex) {
    if (lineIndex < 0 || lineIndex >= LINES) return;
    lineRenderers_[static_cast<std::size_t>(lineIndex)]->enabled = false;
    targets_[static_cast<std::size_t>(lineIndex)]->enabled = false;
    if (lineIndex > 0) radius_.enabled = false;
}

void PitchDecisionObject::ShowConsiderationRadius(float radius) {
    circle(consideration_, scene(position_), radius / 2.0f);
    consideration_.enabled = true;
}

void PitchDecisionObject::HideConsiderationRadius() { consideration_.enabled = false; }

// Prepares a container for new copies. On false the caller must stop and leave the present
// contents alone.
bool PitchDecisionObject::redraw(Container& c, const void* data, bool checkData) {
    // Data is told apart by address and not by content, so the same object changed in place is not
    // drawn again while the container is shown.
    if (checkData && c.shown && data == c.lastData) return false;
    // The template is the container's first child.
    if (c.copies.size() + 1 > MAX_COPIES) return false;
    c.copies.clear();
    c.labels.clear();
    // Kept only to compare with the next call and never read through, so the data need not outlive
    // the draw.
    c.lastData = data;
    c.shown = true;
    return true;
}

render::LineRenderer& PitchDecisionObject::copy(Container& c) {
    // Each copy has its own allocation, so the returned reference stays valid while the vector
    // grows. DrawDirectionArrows holds two such references at once.
    c.copies.push_back(std::make_unique<render::LineRenderer>());
    return *c.copies.back();
}

void PitchDecisionObject::hide(Container& c) {
    // The copies are kept but no longer listed by all(). With shown false, the next draw goes
    // ahead even for the same data.
    c.shown = false;
    c.lastData = nullptr;
}

void PitchDecisionObject::DrawDistanceBands(const ME::cScoreArrayData& data) {
    if (!redraw(bands_, &data, true)) return;
    // Takes every second entry, starting with the first; those between are not read.
    for (std::size_t j = 0; j < data.scoreArray.size(); j += 2) {
        render::LineRenderer& band = copy(bands_);
        style(band, {1, 1, 1, 0.6f}, 0.05f);
        band.loop = true;
        // A normalised value is scaled by 52 and, like the radii above, halved: 0.5 becomes 26 and
        // draws a radius of 13.
        const float value = data.scoreArray[j] * (data.normalisedX ? 52.0f : 1.0f);
        band.enabled = value > 0;
        if (value > 0) circle(band, scene(position_), value / 2.0f);
    }
}

void PitchDecisionObject::DrawDistanceCircles(const std::vector<ME::cDistanceCircleData>& circles) {
    if (!redraw(circles_, &circles, true)) return;
    for (const ME::cDistanceCircleData& d : circles) {
        render::LineRenderer& c = copy(circles_);
        style(c, {0.6f, 0.9f, 1, 0.8f}, 0.05f);
        c.loop = true;
        // An entry with no position or no positive radius still gets a copy, but a disabled one
        // without points. The position is dereferenced only after this test.
        c.enabled = d.radius > 0 && d.position;
        // Used whole, unlike the halved values of the bands.
        if (c.enabled) circle(c, scene(*d.position), d.radius);
    }
}

// A Y threshold gives a line along the scene's x, an X threshold one along its z. The two
// directions on one axis differ by 180 degrees, which covers the same segment with its ends
// swapped.
float PitchDecisionObject::DecisionLineAngle(const ME::cDecisionLine& line) {
    const bool greater = line.direction == ME::cDecisionOperator::GREATER_THAN;
    if (line.axis == ME::cDecisionAxis::Y) return greater ? 0.0f : 180.0f;
    return greater ? 270.0f : 90.0f;
}

// The pitch's x runs against the scene's x, hence the sign: X at 10 lies at x -10, and Y at 10 at
// z 10. The height of 0.01 lifts the line just off the ground.
Vector3 PitchDecisionObject::DecisionLinePosition(const ME::cDecisionLine& line) {
    if (line.axis == ME::cDecisionAxis::Y) return {0.0f, 0.01f, line.axisValue};
    return {-line.axisValue, 0.01f, 0.0f};
}

void PitchDecisionObject::DrawDecisionLines(const std::vector<ME::cDecisionLine>& lines) {
    if (!redraw(decisionLines_, &lines, true)) return;
    for (const ME::cDecisionLine& d : lines) {
        render::LineRenderer& l = copy(decisionLines_);
        style(l, d.valid ? Color{0.1f, 0.9f, 0.2f, 1} : Color{0.9f, 0.2f, 0.2f, 1}, 0.1f);
        const float angle = DecisionLineAngle(d);
        const Vector3 at = DecisionLinePosition(d);
        // The line runs along its own x.
        l.positions = {at + turned({-DECISION_LINE_HALF, 0, 0}, angle), at + turned({DECISION_LINE_HALF, 0, 0}, angle)};
    }
}

void PitchDecisionObject::DrawSpaceBallRunOffsets(const ME::cPlayerSpecificDecisionData& playerData) {
    if (!redraw(spaceBall_, &playerData, true)) return;
    const ME::cSpaceBallRunOffsetData* run = playerData.runOffsetData.get();
    // The container has already been cleared, so incomplete data removes the former arc and leaves
    // nothing in its place.
    if (!run || !run->endPos || !playerData.kickerPosition) return;
    render::LineRenderer& arc = copy(spaceBall_);
    Color colour{0.5f, 0.5f, 0.5f, 0.4f};
    if (!run->valid) colour = {1, 0, 0, 0.4f};
    // Tested last, so the best score is green even when the run is not valid.
    if (playerData.isBestScore) colour = {0, 1, 0, 0.4f};
    style(arc, colour, 0.1f);
    arc.positions = Arc(raised(scene(*playerData.kickerPosition)), raised(scene(*run->endPos)));
    char score[32];
    // Two decimals, so 0.4567 is labelled "0.46".
    std::snprintf(score, sizeof score, "%.2f", static_cast<double>(run->score));
    spaceBall_.labels.push_back(score);
}

std::vector<ME::v3d> PitchDecisionObject::BallPathPoints(const std::vector<ME::Ref<ME::v3d>>& points, int count) {
    std::vector<ME::v3d> kept;
    // A count beyond the list is cut to its size, and a negative one yields no points.
    const int n = std::min(count, static_cast<int>(points.size()));
    for (int i = 0; i < n; ++i) {
        const ME::v3d* p = points[static_cast<std::size_t>(i)].get();
        if (!p) continue;
        // Measured from the last point kept, not from the one just before, so small steps add up
        // until they count. The limit is a squared distance, about 0.28 in length: with points 0.1
        // apart, those at 0.1 and 0.2 are dropped and the one at 0.3 is kept.
        if (!kept.empty()) {
            const ME::v3d& last = kept.back();
            const float dx = p->vx - last.vx, dy = p->vy - last.vy, dz = p->vz - last.vz;
            if (dx * dx + dy * dy + dz * dz <= 0.08f) continue;
        }
        kept.emplace_back(p->vx, p->vy, p->vz);
    }
    return kept;
}

void PitchDecisionObject::DrawBallPoints(const std::vector<ME::Ref<ME::v3d>>& ballPoints, int count) {
    ballPath_.positions.clear();
    // Passes true for useHeight, as the ball's path leaves the ground; the other shapes keep the
    // default.
    for (const ME::v3d& p : BallPathPoints(ballPoints, count)) ballPath_.positions.push_back(raised(scene(p, true)));
    // Fewer than two points make no line, so the path is then switched off.
    ballPath_.enabled = ballPath_.positions.size() > 1;
}

void PitchDecisionObject::HideBallPoints() {
    ballPath_.enabled = false;
    ballPath_.positions.clear();
}

void PitchDecisionObject::DrawPassIntendedTarget(const ME::v3d& startPos, const ME::v3d& endPos) {
    dashed_.positions = {raised(scene(startPos)), raised(scene(endPos))};
    dashed_.enabled = true;
}

Vector3 PitchDecisionObject::ArrowHeadRotation(const ME::v3d& d) {
    // The angle is measured from the pitch's y towards its x, then shifted by 90: direction (1, 0)
    // gives 0 and (0, 1) gives -90.
    return {90.0f, 0.0f, std::atan2(d.vx, d.vy) * RAD_TO_DEG - 90.0f};
}

void PitchDecisionObject::DrawDirectionArrows(const std::vector<ME::v3d>& directions) {
    // With the data check off, a call redraws even when the arrows are already shown.
    if (!redraw(arrows_, nullptr, false)) return;
    const Vector3 from = raised(scene(position_));
    for (const ME::v3d& d : directions) {
        // Directions are not normalised, so a longer one makes a longer arrow. For a unit
        // direction the shaft ends 2.5 from the position and the tip 3.2.
        const Vector3 end = raised(scene({position_.vx + d.vx * 2.5f, position_.vy + d.vy * 2.5f, 0}));
        const Vector3 head = raised(scene({position_.vx + d.vx * 3.2f, position_.vy + d.vy * 3.2f, 0}));
        render::LineRenderer& shaft = copy(arrows_);
        style(shaft, {1, 1, 1, 1}, 0.08f);
        shaft.positions = {from, end};
        // The head: a flat triangle from the shaft's end to its tip.
        const Vector3 along = head - end;
        // At right angles to the shaft in the ground plane. A head 0.7 long gets 0.42 to each
        // side, a base 0.84 wide.
        const Vector3 across{-along.z * 0.6f, 0, along.x * 0.6f};
        // A second copy for each direction, so ten arrows take up twenty places in the container.
        render::LineRenderer& tip = copy(arrows_);
        style(tip, {1, 1, 1, 1}, 0.08f);
        tip.loop = true;
        tip.positions = {end + across, head, end - across};
    }
}

void PitchDecisionObject::DrawLines(const std::vector<Line>& lines) {
    if (!redraw(lines_, nullptr, false)) return;
    for (const Line& l : lines) {
        render::LineRenderer& r = copy(lines_);
        style(r, l.colour, l.width);
        r.positions = {raised(scene(l.start)), raised(scene(l.end))};
    }
}

void PitchDecisionObject::DrawPitchTargetRect(const Rect& rect, const std::string& hoverText) {
    // Built in scene axes with x mirrored. A rectangle at (10, 5) of 4 by 3 has the corners (-10,
    // 5), (-14, 5), (-14, 8) and (-10, 8) in x and z.
    const Vector3 at{-rect.x, 0.01f, rect.y};
    targetRect_.positions = {at, at + Vector3{-rect.width, 0, 0}, at + Vector3{-rect.width, 0, rect.height},
                             at + Vector3{0, 0, rect.height}};
    targetRect_.enabled = true;
    // Leaves out the rectangle's own x and y, so it is an offset from the first corner: (-2, 1.5)
    // for a size of 4 by 3.
    colliderCentre = {-rect.width / 2.0f, rect.height / 2.0f, 0.0f};
    colliderSize = {rect.width, rect.height, 0.01f};
    infoText_ = hoverText;
}

}  // namespace game::dev
