#pragma once
// A canvas: the root of a tree of UI objects that are laid out, drawn and hit
// as one layer. Screen-space canvases cover the screen (their units are
// screen pixels divided by the scale of their CanvasScaler); a world-space
// canvas is a rectangle of its own size in its object's plane. Canvases draw
// in sorting order: screen overlays above the rest, then by sorting layer,
// then by sorting order, ties in scene order. A canvas below another one
// draws with it in tree order, unless it overrides the sorting and so takes
// its own place (its layout still follows its parents).
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vec2.h"

namespace ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class RectTransform;

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    // ScreenSpaceCamera: how far in front of the camera the renderer puts it.
    float planeDistance = 100.0f;

    // The screen the screen-space canvases cover, in pixels; set by the
    // window (or a test). 1280 x 720 until set.
    static void SetScreenSize(Vec2 size);
    static Vec2 ScreenSize();
    // The sorting layers from the bottom up; "Default" is always known.
    // A canvas on a layer not listed sorts as "Default".
    static void SetSortingLayers(std::vector<std::string> names);
    static int SortingLayerRank(const std::string& name);

    // The canvas above this one in the tree, or null.
    Canvas* parentCanvas() const;
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // Roots and canvases that override sorting are drawn as lists of their own.
    bool drawsSeparately() const { return isRootCanvas() || overrideSorting; }
    // The sorting the canvas draws with (a nested canvas without its own
    // takes its parent's).
    int effectiveSortingOrder() const;
    int effectiveSortingLayerRank() const;
    // Screen pixels per canvas unit (1 for world space): the CanvasScaler's
    // when the root canvas has one, else the root's own factor.
    float scaleFactor() const;
    // Sets the own factor, and a constant-size scaler's factor when there is
    // one (a scaler that fits the screen keeps deciding).
    void SetScaleFactor(float f);

    // Lays out the root canvas's tree.
    void UpdateLayout();
    // Screen pixels (Y up from the lower-left corner) to canvas units and back.
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / rootCanvas()->scaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * rootCanvas()->scaleFactor(); }

    // The canvases that draw separately, active and enabled, bottom first.
    static std::vector<Canvas*> SortedCanvases();
    // Lays out every root canvas.
    static void UpdateAllLayouts();

private:
    float ownScaleFactor_ = 1.0f;
};

}  // namespace ui
