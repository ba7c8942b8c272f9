#pragma once
// Reading pictures back in the tests of the statistics pictures and views:
// a PNG file as a texture, and whether a pixel is the drawn pitch's grass.
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace testsupport {

inline render::Texture LoadPng(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    render::Texture t(1, 1);
    EXPECT_TRUE(t.LoadImage(bytes)) << p;
    return t;
}

// The pitch's greens, not a heat colour, a line or a panel.
inline bool Grass(const Color& c) { return c.g > 0.35f && c.r < 0.3f && c.b < 0.3f; }

}  // namespace testsupport
