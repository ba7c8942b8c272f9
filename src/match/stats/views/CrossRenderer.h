#pragma once
// The point-marker layer of the statistics pitch: small square marks, kept
// in a pool (50 made at set-up, more when it runs dry, none destroyed).
// Points are local units of the pitch area, its centre at 0.
#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Vec2.h"

#include <vector>

namespace ui {
class Image;
}

namespace stats {

class CrossRenderer : public Component {
public:
    static constexpr int POOL_SIZE = 50;
    static constexpr float MARK_SIZE = 10.0f;

    // The layer of the loaded scene (active objects only), set up on first use.
    static CrossRenderer* Instance();

    void Init();
    void RenderCross(ui::Vec2 point);
    void RenderCross(ui::Vec2 point, Color c);
    void CleanupCrosses();
    std::vector<ui::Image*> MarksInUse() const;
    std::size_t poolSize() const { return pool_.size(); }

protected:
    void OnDestroy() override;

private:
    ui::Image* makeMark();
    std::vector<ui::Image*> pool_;
    std::vector<bool> used_;
    bool initialised_ = false;
};

}  // namespace stats
