/*
 * Checks an image request's path and answers with a PNG drawn on the spot from the kind and number
 * in it. Nothing is stored between requests; the three logo folders share one look, so equal
 * numbers give equal logos.
 */
#include "ImageEndpoint.h"

#include "platform/render/Texture.h"

#include <httplib.h>

#include <regex>
#include <string>

namespace backend {

namespace {

// A 64 x 64 picture: a colour field from the number with a band across it,
// players as a round face on it.
std::string picture(const std::string& kind, unsigned number) {
    render::Texture t(64, 64);
    // The unsigned product wraps, which spreads neighbouring numbers over distant colours. Number
    // 1 gives red 121, green 55 and blue 158 of 255.
    const unsigned h = number * 2654435761u;
    const Color field{static_cast<float>((h >> 8) & 255) / 255.0f, static_cast<float>((h >> 16) & 255) / 255.0f,
                      static_cast<float>((h >> 24) & 255) / 255.0f, 1.0f};
    t.Fill(field);
    for (int y = 26; y < 38; ++y)
        for (int x = 0; x < 64; ++x) t.SetPixel(x, y, {1, 1, 1, 1});
    if (kind == "player")
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if ((x - 32) * (x - 32) + (y - 40) * (y - 40) < 150) t.SetPixel(x, y, {0.9f, 0.75f, 0.6f, 1});
    auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

void serveImage(const httplib::Request& request, httplib::Response& response) {
    // At most nine digits are let through, so std::stoul below cannot overflow and the cast to
    // unsigned loses nothing.
    static const std::regex path(R"(/images/(player|logos/clubs|logos/leagues|logos/cups)/([0-9]{1,9})\.png)");
    std::smatch m;
    if (request.method != "GET" || !std::regex_match(request.path, m, path)) {
        response.status = 404;
        response.set_content("no such picture", "text/plain");
        return;
    }
    const std::string kind = m[1].str() == "player" ? "player" : "logo";
    response.status = 200;
    response.set_content(picture(kind, static_cast<unsigned>(std::stoul(m[2].str()))), "image/png");
}

} // namespace backend
