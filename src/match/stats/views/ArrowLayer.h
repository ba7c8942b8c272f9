#pragma once
// A picture of arrows over a rectangle of the UI: the arrows as records
// (ends, colour, length, angle, name), painted into a texture that one image
// filling the rectangle shows. The UI toolkit lays out upright rectangles
// only, so arrows at any angle are pixels of their own layer. The arrow
// layer of the statistics pitch and each mini view keep one.
#include "platform/Color.h"
#include "platform/render/Texture.h"
#include "platform/ui/Vec2.h"

#include <string>
#include <vector>

class Transform;

namespace ui {
class Image;
}

namespace stats {

struct ArrowMark {
    ui::Vec2 start, end;
    Color colour{1, 1, 1, 1};
    float length = 0.0f;
    // Degrees in [0, 360): atan2 of the x difference by the y difference.
    float angle = 0.0f;
    // "Arrow DIST " and the length divided by 10.
    std::string name;
    bool inUse = false;
};

class ArrowLayer {
public:
    // Pixels of the painted picture.
    static constexpr int WIDTH = 520;
    static constexpr int HEIGHT = 390;

    // Makes the picture and its image, filling `over`.
    void Attach(Transform* over, std::size_t poolSize);
    bool attached() const { return image_ != nullptr; }
    // Takes a free arrow of the pool (a new one when none is free).
    ArrowMark& Add(ui::Vec2 start, ui::Vec2 end, Color c);
    void FreeAll();
    // Paints the arrows in use when they changed, points in local units of a
    // rectangle of `size` centred on 0.
    void Paint(ui::Vec2 size);
    const std::vector<ArrowMark>& pool() const { return pool_; }
    std::vector<const ArrowMark*> InUse() const;
    const std::string& textureKey() const { return key_; }
    void Release();

private:
    std::vector<ArrowMark> pool_;
    render::TexturePtr picture_;
    ui::Image* image_ = nullptr;
    std::string key_;
    bool dirty_ = true;
};

}  // namespace stats
