/*
 * Moves eleven marker images from wherever they stand to the marks of a formation. Show makes
 * missing markers, fills them and sets the elapsed time to zero; Update then closes part of the
 * gap each frame until FlightSeconds is reached. Targets are worked out anew from the pitch's
 * present size, so no start or end position is stored.
 */
#include "ui/club/screens/FormationPitch.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/FormationHelper.h"
#include "ui/widgets/WidgetBuilder.h"

#include <algorithm>

namespace GVX {

using widgets::Place;

namespace {
constexpr ui::Vec2 MarkerSize{64, 40};
}

void FormationPitch::ensureMarkers() {
    GameObject* formation = ScreenParts::Object(gameObject(), "Formation");
    if (!formation) formation = widgets::MakeRect(transform(), "Formation", Place::Fill());
    // Counting from the children already there fills up a partial template and adds nothing on
    // later calls. With four children, markers "4" to "10" are made.
    for (int i = formation->transform()->childCount(); i < 11; ++i) {
        GameObject* marker = widgets::MakeImage(formation->transform(), std::to_string(i),
                                                Place{{0, 0}, {0, 0}, {0, 0}, MarkerSize}, {1, 1, 1, 1})
                                 ->gameObject();
        widgets::MakeText(marker->transform(), "Text", Place{{-0.6f, -0.9f}, {1.6f, -0.05f}, {0, 0}, {0, 0}}, "", 18,
                          {1, 1, 1, 1});
        marker->SetActive(false);
    }
}

GameObject* FormationPitch::MarkerAt(int slot) const {
    GameObject* formation = ScreenParts::Object(gameObject(), "Formation");
    Transform* t = formation ? formation->transform()->GetChild(slot) : nullptr;
    return t ? t->gameObject() : nullptr;
}

ui::Vec2 FormationPitch::MarkOf(int slot) const {
    auto* rt = GetComponent<ui::RectTransform>();
    ui::Rect r = rt ? rt->rect() : ui::Rect{};
    // No width yet means the layout has not run, so it is forced once before measuring.
    if (r.width <= 0) {
        ui::Canvas::UpdateAllLayouts();
        r = rt ? rt->rect() : ui::Rect{};
    }
    const auto& pos = FormationCells(formationID)[static_cast<std::size_t>(std::clamp(slot, 0, 10))].pos;
    const float mx = MarkerSize.x * 0.8f, my = MarkerSize.y * 1.4f;
    // The margins are 51.2 and 56 units. On a pitch 400 wide, column 0 lands at 348.8, column 3 at
    // 200 and column 6 at 51.2.
    return {mx + (6.0f - static_cast<float>(pos[0])) / 6.0f * (r.width - 2 * mx),
            my + static_cast<float>(pos[1]) / 9.0f * (r.height - 2 * my)};
}

void FormationPitch::Show(int formation, const std::vector<Marker>& markers) {
    ensureMarkers();
    formationID = formation;
    for (int i = 0; i < 11; ++i) {
        GameObject* marker = MarkerAt(i);
        if (!marker) continue;
        // Slots beyond the given list are hidden, and entries past the eleventh are ignored.
        const bool has = i < static_cast<int>(markers.size());
        if (has) {
            ScreenParts::SetText(marker, "Text", markers[static_cast<std::size_t>(i)].name);
            if (auto* image = marker->GetComponent<ui::Image>()) image->color = markers[static_cast<std::size_t>(i)].colour;
        }
        marker->SetActive(has);
    }
    elapsed = 0;
}

void FormationPitch::Update() {
    if (elapsed >= FlightSeconds) return;
    const float before = elapsed;
    elapsed = std::min(FlightSeconds, elapsed + Time::deltaTime());
    // The share is of the remaining way, which gives an even speed. From 0.1 to 0.2 seconds it is
    // 0.1 / 0.4, a quarter; the last step gives 1 and lands on the mark.
    const float share = std::clamp((elapsed - before) / (FlightSeconds - before), 0.0f, 1.0f);
    for (int i = 0; i < 11; ++i) {
        GameObject* marker = MarkerAt(i);
        auto* rt = marker ? marker->GetComponent<ui::RectTransform>() : nullptr;
        if (!rt) continue;
        const ui::Vec2 at = rt->anchoredPosition(), mark = MarkOf(i);
        rt->SetAnchoredPosition({at.x + (mark.x - at.x) * share, at.y + (mark.y - at.y) * share});
    }
}

}  // namespace GVX
