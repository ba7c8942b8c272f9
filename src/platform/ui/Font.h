#pragma once
// The UI's font: a regular and a bold face of one family, read from the
// system's font folder (the DejaVu Sans faces that the fonts-dejavu-core
// package installs). Texts pick the face by their bold style.
#include <memory>
#include <string>

#include "platform/ui/FontFace.h"

namespace ui {

class Font {
public:
    static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Throws FontError when a file cannot be read.
    Font(const std::string& regularPath, const std::string& boldPath);

    // The default faces, loaded once for the process; throws FontError when
    // the fonts package is not installed.
    static Font& Default();

    FontFace& Face(bool bold) { return bold ? *bold_ : *regular_; }

private:
    std::unique_ptr<FontFace> regular_, bold_;
};

}  // namespace ui
