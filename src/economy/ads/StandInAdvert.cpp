/*
 * Builds a full-screen placeholder advert and counts it down. `Show` makes the widgets, attaches
 * this component to their root and sets a deadline; `Update` rewrites the seconds left until that
 * deadline passes, then destroys the root and runs the callback once.
 */
#include "economy/ads/StandInAdvert.h"

#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetBuilder.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>
#include <cmath>

namespace GVX {

GameObject* StandInAdvert::Show(Transform* parent, const std::string& placement, bool personalised, float seconds,
                                std::function<void()> done) {
    using widgets::Place;
    GameObject* root = widgets::MakeRect(parent, "StandInAdvert", Place::Fill());
    widgets::MakeImage(root->transform(), "Dim", Place::Fill(), {0, 0, 0, 0.85f});
    ui::Image* card = widgets::MakeImage(root->transform(), "Card", Place::At({0.5f, 0.5f}, {900, 560}), {0.96f, 0.55f, 0.13f, 1});
    Transform* c = card->transform();
    widgets::MakeText(c, "Title", Place::Row(0.72f, 0.95f, 30), "ADVERT", 64, {1, 1, 1, 1}, ui::TextAnchor::MiddleCenter, true);
    widgets::MakeText(c, "Placement", Place::Row(0.5f, 0.68f, 30), "A stand-in advert: " + placement, 30, {0.1f, 0.1f, 0.1f, 1});
    widgets::MakeText(c, "Targeting", Place::Row(0.34f, 0.5f, 30),
                      personalised ? "Personalised" : "Not personalised", 26, {0.1f, 0.1f, 0.1f, 1});
    widgets::MakeText(c, "TimeLeft", Place::Row(0.08f, 0.3f, 30), "", 40, {1, 1, 1, 1}, ui::TextAnchor::MiddleCenter, true);
    auto* advert = root->AddComponent<StandInAdvert>();
    // Negative seconds count as zero. Even then the callback waits for an `Update` and never runs
    // inside `Show`.
    advert->endsAt_ = now() + std::max(0.0f, seconds);
    advert->done_ = std::move(done);
    // Needs `endsAt_` set first; it fills the label at once, so it does not start out empty.
    advert->writeTimeLeft();
    return root;
}

float StandInAdvert::now() { return Time::realtimeSinceStartup(); }

void StandInAdvert::writeTimeLeft() {
    // The path must match the names given in `Show`. Seconds are rounded up: 5.25 left reads "6
    // s", and "0 s" appears only at the deadline.
    if (auto* text = widgets::Part<ui::Text>(gameObject(), "Card/TimeLeft"))
        text->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft())))) + " s";
}

void StandInAdvert::Update() {
    writeTimeLeft();
    if (secondsLeft() > 0 || !done_) return;
    // The callback is moved out before the object that owns it is destroyed, and the emptied
    // `done_` stops a later `Update` from running it again.
    auto done = std::move(done_);
    done_ = nullptr;
    Object::Destroy(gameObject());
    done();
}

}  // namespace GVX
