#pragma once
// A few figures (one a player, a side's worth or so) put in order as
// std::stable_sort puts them, kept on the stack. The line searches read the
// second from the top of such a list at every state; std::stable_sort asks
// the heap for a buffer at every call, even for eleven floats. Up to Inline
// figures stay in the object; more go into a vector, so any count is sorted.
//
// The order is a stable insertion sort: a figure moves only past those it
// comes strictly before, so equal figures (0 and -0 among them) keep the
// order they were added in, as the merge sort keeps it.
#include <array>
#include <cstddef>
#include <vector>

namespace ME {

template <std::size_t Inline = 16>
class SmallSortedFloats {
public:
    void push(float v) {
        if (count < Inline) {
            fixed[count] = v;
        } else {
            if (count == Inline) spill.assign(fixed.begin(), fixed.end());
            spill.push_back(v);
        }
        ++count;
    }

    std::size_t size() const { return count; }
    float operator[](std::size_t i) const { return data()[i]; }

    // Puts the figures in order: a before b where before(a, b).
    template <class Before>
    void sort(Before before) {
        float* a = data();
        for (std::size_t i = 1; i < count; ++i) {
            const float x = a[i];
            std::size_t j = i;
            while (j > 0 && before(x, a[j - 1])) {
                a[j] = a[j - 1];
                --j;
            }
            a[j] = x;
        }
    }

private:
    float* data() { return count <= Inline ? fixed.data() : spill.data(); }
    const float* data() const { return count <= Inline ? fixed.data() : spill.data(); }

    std::array<float, Inline> fixed{};
    std::vector<float> spill;
    std::size_t count = 0;
};

}  // namespace ME
