/*
 * Keeps children in slots so that removing one from the middle need not shift the rest. A removed
 * child leaves a null hole, and while holes exist, tree is a Fenwick tree of live counts that
 * converts between child index and slot in logarithmic time. Without holes the tree is empty and
 * index equals slot. Each child's own slot field must match its place in slots, which Append, Move
 * and Compact maintain.
 */
#include "engine/scene/ChildList.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// The lowest set bit, 4 for 12 (binary 1100), is how many slots tree node i counts, ending at slot
// i.
std::size_t LowBit(std::size_t i)
{
    return i & (~i + 1);
}

}  // namespace

ChildList::ChildList() = default;
ChildList::~ChildList() = default;

void ChildList::BuildTree() const
{
    const std::size_t n = slots.size();
    tree.assign(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        tree[i] += slots[i - 1] ? 1 : 0;
        // Node i is already complete here, so passing its sum to the next node up is enough.
        if (const std::size_t up = i + LowBit(i); up <= n) tree[up] += tree[i];
    }
}

int ChildList::LiveUpTo(std::size_t slotCount) const
{
    int sum = 0;
    for (std::size_t i = slotCount; i > 0; i -= LowBit(i)) sum += tree[i];
    return sum;
}

SceneObject* ChildList::At(int index) const
{
    if (holes == 0) return slots[static_cast<std::size_t>(index)].get();
    // The slot of the (index + 1)-th live child, found by descending the tree.
    std::size_t position = 0;
    // With slots A, hole, C and index 1, tree[2] = 1 is below 2, so position becomes 2 and
    // remaining 1; tree[3] = 1 is not below 1, so slots[2], C, is the answer.
    int remaining = index + 1;
    std::size_t step = 1;
    while (step * 2 <= slots.size()) step *= 2;
    for (; step > 0; step /= 2) {
        if (position + step <= slots.size() && tree[position + step] < remaining) {
            position += step;
            remaining -= tree[position];
        }
    }
    return slots[position].get();
}

int ChildList::IndexOf(const SceneObject& child) const
{
    return holes == 0 ? static_cast<int>(child.slot) : LiveUpTo(child.slot + 1) - 1;
}

SceneObject& ChildList::Append(std::unique_ptr<SceneObject> child)
{
    child->slot = slots.size();
    slots.push_back(std::move(child));
    if (holes > 0) {
        // The new node covers the slots (k - lowbit(k), k]: the earlier ones are already summed.
        const std::size_t k = slots.size();
        tree.push_back(1 + LiveUpTo(k - 1) - LiveUpTo(k - LowBit(k)));
    }
    return *slots.back();
}

std::unique_ptr<SceneObject> ChildList::Remove(SceneObject& child)
{
    const std::size_t at = child.slot;
    std::unique_ptr<SceneObject> taken = std::move(slots[at]);
    if (at + 1 == slots.size()) {
        // The last child, and any empty slots before it, simply go.
        do {
            slots.pop_back();
            if (holes > 0) tree.pop_back();
        } while (!slots.empty() && !slots.back() && holes-- > 0);
        if (holes == 0) tree.clear();
        return taken;
    }
    if (holes == 0)
        BuildTree();  // counts the slot just emptied as empty
    else
        for (std::size_t i = at + 1; i <= slots.size(); i += LowBit(i)) tree[i] -= 1;
    ++holes;
    // Waiting until holes outnumber live children spreads the cost: of 5 children, the third
    // removal from the middle compacts, as 3 > 2.
    if (holes > slots.size() - holes) Compact();
    return taken;
}

void ChildList::Move(int from, int to)
{
    // The indices count live children but rotate works on slots, so the two must agree first.
    // Moving 1 to 3 turns A B C D into A C D B.
    if (holes > 0) Compact();
    auto first = slots.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        slots[static_cast<std::size_t>(i)]->slot = static_cast<std::size_t>(i);
}

void ChildList::Compact()
{
    std::size_t kept = 0;
    for (auto& child : slots) {
        if (!child) continue;
        // Set before the move, which can leave child null.
        child->slot = kept;
        slots[kept++] = std::move(child);
    }
    slots.resize(kept);
    holes = 0;
    tree.clear();
}

}  // namespace engine
