#pragma once
// Sequence, list and date helpers shared across the app, and a character
// filter for text input.
#include "platform/DateTime.h"
#include "platform/Random.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Extensions {

// Lazily, in source order, each element whose key has not been met before in
// the same walk. Every walk (begin()) starts with no key met.
template <class Range, class KeySelector>
class DistinctByView {
public:
    using SourceIt = decltype(std::begin(std::declval<const Range&>()));
    using Key = std::decay_t<decltype(std::declval<KeySelector&>()(*std::declval<SourceIt>()))>;

    class iterator {
    public:
        using value_type = std::decay_t<decltype(*std::declval<SourceIt>())>;
        using difference_type = std::ptrdiff_t;
        using reference = decltype(*std::declval<SourceIt>());
        using iterator_category = std::input_iterator_tag;

        iterator() = default;
        iterator(SourceIt it, SourceIt end, KeySelector* key, std::unordered_set<Key>* seen)
            : it_(it), end_(end), key_(key), seen_(seen) {
            skip();
        }
        reference operator*() const { return *it_; }
        iterator& operator++() {
            ++it_;
            skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        void skip() {
            while (it_ != end_ && !seen_->insert((*key_)(*it_)).second) ++it_;
        }
        SourceIt it_{}, end_{};
        KeySelector* key_ = nullptr;
        std::unordered_set<Key>* seen_ = nullptr;
    };

    DistinctByView(const Range& range, KeySelector key) : range_(&range), key_(std::move(key)) {}
    iterator begin() {
        seen_.clear();
        return iterator(std::begin(*range_), std::end(*range_), &key_, &seen_);
    }
    iterator end() { return iterator(std::end(*range_), std::end(*range_), &key_, &seen_); }

private:
    const Range* range_;
    KeySelector key_;
    std::unordered_set<Key> seen_;
};

template <class Range, class KeySelector>
DistinctByView<Range, KeySelector> DistinctBy(const Range& range, KeySelector key) {
    return DistinctByView<Range, KeySelector>(range, std::move(key));
}

// Removes and returns the first element.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Trying to pop from an empty list");
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

// An element chosen uniformly among all of them by the runtime's draw.
template <class T>
const T& RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("RandomElement of an empty list");
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

// Skips start elements and takes up to count of the rest.
template <class T>
std::vector<T> Slice(const std::vector<T>& list, std::size_t start, std::size_t count) {
    if (start >= list.size()) return {};
    auto first = list.begin() + static_cast<std::ptrdiff_t>(start);
    auto last = first + static_cast<std::ptrdiff_t>(std::min(count, list.size() - start));
    return std::vector<T>(first, last);
}

// table[i][row] for every i of the first dimension, in order.
template <class T>
std::vector<T> SliceRow(const std::vector<std::vector<T>>& table, std::size_t row) {
    std::vector<T> out;
    out.reserve(table.size());
    for (const auto& column : table) out.push_back(column.at(row));
    return out;
}

// Removes count elements from index on and returns them.
template <class T>
std::vector<T> Splice(std::vector<T>& list, std::size_t index, std::size_t count) {
    if (index > list.size() || count > list.size() - index)
        throw std::out_of_range("Splice beyond the end of the list");
    auto first = list.begin() + static_cast<std::ptrdiff_t>(index);
    auto last = first + static_cast<std::ptrdiff_t>(count);
    std::vector<T> removed(std::make_move_iterator(first), std::make_move_iterator(last));
    list.erase(first, last);
    return removed;
}

// Gregorian week number, weeks beginning on Sunday, week 1 holding 1 January.
std::uint8_t GetWeekOfYear(const DateTime& date);
// Week of the year of the date less that of the first day of its month, + 1.
int GetWeekOfMonth(const DateTime& date);

// Whole seconds from 1970-01-01 00:00 to the date taken as it is (no zone
// conversion); the 32-bit form keeps the low 32 bits.
std::int32_t GetEpochSeconds(const DateTime& date);
std::int64_t GetEpochSecondsLong(const DateTime& date);
// 1970-01-01 00:00 UTC plus the seconds; the date is not used.
DateTime FromEpochSeconds(const DateTime& date, std::int64_t seconds);

// Rounding of the date's ticks to a multiple of the span (std::invalid_argument
// for a zero span); the result has no zone kind.
DateTime Round(const DateTime& date, TimeSpan span);
DateTime Floor(const DateTime& date, TimeSpan span);
DateTime Ceil(const DateTime& date, TimeSpan span);

// Empty text for none or empty text; otherwise the text with its first
// letter upper-cased (letters outside ASCII are left as they are).
std::string FirstLetterToUpperCaseOrConvertNullToEmptyString(const std::optional<std::string>& text);

// Character filter of text input: the null character for "?" and for emoji
// code points, modifiers, joiners and UTF-16 surrogate halves; otherwise the
// character itself.
char32_t CheckForEmoji(char32_t c);

template <class T>
bool WithinRange(const T& value, const T& minimum, const T& maximum) {
    return minimum <= value && value <= maximum;
}

}  // namespace Extensions
