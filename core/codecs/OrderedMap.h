#pragma once
// A map that enumerates its entries in insertion order (a key set again keeps its place), as the saved
// run texts expect: a decoded map encodes to the same text. Small maps only: lookups walk the entries.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    V& operator[](const K& key)
    {
        if (V* value = Find(key)) return *value;
        entries.emplace_back(key, V{});
        return entries.back().second;
    }
    // Sets the value of a key; a new key goes last.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    V* Find(const K& key)
    {
        auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        return found == entries.end() ? nullptr : &found->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    bool Remove(const K& key)
    {
        auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }
    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<Entry> entries;
};
