/*
 * Gives a pitch feature its drawn size once, when the component starts.
 */
#include "match/stats/views/PitchUIScaler.h"

#include "match/stats/views/ArrowRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace stats {

// On a 520 by 390 pitch, a 26 by 39 feature becomes 130 by 195.
ui::Vec2 PitchUIScaler::SizeOnPitch(ui::Vec2 real, ui::Vec2 pitch) {
    return {pitch.x / 1040.0f * (real.x * 10.0f), pitch.y / 780.0f * (real.y * 10.0f)};
}

void PitchUIScaler::Start() {
    ArrowRenderer* arrows = ArrowRenderer::Instance();
    auto* rt = gameObject()->GetComponent<ui::RectTransform>();
    // Without an arrow layer or rectangle the existing size stays.
    if (!arrows || !rt) return;
    rt->SetSizeDelta(SizeOnPitch(IRLDimensions, arrows->GetSizeOfPitch()));
}

}  // namespace stats
