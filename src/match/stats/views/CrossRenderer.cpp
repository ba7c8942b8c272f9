/*
 * Shows points by switching pooled images on and off. `pool_` and `used_` run in parallel by
 * index: `RenderCross` takes the first unused index, and `CleanupCrosses` frees them all for the
 * next drawing.
 */
#include "match/stats/views/CrossRenderer.h"

#include "match/stats/views/FoundInScene.h"

#include "match/stats/views/ViewParts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace stats {

namespace {
Handle<CrossRenderer> instance;
}

CrossRenderer* CrossRenderer::Instance() {
    return FoundInScene(instance, false, [](CrossRenderer& r) { r.Init(); });
}

ui::Image* CrossRenderer::makeMark() {
    ui::Image* img = MakeImage(transform(), "Cross", {0.5f, 0.5f}, {0, 0}, {MARK_SIZE, MARK_SIZE}, {1, 1, 1, 1});
    img->raycastTarget = false;
    img->gameObject()->SetActive(false);
    // Both lists must grow together, or an index would no longer mean the same mark in each.
    pool_.push_back(img);
    used_.push_back(false);
    return img;
}

void CrossRenderer::Init() {
    if (initialised_) return;
    initialised_ = true;
    for (int i = 0; i < POOL_SIZE; ++i) makeMark();
}

void CrossRenderer::RenderCross(ui::Vec2 point) { RenderCross(point, {1, 1, 1, 1}); }

void CrossRenderer::RenderCross(ui::Vec2 point, Color c) {
    Init();
    std::size_t i = 0;
    while (i < pool_.size() && used_[i]) ++i;
    // With no free mark, i equals the old pool size, which is the index of the mark appended here.
    if (i == pool_.size()) makeMark();
    used_[i] = true;
    ui::Image* img = pool_[i];
    img->color = c;
    img->gameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition(point);
    img->gameObject()->SetActive(true);
}

void CrossRenderer::CleanupCrosses() {
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        used_[i] = false;
        pool_[i]->gameObject()->SetActive(false);
    }
}

std::vector<ui::Image*> CrossRenderer::MarksInUse() const {
    std::vector<ui::Image*> out;
    for (std::size_t i = 0; i < pool_.size(); ++i)
        if (used_[i]) out.push_back(pool_[i]);
    return out;
}

void CrossRenderer::OnDestroy() {
    // Destroying an older layer must not clear the handle of a newer one.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
