// Textures rescaled on the graphics device for real, under a virtual X
// server, and read back.
#include "app/render/TextureScaler.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool Near(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f &&
           std::fabs(a.a - b.a) < 0.02f;
}

TEST(TextureScaler, StretchesThePictureOverTheNewSize) {
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"scale", 64, 64, true};
    gl::GlRenderer renderer;

    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    auto texture = std::make_shared<render::Texture>(2, 2);
    texture->SetPixel(0, 0, red);
    texture->SetPixel(1, 0, green);
    texture->SetPixel(0, 1, blue);
    texture->SetPixel(1, 1, white);
    texture->name = "logo";
    const auto before = texture->version();
    GVX::TextureScaler::ScaleTexture(renderer, texture, 8, 6, render::Texture::Filter::Point);
    ASSERT_EQ(texture->width(), 8);
    ASSERT_EQ(texture->height(), 6);
    EXPECT_GT(texture->version(), before);
    EXPECT_EQ(texture->name, "logo");
    EXPECT_EQ(texture->filter, render::Texture::Filter::Point);
    // Each source pixel becomes a 4 x 3 block, the right way up.
    struct Block {
        int x, y;
        Color c;
    } blocks[] = {{1, 1, red}, {6, 1, green}, {1, 4, blue}, {6, 4, white}, {3, 2, red}, {4, 3, white}};
    for (const auto& b : blocks) EXPECT_TRUE(Near(texture->GetPixel(b.x, b.y), b.c)) << b.x << "," << b.y;

    // Nothing to do for a missing texture or an empty size.
    GVX::TextureScaler::ScaleTexture(renderer, nullptr, 8, 8, render::Texture::Filter::Point);
    GVX::TextureScaler::ScaleTexture(renderer, texture, 0, 8, render::Texture::Filter::Point);
    EXPECT_EQ(texture->width(), 8);
}

}  // namespace
