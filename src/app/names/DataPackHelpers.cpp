/*
 * Splits a delimited text into positions and converts the piece between two positions to an
 * integer, string or float. Callers narrow down from sections to rows to fields, then hand a
 * parser one position plus one as start and the next position as end. Ranges are half-open, and
 * apart from the section finder, which takes the whole text, each function checks its range before
 * reading. Nothing is kept between calls.
 */
#include "app/names/DataPackHelpers.h"

#include <stdexcept>

namespace {

// The range as positions of the text; an empty range when end <= start.
std::pair<std::size_t, std::size_t> checkedRange(std::string_view text, std::int32_t start, std::int32_t end) {
    if (start < 0 || end < 0 || static_cast<std::size_t>(end) > text.size())
        throw std::out_of_range("DataPackHelpers - the range [" + std::to_string(start) + ", " + std::to_string(end) +
                                ") leaves the text of " + std::to_string(text.size()) + " characters");
    const auto first = static_cast<std::size_t>(start);
    const auto last = static_cast<std::size_t>(end);
    // Raising last to first makes a reversed range empty: start 5 and end 3 give {5, 5}, so last -
    // first cannot wrap below zero.
    return {first, last < first ? first : last};
}

template <class IsDelimiter>
std::vector<std::int32_t> delimiters(std::string_view text, std::int32_t start, std::int32_t end,
                                     IsDelimiter isDelimiter) {
    const auto [first, last] = checkedRange(text, start, end);
    // The first entry stands for a delimiter just before the range. With start 4 and a match at 7
    // the result is {3, 7}, and the piece is [4, 7). The end of the range is not added, so text
    // after the last delimiter gets no closing position.
    std::vector<std::int32_t> found{start - 1};
    for (std::size_t i = first; i < last; ++i)
        if (isDelimiter(text[i])) found.push_back(static_cast<std::int32_t>(i));
    return found;
}

}  // namespace

std::vector<std::int32_t> DataPackHelpers::FindSectionDelimitersInFile(std::string_view text) {
    std::vector<std::int32_t> found{0};
    // Position 0 is already in the list, so the scan begins at 1. An empty text gives just {0}.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == SectionDelimiter) found.push_back(static_cast<std::int32_t>(i));
    return found;
}

std::vector<std::int32_t> DataPackHelpers::FindRowDelimitersInSection(std::string_view text, std::int32_t start,
                                                                      std::int32_t end) {
    return delimiters(text, start, end, [](char c) { return c == RowDelimiter; });
}

std::vector<std::int32_t> DataPackHelpers::FindFieldDelimitersInSection(std::string_view text, std::int32_t start,
                                                                        std::int32_t end) {
    // The larger marks also end a field, so the last field of a row or section closes without a
    // field mark of its own.
    return delimiters(text, start, end,
                      [](char c) { return c == FieldDelimiter || c == RowDelimiter || c == SectionDelimiter; });
}

std::int32_t DataPackHelpers::ParseSectionAsInt(std::int32_t start, std::int32_t end, std::string_view text) {
    // Only this reader shifts start 1; the string and float readers take it literally and would
    // skip the text's first character.
    const auto [first, last] = checkedRange(text, start == 1 ? 0 : start, end);
    // Unsigned, because its overflow wraps by definition while signed overflow is undefined. An
    // empty range leaves 0.
    std::uint32_t value = 0;
    bool negative = false;
    for (std::size_t i = first; i < last; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '-')
            negative = true;
        else
            value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

std::string DataPackHelpers::ParseSectionAsString(std::int32_t start, std::int32_t end, std::string_view text) {
    const auto [first, last] = checkedRange(text, start, end);
    return std::string(text.substr(first, last - first));
}

float DataPackHelpers::ParseSectionAsFloat(std::int32_t start, std::int32_t end, std::string_view text) {
    const auto [first, last] = checkedRange(text, start, end);
    float sum = 0.0f;
    float divisor = 10.0f;
    bool fraction = false;
    bool negative = false;
    for (std::size_t i = first; i < last; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            const auto digit = static_cast<float>(c - '0');
            if (!fraction) {
                sum = sum * 10.0f + digit;
            } else {
                // For "2.75" the sum goes from 2 to 2 + 7/10 and then adds 5/100, the divisor
                // growing tenfold after each digit.
                sum = sum + digit / divisor;
                divisor = divisor * 10.0f;
            }
        } else if (c == '-') {
            negative = true;
        } else {
            // A further separator changes nothing, as the flag is already set: "1.2.3" reads as
            // 1.23.
            fraction = true;
        }
    }
    return negative ? -sum : sum;
}
