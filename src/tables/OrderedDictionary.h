#pragma once
// A read-only dictionary that enumerates its entries in the order they were
// given, not in key order: the static tables list their rows in the order
// their authors wrote them, and that order is part of the table. Keys are
// compared exactly. Lookups are linear; a table holds a few dozen rows.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedDictionary {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // A key given twice is a fault of the table, refused whole.
    OrderedDictionary(std::initializer_list<value_type> entries) : entries_(entries) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            for (auto earlier = entries_.begin(); earlier != it; ++earlier)
                if (earlier->first == it->first) throw std::invalid_argument("OrderedDictionary: a key given twice");
        }
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

    const_iterator find(const K& key) const {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) return it;
        return entries_.end();
    }
    bool contains(const K& key) const { return find(key) != entries_.end(); }

    // The value under the key; asking for a missing key is the caller's fault.
    const V& at(const K& key) const {
        auto it = find(key);
        if (it == entries_.end()) throw std::out_of_range("OrderedDictionary: no entry under the key");
        return it->second;
    }

private:
    std::vector<value_type> entries_;
};
