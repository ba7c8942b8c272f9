#pragma once
// The arrow layer of the statistics pitch: every arrow a full-view drawing
// asks for, kept in a pool (50 made at set-up, more one at a time when it
// runs dry, none destroyed). Points are local units of the pitch area, its
// centre at 0.
#include "match/stats/views/ArrowLayer.h"
#include "platform/scene/Component.h"

namespace stats {

class ArrowRenderer : public Component {
public:
    static constexpr int POOL_SIZE = 50;

    // The layer of the loaded scene (inactive objects included), set up on first use.
    static ArrowRenderer* Instance();

    void Init() { layer_.Attach(transform(), POOL_SIZE); }
    void RenderArrow(ui::Vec2 startPoint, ui::Vec2 endPoint) { RenderArrow(startPoint, endPoint, {1, 1, 1, 1}); }
    void RenderArrow(ui::Vec2 startPoint, ui::Vec2 endPoint, Color c);
    void CleanupArrows() { layer_.FreeAll(); }
    // Width and height of the pitch area: the size of the drawn pitch.
    ui::Vec2 GetSizeOfPitch() const;
    float GetYRotation() const { return 0.0f; }

    const std::vector<ArrowMark>& pool() const { return layer_.pool(); }
    std::vector<const ArrowMark*> ArrowsInUse() const { return layer_.InUse(); }
    // Paints the layer when arrows changed since the last paint.
    void Paint() { layer_.Paint(GetSizeOfPitch()); }
    const std::string& textureKey() const { return layer_.textureKey(); }

protected:
    void LateUpdate() override { Paint(); }
    void OnDestroy() override;

private:
    ArrowLayer layer_;
};

}  // namespace stats
