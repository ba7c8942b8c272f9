/*
 * Draws each placeholder pixel by pixel from simple shape tests, with y growing upwards. Make
 * compares the name with the same three texts that Names lists, so a new picture needs both.
 */
#include "app/images/PlaceholderPictures.h"

#include <cmath>

std::vector<std::string> PlaceholderPictures::Names() { return {"noimagefound", "noimagefoundclub", "defaultcountry"}; }

render::TexturePtr PlaceholderPictures::Make(const std::string& name) {
    const Color clear{0, 0, 0, 0}, grey{0.55f, 0.55f, 0.58f, 1}, light{0.8f, 0.8f, 0.82f, 1}, white{1, 1, 1, 1};
    if (name == "noimagefound") {
        auto t = std::make_shared<render::Texture>(64, 64);
        t->Fill(light);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32, head = y - 40, body = y - 4;
                // The head is a disc of radius 12 around (32, 40), the shoulders a disc of radius
                // 26 around (32, 4) cut off above y = 25. Rows 26 to 28 stay light as the neck
                // gap.
                if (dx * dx + head * head < 12 * 12 || (body < 22 && dx * dx + body * body < 26 * 26))
                    t->SetPixel(x, y, grey);
            }
        return t;
    }
    if (name == "noimagefoundclub") {
        auto t = std::make_shared<render::Texture>(64, 64);
        t->Fill(clear);
        // A shield: straight sides above, rounded to a point below.
        for (int y = 4; y < 60; ++y) {
            // Half the width follows a quarter circle below y = 28: 0 at y = 4, about 20.8 at y =
            // 16, and the full 24 from y = 28.
            const float half = y >= 28 ? 24.0f : 24.0f * std::sqrt(1.0f - std::pow((28.0f - y) / 24.0f, 2.0f));
            for (int x = 0; x < 64; ++x)
                if (std::fabs(x + 0.5f - 32.0f) < half) t->SetPixel(x, y, grey);
        }
        return t;
    }
    if (name == "defaultcountry") {
        auto t = std::make_shared<render::Texture>(48, 32);
        t->Fill(grey);
        for (int y = 13; y < 19; ++y)
            for (int x = 0; x < 48; ++x) t->SetPixel(x, y, white);
        return t;
    }
    return nullptr;
}
