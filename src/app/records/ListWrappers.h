#pragma once
// Lists with a class of their own, so that a list can be a member of a
// stored record or an element of another list: dates, 32-bit and 16-bit
// integers, strings. Each forwards to the list it holds; a position outside
// the list is std::out_of_range.
#include "platform/DateTime.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace GVX {

template <class T>
class ListWrapper {
public:
    std::vector<T> List;

    void Add(T value) { List.push_back(std::move(value)); }
    T& operator[](std::int32_t position) { return List.at(checked(position, List.size())); }
    const T& operator[](std::int32_t position) const { return List.at(checked(position, List.size())); }
    // A position from 0 to Count() inclusive.
    void Insert(std::int32_t position, T value) {
        List.insert(List.begin() + static_cast<std::ptrdiff_t>(checked(position, List.size() + 1)), std::move(value));
    }
    std::int32_t Count() const { return static_cast<std::int32_t>(List.size()); }
    bool Contains(const T& value) const { return std::find(List.begin(), List.end(), value) != List.end(); }
    // -1 when absent.
    std::int32_t IndexOf(const T& value) const {
        const auto it = std::find(List.begin(), List.end(), value);
        return it == List.end() ? -1 : static_cast<std::int32_t>(it - List.begin());
    }
    void RemoveAt(std::int32_t position) {
        List.erase(List.begin() + static_cast<std::ptrdiff_t>(checked(position, List.size())));
    }

private:
    static std::size_t checked(std::int32_t position, std::size_t limit) {
        if (position < 0 || static_cast<std::size_t>(position) >= limit)
            throw std::out_of_range("position " + std::to_string(position) + " is outside the list of " +
                                    std::to_string(limit) + " places");
        return static_cast<std::size_t>(position);
    }
};

class ListDate : public ListWrapper<DateTime> {
public:
    // The last date; std::out_of_range on an empty list.
    const DateTime& Last() const {
        if (List.empty()) throw std::out_of_range("the date list is empty");
        return List.back();
    }
};

using ListInt = ListWrapper<std::int32_t>;
using ListShort = ListWrapper<std::int16_t>;
using ListString = ListWrapper<std::string>;

}  // namespace GVX
