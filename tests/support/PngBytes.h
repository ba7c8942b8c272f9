#pragma once
// The bytes of a small PNG picture of one colour, as a test writes it into
// a data folder or an asset catalogue.
#include "platform/render/Texture.h"

#include <string>

inline std::string PngBytes(Color c, int size = 2) {
    render::Texture t(size, size);
    t.Fill(c);
    auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}
