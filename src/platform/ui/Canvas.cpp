/*
 * Finds the canvas that governs another, the scale of its units and the order in which canvases
 * draw. These queries walk up the tree on each call and cache nothing, so a new parent or a
 * changed field counts at once. The screen size and the sorting layers are shared by all canvases.
 * Layout takes the scale, sizes the root rectangle to match and has RectTransform solve the tree
 * from there.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace ui {
namespace {

Vec2 g_screen{1280, 720};
std::vector<std::string> g_layers{"Default"};

}  // namespace

float CanvasScaler::ScaleFor(Vec2 screen) const {
    constexpr float kSmallest = 1e-4f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(kSmallest, scaleFactor);
    // The logarithms below need positive sizes, so a missing reference or screen size falls back
    // to a factor of 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a reference of 800 x 600 on a 1600 x 600 screen, logW is 1 and logH is 0: match 0 gives
    // 2, match 1 gives 1 and match 0.5 gives about 1.41.
    return std::max(kSmallest, std::exp2(logW + (logH - logW) * match));
}

void Canvas::SetScreenSize(Vec2 size) { g_screen = size; }
Vec2 Canvas::ScreenSize() { return g_screen; }

void Canvas::SetSortingLayers(std::vector<std::string> names) {
    // SortingLayerRank falls back to "Default", so the list must contain it; when it is left out
    // it becomes the bottom layer.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    g_layers = std::move(names);
}

int Canvas::SortingLayerRank(const std::string& name) {
    auto it = std::find(g_layers.begin(), g_layers.end(), name);
    if (it == g_layers.end()) it = std::find(g_layers.begin(), g_layers.end(), "Default");
    return static_cast<int>(it - g_layers.begin());
}

Canvas* Canvas::parentCanvas() const {
    Transform* p = transform()->parent();
    // The search starts at the parent's object, so a canvas cannot find itself, which would keep
    // the loop in rootCanvas from ending.
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// The walk ends at the root at the latest, since a root draws separately, so parentCanvas is not
// null where it is followed.
int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->drawsSeparately()) c = c->parentCanvas();
    return c->sortingOrder;
}

int Canvas::effectiveSortingLayerRank() const {
    const Canvas* c = this;
    while (!c->drawsSeparately()) c = c->parentCanvas();
    return SortingLayerRank(c->sortingLayerName);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
    auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(g_screen) : root->ownScaleFactor_;
}

void Canvas::SetScaleFactor(float f) {
    // Written as !(f > 0) so that NaN is refused along with zero and negative numbers.
    if (!(f > 0) || !std::isfinite(f)) {
        Debug::LogError("a canvas scale factor must be a positive number, not " + std::to_string(f));
        return;
    }
    ownScaleFactor_ = f;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->uiScaleMode == CanvasScaler::ScaleMode::ConstantPixelSize)
        scaler->scaleFactor = f;
}

void Canvas::UpdateLayout() {
    Canvas* root = rootCanvas();
    auto* rt = root->GetComponent<RectTransform>();
    if (!rt) rt = root->gameObject()->AddComponent<RectTransform>();
    if (root->renderMode == RenderMode::WorldSpace) {
        Vec2 size = rt->sizeDelta();
        // Places the rectangle around its pivot: a size of 200 x 100 with the pivot at (0.5, 0.5)
        // starts at (-100, -50).
        rt->SolveAsRoot({-rt->pivot().x * size.x, -rt->pivot().y * size.y, size.x, size.y});
    } else {
        Vec2 size = g_screen / root->scaleFactor();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        // With both anchors at the lower-left corner, this offset keeps the rectangle's own corner
        // at the origin whatever the pivot is.
        rt->SetAnchoredPosition(Vec2::Scale(size, rt->pivot()));
        rt->SolveAsRoot({0, 0, size.x, size.y});
    }
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->drawsSeparately()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool ao = a->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        bool bo = b->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        // Returning bo puts a first when only b is an overlay, so overlays end up last, which is
        // on top.
        if (ao != bo) return bo;
        int la = a->effectiveSortingLayerRank(), lb = b->effectiveSortingLayerRank();
        if (la != lb) return la < lb;
        // Each canvas in the list draws separately, so its own order is already the effective one.
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::UpdateAllLayouts() {
    for (Canvas* c : FindObjectsOfType<Canvas>(true))
        if (c->isRootCanvas()) c->UpdateLayout();
}

}  // namespace ui
