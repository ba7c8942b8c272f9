#pragma once
// Text labels over a camera's picture at projected world points: a player's
// name over his head, a marker's caption. Each frame the caller gives the
// labels; each is centred above the screen point its world point projects
// to (raised by a number of pixels), on a translucent plate, and drawn with
// the UI toolkit's fonts and glyphs into an overlay batch for the renderer.
// A point behind the camera shows no label.
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/gl/UiOverlay.h"
#include "platform/render/OverlayBatch.h"
#include "platform/ui/GlyphAtlas.h"

#include <string>
#include <vector>

namespace render {
class Camera;
}  // namespace render

namespace gl {

struct WorldLabel {
    Vector3 world;
    std::string text;  // UTF-8, shown as it is (no markup)
    Color colour{1, 1, 1, 1};
    Color plate{0.0f, 0.0f, 0.0f, 0.55f};  // alpha 0: no plate
    float fontSize = 14.0f;                // pixels
    float raise = 0.0f;                    // pixels between the point and the plate's bottom edge
    bool bold = true;
};

class WorldLabels {
public:
    // Appends the labels as the camera sees them over a picture of
    // width x height pixels; a label is left out when its point lies
    // behind the camera or its plate would lie wholly off the picture.
    void Append(const render::Camera& camera, int width, int height, const std::vector<WorldLabel>& labels,
                render::OverlayBatch& batch);

    // Where each label's plate lies (pixels from the top-left corner), in
    // the order given, as last appended; width 0 for one left out.
    const std::vector<render::OverlayClip>& plates() const { return plates_; }

private:
    ui::GlyphAtlas atlas_{512, 512};
    UiOverlay overlay_;
    std::vector<render::OverlayClip> plates_;
};

}  // namespace gl
