#pragma once
// An array of 32-bit integers with a class of its own, so that it can be a
// member of a stored record or an element of a list. Created empty; a
// position outside it is std::out_of_range.
#include <cstdint>
#include <vector>

namespace GVX {

struct ArrayInt {
    std::vector<std::int32_t> Array;

    std::int32_t& operator[](std::int32_t position) { return Array.at(index(position)); }
    std::int32_t operator[](std::int32_t position) const { return Array.at(index(position)); }
    std::int32_t Length() const { return static_cast<std::int32_t>(Array.size()); }

private:
    // A negative position becomes one past any array, so at() refuses it.
    static std::size_t index(std::int32_t position) {
        return position < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(position);
    }
};

}  // namespace GVX
