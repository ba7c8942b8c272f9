// The rating badge colouring of Helpers: it works on UI images and texts, so
// it is built with the app's UI-side library rather than the headless core.
#include "app/core/Helpers.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <charconv>

namespace {

// The rating's shortest form: 87, or 87.5.
std::string ratingText(float rating) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rating);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

void Helpers::SetPlayerRatingColoursGVX(GameObject& badge, float rating) {
    Transform* root = badge.transform();
    if (Transform* label = root->Find("InnerContainer/Rating"))
        if (auto* text = label->gameObject()->GetComponent<ui::Text>()) {
            text->text = ratingText(rating);
            text->color = GetColourForTextPlayerRating(rating);
        }
    if (Transform* inner = root->Find("InnerContainer"))
        if (auto* image = inner->gameObject()->GetComponent<ui::Image>()) image->color = GetColourForPlayerRating(rating);
    if (auto* rim = badge.GetComponent<ui::Image>()) rim->color = GetColourForOutterPlayerRating(rating);
}
