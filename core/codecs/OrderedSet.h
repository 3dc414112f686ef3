#pragma once
// A set that enumerates its members in insertion order, as the saved run texts expect: a decoded set
// encodes to the same text.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

template <class T>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values)
    {
        for (const T& value : values) Add(value);
    }

    // False when the value is already a member (the set is unchanged).
    bool Add(const T& value)
    {
        if (Contains(value)) return false;
        members.push_back(value);
        return true;
    }
    bool Remove(const T& value)
    {
        auto found = std::find(members.begin(), members.end(), value);
        if (found == members.end()) return false;
        members.erase(found);
        return true;
    }
    bool Contains(const T& value) const { return std::find(members.begin(), members.end(), value) != members.end(); }
    std::size_t Count() const { return members.size(); }
    bool Empty() const { return members.empty(); }
    void Clear() { members.clear(); }

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }
    friend bool operator==(const OrderedSet&, const OrderedSet&) = default;

private:
    std::vector<T> members;
};
