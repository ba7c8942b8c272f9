/*
 * Builds a tappable label for a map area, keeps it over its world point and runs the flight that a
 * tap starts. MoveToMapArea hides the label and the main screen first and leaves the rest to a
 * callback on arrival, so the interface changes only once the camera is there. The label stays
 * hidden until EnableLabel is called.
 */
#include "ui/club/map/MapArea.h"

#include "app/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/club/map/TZLMap.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/WidgetBuilder.h"

namespace GVX {

namespace {
const char* keyOf(FacilityArea a) {
    switch (a) {
        case FacilityArea::Training: return "gvx-training";
        case FacilityArea::Stadium: return "gvx-stadium";
        case FacilityArea::Clans: return "gvx-clans";
        case FacilityArea::Tactics: return "gvx-tactics";
        // Exchange shares the default, so an area added without a case would be labelled as the
        // exchange.
        default: return "gvx-exchange";
    }
}
}  // namespace

MapArea* MapArea::Build(Transform* parent, FacilityArea area, const Vector3& anchor, TZLMap* map) {
    auto* plate = widgets::MakeImage(parent, "Label", widgets::Place{{0, 0}, {0, 0}, {0, 0}, {230, 64}},
                                     {0.06f, 0.11f, 0.18f, 0.92f});
    GameObject* go = plate->gameObject();
    go->AddComponent<ui::Button>();
    widgets::MakeText(go->transform(), "Text", widgets::Place::Fill(4), ToUpperText(Translation::GetText(keyOf(area))), 30,
                      {1, 1, 1, 1}, ui::TextAnchor::MiddleCenter, true);
    auto* label = go->AddComponent<MapArea>();
    label->area = area;
    label->anchor = anchor;
    label->map = map;
    // The handler holds a handle and not the raw pointer, so a tap after the label is gone does
    // nothing.
    Handle<MapArea> self(label);
    go->GetComponent<ui::Button>()->onClick.AddListener([self] {
        if (self) self->MoveToMapArea();
    });
    return label;
}

void MapArea::Follow() {
    if (!map) return;
    auto* rt = GetComponent<ui::RectTransform>();
    ui::Canvas* canvas = gameObject()->GetComponentInParent<ui::Canvas>();
    if (!rt || !canvas) return;
    // The camera gives pixels while the anchored position is in canvas units: at a scale factor of
    // 2, pixel 960 becomes 480.
    const float k = canvas->rootCanvas()->scaleFactor();
    const Vector3 p = map->MapCamera.WorldToScreenPoint(anchor);
    rt->SetAnchoredPosition({p.x / k, p.y / k});
}

void MapArea::MoveToMapArea() {
    if (!map) return;
    gameObject()->SetActive(false);
    if (UIController::Instance) UIController::Instance->MainScreenEnabled(false);
    // Copied so that the arrival callback does not need this label to exist any more.
    const FacilityArea a = area;
    map->MoveCameraToFacilityArea(a, 1, [a] {
        UIController* ui = UIController::Instance.get();
        if (!ui) return;
        // The stadium returns before the main screen is enabled again, so that stays off while the
        // map is viewed.
        if (a == FacilityArea::Stadium) {
            if (ui->TopBar) ui->TopBar->SetActive(true);
            return;
        }
        // Membership is asked on arrival, not at the tap, so a change during the flight counts.
        const UIConstants::Screen screen = ScreenByFacility(a, ClubScreenHooks::Current().IsInClan());
        if (screen != UIConstants::Screen::None) ui->ChangeScreen(screen, true);
        ui->MainScreenEnabled(true);
    });
}

}  // namespace GVX
