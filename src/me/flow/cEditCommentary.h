#pragma once
// One line of the English source table of commentary: the situation bits it
// needs, its translation key and its English wording. The commentary editor
// edits the bits in place; the line tables are made from these lines.
#include <cstdint>
#include <string>
#include <utility>

namespace ME {

class cEditCommentary {
public:
    std::int32_t flags = 0;  // the bits of mask that must be set
    std::int32_t mask = 0;   // the situation bits tested; bit 0x1 switches the line off
    std::string key;         // the translation key
    std::string text;        // the English wording

    cEditCommentary(std::int32_t flags_, std::int32_t mask_, std::string key_, std::string text_)
        : flags(flags_), mask(mask_), key(std::move(key_)), text(std::move(text_)) {}
};

}  // namespace ME
