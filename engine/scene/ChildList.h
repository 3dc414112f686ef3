#pragma once
// The children of one scene object, in sibling order. Taking a child out leaves an empty slot
// instead of moving every child after it, and while slots are empty a Fenwick tree over them
// answers "the i-th child" and "the index of this child" in logarithmic time; the slots close up
// once the empty ones outnumber the children. So destroying the items of a list of a hundred
// thousand one by one, in any order, costs about the same per item as in a list of ten.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

class ChildList {
public:
    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    int Count() const { return static_cast<int>(slots.size() - holes); }
    bool Empty() const { return Count() == 0; }
    SceneObject* At(int index) const;  // 0 <= index < Count()
    int IndexOf(const SceneObject& child) const;

    SceneObject& Append(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Remove(SceneObject& child);
    // Moves the child at index from to index to, the others keeping their order.
    void Move(int from, int to);

    // The children in order, skipping empty slots. Not to be changed while walked.
    class Iterator {
    public:
        using Slot = std::unique_ptr<SceneObject>;
        Iterator(const Slot* at, const Slot* end) : at(at), end(end) { Skip(); }
        SceneObject* operator*() const { return at->get(); }
        Iterator& operator++()
        {
            ++at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void Skip()
        {
            while (at != end && !*at) ++at;
        }
        const Slot* at;
        const Slot* end;
    };
    Iterator begin() const { return {slots.data(), slots.data() + slots.size()}; }
    Iterator end() const { return {slots.data() + slots.size(), slots.data() + slots.size()}; }

private:
    void Compact();
    void BuildTree() const;
    int LiveUpTo(std::size_t slotCount) const;  // children in the first slotCount slots

    std::vector<std::unique_ptr<SceneObject>> slots;
    std::size_t holes = 0;
    mutable std::vector<int> tree;  // 1-based Fenwick tree of live slots; built while holes exist
};

}  // namespace engine
