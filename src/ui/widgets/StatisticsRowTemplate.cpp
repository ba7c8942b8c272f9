/*
 * Lays the row out by anchor fractions: the three texts share the upper half and the two bars a
 * strip from 5% to 40% of the height. The parts are made first and the component is added last.
 * Its part pointers are left null here, since InitStatBar finds the parts itself.
 */
#include "ui/widgets/StatisticsRowTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/widgets/StatisticsRow.h"
#include "ui/widgets/WidgetBuilder.h"

namespace GVX {

namespace {

constexpr Color Track{0.18f, 0.2f, 0.26f, 1};
constexpr Color One{0.0f, 0.92f, 0.72f, 1};
constexpr Color Two{0.95f, 0.45f, 0.15f, 1};
constexpr Color Light{1, 1, 1, 1};

// The track and the filled bar get the same place, so the track shows wherever the bar isn't
// filled.
ui::Image* Bar(Transform* bars, const char* name, float from, float to, Color colour, int origin) {
    widgets::MakeImage(bars, std::string(name) + "Track", widgets::Place{{from, 0}, {to, 1}, {0, 0}, {0, 0}}, Track);
    ui::Image* bar = widgets::MakeImage(bars, name, widgets::Place{{from, 0}, {to, 1}, {0, 0}, {0, 0}}, colour);
    bar->type = ui::Image::Type::Filled;
    bar->fillOrigin = origin;
    // The same half as StatisticsRow::StartFill, so a row with no values yet already shows its
    // starting state.
    bar->SetFillAmount(0.5f);
    return bar;
}

}  // namespace

StatisticsRow* BuildStatisticsRow(Transform* parent) {
    using widgets::Place;
    GameObject* row = widgets::MakeRect(parent, "StatisticsRow", Place::At({0.5f, 0.5f}, {600, 56}));
    widgets::MakeText(row->transform(), "P1StatVal", Place{{0, 0.5f}, {0.2f, 1}, {0, 0}, {0, 0}}, "", 16, Light,
                      ui::TextAnchor::MiddleLeft, true);
    widgets::MakeText(row->transform(), "StatName", Place{{0.2f, 0.5f}, {0.8f, 1}, {0, 0}, {0, 0}}, "", 16, Light);
    widgets::MakeText(row->transform(), "P2StatVal", Place{{0.8f, 0.5f}, {1, 1}, {0, 0}, {0, 0}}, "", 16, Light,
                      ui::TextAnchor::MiddleRight, true);
    GameObject* bars = widgets::MakeRect(row->transform(), "StatBars", Place{{0, 0.05f}, {1, 0.4f}, {0, 0}, {0, 0}});
    // The bars end at 0.495 and start at 0.505, which leaves a gap of 1% of the width: 6 units of
    // the row's 600.
    Bar(bars->transform(), "Player1", 0, 0.495f, One, ui::Image::kOriginRightOrTop);
    Bar(bars->transform(), "Player2", 0.505f, 1, Two, ui::Image::kOriginLeftOrBottom);
    return row->AddComponent<StatisticsRow>();
}

}  // namespace GVX
