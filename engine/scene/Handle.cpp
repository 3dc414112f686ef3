/*
 * Stores the slot table behind all handles. A Trackable takes a slot when constructed and gives it
 * back when released, and a lookup succeeds only while the handle's generation matches the slot's.
 */
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Trackable* target = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots = std::vector<Slot>(1);  // index 0 is the empty handle
    std::vector<uint32_t> free;
};

SlotTable& Table()
{
    static SlotTable table;
    return table;
}

}  // namespace

namespace detail {

Trackable* LookUpSlot(uint32_t index, uint32_t generation)
{
    const SlotTable& table = Table();
    if (index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.target : nullptr;
}

}  // namespace detail

Trackable::Trackable()
{
    SlotTable& table = Table();
    if (table.free.empty()) {
        slotIndex = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    } else {
        slotIndex = table.free.back();
        table.free.pop_back();
    }
    // Fetched after the push_back, which may move the slots.
    Slot& slot = table.slots[slotIndex];
    slot.target = this;
    slotGeneration = slot.generation;
}

Trackable::~Trackable()
{
    // Does nothing if the scene released the slot earlier.
    ReleaseSlot();
}

void Trackable::ReleaseSlot()
{
    if (!alive) return;
    alive = false;
    SlotTable& table = Table();
    Slot& slot = table.slots[slotIndex];
    slot.target = nullptr;
    // A handle holding slot 5, generation 1 misses once this makes it 2, even after reuse.
    // Wrapping past the maximum skips 0, the empty handle's generation.
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(slotIndex);
}

}  // namespace engine
