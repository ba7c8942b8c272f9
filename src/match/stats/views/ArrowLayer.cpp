/*
 * Keeps arrows as pooled records and draws them pixel by pixel into one texture, which an image
 * finds by its key. `Add` and `FreeAll` touch just the records and set `dirty_`; the next `Paint`
 * with a usable size redraws the whole picture. `Attach` has to come first, as it makes the
 * texture.
 */
#include "match/stats/views/ArrowLayer.h"

#include "match/stats/views/StatsTextures.h"
#include "match/stats/views/ViewParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stats {

namespace {
// Counts up for each attached layer, so that no two share a texture key.
int layers = 0;


// A segment `halfWidth` pixels either side of its line, and a head at its end.
void paintArrow(render::Texture& t, ui::Vec2 a, ui::Vec2 b, const Color& c, float halfWidth) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // The head is seven half widths long but at most half the arrow: with a half width of 1.5, a
    // length of 100 gives 10.5 and a length of 10 gives 5.
    const float head = std::min(halfWidth * 7.0f, len * 0.5f);
    const float ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 0;
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - head - 2));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + head + 2));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - head - 2));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + head + 2));
    for (int py = std::max(0, y0); py <= std::min(t.height() - 1, y1); ++py)
        for (int px = std::max(0, x0); px <= std::min(t.width() - 1, x1); ++px) {
            // The pixel's centre is split into its distance along the arrow and its distance from
            // the line.
            const float qx = static_cast<float>(px) + 0.5f - a.x, qy = static_cast<float>(py) + 0.5f - a.y;
            const float along = qx * ux + qy * uy;
            const float across = std::fabs(-qx * uy + qy * ux);
            bool hit = along >= 0 && along <= len && across <= halfWidth;
            // The head narrows towards the tip: 10 pixels before the end it reaches 5.5 to each
            // side, at the end 0.5.
            if (!hit && len > 0 && along >= len - head && along <= len) hit = across <= (len - along) * 0.5f + 0.5f;
            if (hit) t.SetPixel(px, py, c);
        }
}
}  // namespace

void ArrowLayer::Attach(Transform* over, std::size_t poolSize) {
    if (image_) return;
    pool_.resize(poolSize);
    key_ = "stats/arrows/" + std::to_string(++layers);
    picture_ = std::make_shared<render::Texture>(WIDTH, HEIGHT);
    picture_->Fill({0, 0, 0, 0});
    StatsTextures::Register(key_, picture_);
    image_ = FillRect(over, "Arrow Layer")->gameObject()->AddComponent<ui::Image>();
    image_->sprite = key_;
    image_->raycastTarget = false;
    dirty_ = true;
}

ArrowMark& ArrowLayer::Add(ui::Vec2 start, ui::Vec2 end, Color c) {
    auto free = std::find_if(pool_.begin(), pool_.end(), [](const ArrowMark& m) { return !m.inUse; });
    // Growing the pool can move its records, so a reference returned by an earlier `Add` may not
    // be used after this.
    if (free == pool_.end()) free = pool_.insert(pool_.end(), ArrowMark{});
    ArrowMark& m = *free;
    m.inUse = true;
    m.start = start;
    m.end = end;
    m.colour = c;
    const float dx = end.x - start.x, dy = end.y - start.y;
    m.length = std::sqrt(dx * dx + dy * dy);
    m.name = "Arrow DIST " + DecimalText(m.length / 10.0f);
    // With x first, +y is 0 degrees and +x is 90; -x comes out as -90 and becomes 270.
    float angle = std::atan2(dx, dy) * 180.0f / 3.1415927f;
    if (angle < 0) angle += 360.0f;
    m.angle = angle;
    dirty_ = true;
    return m;
}

void ArrowLayer::FreeAll() {
    for (ArrowMark& m : pool_) m.inUse = false;
    dirty_ = true;
}

std::vector<const ArrowMark*> ArrowLayer::InUse() const {
    std::vector<const ArrowMark*> out;
    for (const ArrowMark& m : pool_)
        if (m.inUse) out.push_back(&m);
    return out;
}

void ArrowLayer::Paint(ui::Vec2 size) {
    // Without a size the flag stays set, so the arrows are painted once there is one.
    if (!dirty_ || !picture_ || size.x <= 0 || size.y <= 0) return;
    dirty_ = false;
    picture_->Fill({0, 0, 0, 0});
    const float sx = WIDTH / size.x, sy = HEIGHT / size.y;
    // For a size of 1040 by 780 the scale is 0.5, and the centre (0, 0) lands on pixel (260, 195).
    auto px = [&](ui::Vec2 p) { return ui::Vec2{(p.x + size.x * 0.5f) * sx, (p.y + size.y * 0.5f) * sy}; };
    // 1.5 screen units either side of the line, however much the picture is scaled.
    const float halfWidth = std::max(1.5f, 1.5f * std::max(sx, sy));
    for (const ArrowMark& m : pool_)
        if (m.inUse) paintArrow(*picture_, px(m.start), px(m.end), m.colour, halfWidth);
    picture_->Apply();
}

void ArrowLayer::Release() {
    if (!key_.empty()) StatsTextures::Release(key_);
    image_ = nullptr;
}

}  // namespace stats
