#pragma once
// A small map that iterates in insertion order. The team's player maps are
// walked by every per-state loop, and random draws made inside those loops
// follow that order, so it must be the order in which players were entered,
// not the order of their keys. Replacing the value under an existing key keeps
// its place. Lookups are linear: a map holds at most a squad.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace ME {

template <class K, class V>
class cOrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        present_ = 0;
    }

    bool contains(const K& key) const { return find(key) != items_.end(); }

    iterator find(const K& key) {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == key) return it;
        return items_.end();
    }
    const_iterator find(const K& key) const {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == key) return it;
        return items_.end();
    }

    // The value under the key; a missing key is a caller's fault.
    V& at(const K& key) {
        auto it = find(key);
        if (it == items_.end()) throw std::out_of_range("cOrderedMap::at: no entry under the key");
        return it->second;
    }
    const V& at(const K& key) const {
        auto it = find(key);
        if (it == items_.end()) throw std::out_of_range("cOrderedMap::at: no entry under the key");
        return it->second;
    }

    // The value under the key, or a default-constructed V (null for pointers).
    V get(const K& key) const {
        auto it = find(key);
        return it == items_.end() ? V{} : it->second;
    }

    // Stores the value in place when the key exists, else at the end.
    // A key the map surely lacks (see present_) goes to the end at once.
    void set(const K& key, V value) {
        if (surelyAbsent(key)) {
            items_.emplace_back(key, std::move(value));
            note(key);
            return;
        }
        auto it = find(key);
        if (it != items_.end()) {
            it->second = std::move(value);
        } else {
            items_.emplace_back(key, std::move(value));
            note(key);
        }
    }

    bool erase(const K& key) {
        auto it = find(key);
        if (it == items_.end()) return false;
        items_.erase(it);
        forget(key);
        return true;
    }

    // The first inserted entry; the map must not be empty.
    const value_type& front() const {
        if (items_.empty()) throw std::out_of_range("cOrderedMap::front: the map is empty");
        return items_.front();
    }

private:
    // For integer keys 0 to 63 (a squad's numbers and positions), one bit
    // each: set while an entry under the key may be in the map. A clear bit
    // means the key is surely absent and spares set its search; a set bit
    // (or any other key) searches as always. Keys are written only by set.
    static constexpr bool kMasked = std::is_integral_v<K> && !std::is_same_v<K, bool>;
    static bool inMask(const K& key) {
        if constexpr (kMasked)
            return key >= K{0} && key < K{64};
        else
            return false;
    }
    bool surelyAbsent(const K& key) const {
        if constexpr (kMasked)
            return inMask(key) && ((present_ >> static_cast<unsigned>(key)) & 1u) == 0;
        else
            return false;
    }
    void note(const K& key) {
        if constexpr (kMasked)
            if (inMask(key)) present_ |= std::uint64_t{1} << static_cast<unsigned>(key);
    }
    void forget(const K& key) {
        if constexpr (kMasked)
            if (inMask(key)) present_ &= ~(std::uint64_t{1} << static_cast<unsigned>(key));
    }

    std::vector<value_type> items_;
    std::uint64_t present_ = 0;
};

}  // namespace ME
