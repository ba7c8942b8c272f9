/*
 * Builds the scene objects for the tactics screen: a scaled canvas and, on request, an event
 * system. The two are separate objects without a parent, so removing the canvas does not remove
 * the event system.
 */
#include "TacticsScreenCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace game {

TacticsScreenCanvas MakeTacticsScreenCanvas(const char* name, bool ownEvents) {
    TacticsScreenCanvas made;
    made.canvas = GameObject::Create(name);
    made.canvas->AddComponent<ui::RectTransform>();
    made.canvas->AddComponent<ui::Canvas>()->sortingOrder = 10;
    auto* scaler = made.canvas->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Half way between following the window's width and its height.
    scaler->matchWidthOrHeight = 0.5f;
    // Without ownEvents the events pointer stays null.
    if (ownEvents) made.events = MakeMatchEventSystem();
    return made;
}

GameObject* MakeMatchEventSystem() {
    GameObject* events = GameObject::Create("MatchTacticsEvents");
    events->AddComponent<ui::EventSystem>();
    return events;
}

}  // namespace game
