/*
 * Opens the regular face as id 0 and the bold as id 1, which keeps their atlas glyphs apart.
 */
#include "platform/ui/Font.h"

namespace ui {

Font::Font(const std::string& regularPath, const std::string& boldPath)
    : regular_(std::make_unique<FontFace>(regularPath, 0)), bold_(std::make_unique<FontFace>(boldPath, 1)) {}

Font& Font::Default() {
    static Font font(kDefaultRegular, kDefaultBold);
    return font;
}

}  // namespace ui
