/*
 * Builds one ratings row as a tree of child objects and switches its markers on and off. Make puts
 * each part at a fixed offset from the row's left edge, keeps pointers to the parts in the element
 * and hides the markers before it returns. Markers come from heldText and heldImage, which give
 * each one a holder as its direct parent, and ShowMarker depends on that link.
 */
#include "match/stats/views/RatingsTableElement.h"

#include "match/stats/views/ProgressBar.h"
#include "match/stats/views/ViewParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace stats {

namespace {
constexpr float H = RatingsTableElement::ROW_HEIGHT;

// A holder of `width` at x from the row's left edge, with a text filling it.
ui::Text* heldText(Transform* row, const std::string& name, float x, float width, const std::string& text = "") {
    // The holder is 22 high in a row of 26. Goals, at 344 and 28 wide, ends at 372, two units
    // before the own goals at 374.
    ui::RectTransform* holder = MakeRect(row, name + " Holder", {0, 0.5f}, {x, 0}, {width, H - 4});
    return MakeText(holder->transform(), name, text, 13);
}

ui::Image* heldImage(Transform* row, const std::string& name, float x, ui::Vec2 size, Color colour) {
    // The holder is 4 wider than the centred image, which leaves 2 on either side: a card 12 wide
    // gets a holder of 16.
    ui::RectTransform* holder = MakeRect(row, name + " Holder", {0, 0.5f}, {x, 0}, {size.x + 4, H - 4});
    return MakeImage(holder->transform(), name, {0.5f, 0.5f}, {0, 0}, size, colour);
}
}  // namespace

RatingsTableElement* RatingsTableElement::Make(Transform* parent, const std::string& name, const std::string& rating) {
    // The row starts at its parent's top left corner; the caller moves it to its place in the
    // table.
    ui::RectTransform* rt = MakeRect(parent, name, {0, 1}, {0, 0}, {600, H});
    Transform* row = rt->transform();
    // A background of 24 on a row step of 26 leaves a gap of 2 between neighbouring rows.
    MakeImage(row, "Background", {0, 0.5f}, {0, 0}, {600, H - 2}, {0.1f, 0.12f, 0.16f, 0.9f});
    auto* e = rt->gameObject()->AddComponent<RatingsTableElement>();
    ui::RectTransform* nameRect = MakeRect(row, "Name", {0, 0.5f}, {8, 0}, {170, H - 4});
    e->playerName = MakeText(nameRect->transform(), "Name Text", "", 13);
    e->playerName->alignment = ui::TextAnchor::MiddleLeft;
    e->ratingStarText = MakeText(MakeRect(row, "Rating", {0, 0.5f}, {182, 0}, {44, H - 4})->transform(),
                                 "Rating Text", rating, 13);
    e->condition = MakeText(MakeRect(row, "Condition", {0, 0.5f}, {230, 0}, {44, H - 4})->transform(),
                            "Condition Text", "", 12);
    ui::RectTransform* barRect = MakeRect(row, "Fitness Bar", {0, 0.5f}, {276, 0}, {60, 8});
    MakeImage(barRect->transform(), "Track", {0, 0.5f}, {0, 0}, {60, 8}, {0.25f, 0.25f, 0.28f, 1});
    ui::Image* fill = MakeImage(barRect->transform(), "Fill", {0, 0.5f}, {0, 0}, {60, 8}, {1, 1, 1, 1});
    fill->type = ui::Image::Type::Filled;
    e->fitnessBar = barRect->gameObject()->AddComponent<ProgressBar>();
    // Just the fill is handed to the bar; the track behind it is not in the list.
    e->fitnessBar->fills.push_back(fill);
    e->goals = heldText(row, "Goals", 344, 28);
    e->ownGoals = heldText(row, "Own Goals", 374, 28);
    e->assists = heldText(row, "Assists", 404, 28);
    e->subTimeOn = heldText(row, "Sub On", 436, 32);
    e->subDivider = heldImage(row, "Sub Divider", 470, {2, H - 8}, {0.6f, 0.6f, 0.6f, 1});
    e->subTimeOff = heldText(row, "Sub Off", 478, 32);
    e->injuryIcon = heldImage(row, "Injury", 516, {14, 14}, {0.9f, 0.1f, 0.1f, 1});
    e->yellowCard = heldImage(row, "Yellow Card", 540, {12, 16}, {1, 0.9216f, 0.0157f, 1});
    e->redCard = heldImage(row, "Red Card", 560, {12, 16}, {1, 0, 0, 1});
    // The list type is spelled out because text and image pointers mixed in plain braces give the
    // loop no common type to deduce. Hiding the markers here matters to callers that later switch
    // on just those that apply.
    for (Component* marker : std::initializer_list<Component*>{e->goals, e->ownGoals, e->assists, e->subTimeOn,
                                                               e->subDivider, e->subTimeOff, e->injuryIcon,
                                                               e->yellowCard, e->redCard})
        ShowMarker(marker, false);
    return e;
}

void RatingsTableElement::SetInjured(bool val) { ShowMarker(injuryIcon, val); }

void RatingsTableElement::ShowMarker(Component* marker, bool show) {
    // Accepting null lets callers pass an optional icon without testing it first.
    if (!marker) return;
    marker->gameObject()->SetActive(show);
    // The direct parent is taken to be the holder. A component placed straight under the row would
    // switch the whole row.
    if (Transform* holder = marker->transform()->parent()) holder->gameObject()->SetActive(show);
}

bool RatingsTableElement::MarkerShown(const Component* marker) {
    // The test covers the ancestors too, so a marker that is switched on still counts as not shown
    // while its row or the tab is inactive.
    return marker && marker->gameObject()->activeInHierarchy();
}

}  // namespace stats
