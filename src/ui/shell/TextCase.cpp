/*
 * Changes the case of UTF-8 text: ToUpperText walks it one sequence at a time, ToLowerAscii one
 * byte at a time.
 */
#include "ui/shell/TextCase.h"

#include <cctype>

namespace GVX {

std::string ToUpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The unsigned value is needed for the range tests and because toupper is undefined for
        // most negative arguments.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(std::toupper(c));
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // U+00E0 ... U+00FE (except the division sign U+00F7) map 0x20 down.
            auto d = static_cast<unsigned char>(text[i + 1]);
            // For example é is stored as C3 A9, and A9 less 20 gives 89, the second byte of É. The
            // second byte of ß is 9F, below the range, so it stays.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) d = static_cast<unsigned char>(d - 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(d);
            ++i;
        } else if ((c == 0xC4 || c == 0xC5) && i + 1 < text.size()) {
            // Latin Extended-A pairs: the odd code point is the small letter.
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            // Small letters are odd in some runs and even in others: ą is 0x105 and drops to
            // 0x104, ł is 0x142 and drops to 0x141. 0x138, 0x149 and 0x178 lie outside both ranges
            // and stay.
            const bool oddSmall = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
            const bool evenSmall = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
            if ((oddSmall && (cp & 1u)) || (evenSmall && !(cp & 1u))) --cp;
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
            ++i;
        } else {
            // Longer sequences are copied byte by byte, as is a lead byte cut off at the end of
            // the text.
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace GVX
