#pragma once
// Readers of the compact delimited form of a name data pack: sections are
// separated by the character with code 1, rows within a section by code 2
// and fields within a row by code 3. Each finder answers the position just
// before its first piece, then every delimiter; a piece lies between two
// consecutive positions, starting one past the first. The section list
// starts at 0, so the field that opens the text is read with start 1 and
// the integer reader takes it from position 0.
//
// A range that leaves the text is std::out_of_range.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DataPackHelpers {
public:
    static constexpr char SectionDelimiter = '\x01';
    static constexpr char RowDelimiter = '\x02';
    static constexpr char FieldDelimiter = '\x03';

    // 0, then every position from 1 on that holds a section delimiter.
    static std::vector<std::int32_t> FindSectionDelimitersInFile(std::string_view text);
    // start - 1, then every row delimiter in [start, end).
    static std::vector<std::int32_t> FindRowDelimitersInSection(std::string_view text, std::int32_t start,
                                                                std::int32_t end);
    // start - 1, then every field, row or section delimiter in [start, end).
    static std::vector<std::int32_t> FindFieldDelimitersInSection(std::string_view text, std::int32_t start,
                                                                  std::int32_t end);

    // The characters in [start, end) as a decimal number (start 1 reads
    // from 0): a "-" anywhere makes it negative, every other character
    // counts as a digit. Wraps like 32-bit arithmetic.
    static std::int32_t ParseSectionAsInt(std::int32_t start, std::int32_t end, std::string_view text);
    static std::string ParseSectionAsString(std::int32_t start, std::int32_t end, std::string_view text);
    // Digits before any other character form the whole part, digits after
    // it the fraction, whatever the separator; a "-" anywhere makes it
    // negative.
    static float ParseSectionAsFloat(std::int32_t start, std::int32_t end, std::string_view text);
};
