#pragma once
// Seeded random edits of valid encodings, shared by the codec and message
// fuzz tests: bit flips, overwrites, insertions, deletions, truncations and
// splices from another valid encoding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace fuzz_mutation {

using Bytes = std::vector<std::uint8_t>;

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}

    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    std::uint8_t byte() { return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng_)); }

    // Applies 1 to maxEdits edits to b; pickOther() names the encoding a splice takes its bytes from.
    template <class PickOther>
    void mutate(Bytes& b, int maxEdits, PickOther&& pickOther) {
        const int edits = 1 + static_cast<int>(below(static_cast<std::size_t>(maxEdits)));
        for (int e = 0; e < edits; ++e) {
            switch (below(6)) {
                case 0:  // flip a bit
                    if (!b.empty()) b[below(b.size())] ^= static_cast<std::uint8_t>(1u << below(8));
                    break;
                case 1:  // overwrite a byte
                    if (!b.empty()) b[below(b.size())] = byte();
                    break;
                case 2: {  // insert bytes
                    const std::size_t at = below(b.size() + 1);
                    const std::size_t n = 1 + below(4);
                    for (std::size_t k = 0; k < n; ++k) b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), byte());
                    break;
                }
                case 3: {  // delete a range
                    if (b.empty()) break;
                    const std::size_t at = below(b.size());
                    const std::size_t n = std::min(b.size() - at, 1 + below(8));
                    b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                            b.begin() + static_cast<std::ptrdiff_t>(at + n));
                    break;
                }
                case 4:  // truncate
                    b.resize(below(b.size() + 1));
                    break;
                case 5: {  // splice in part of another encoding
                    const Bytes& o = pickOther();
                    const std::size_t from = below(o.size());
                    const std::size_t n = std::min(o.size() - from, 1 + below(32));
                    const std::size_t at = below(b.size() + 1);
                    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), o.begin() + static_cast<std::ptrdiff_t>(from),
                             o.begin() + static_cast<std::ptrdiff_t>(from + n));
                    break;
                }
            }
        }
    }

private:
    std::mt19937 rng_;
};

}  // namespace fuzz_mutation
