#pragma once
// Weak, generation-checked references to scene objects and components.
//
// Everything that outlives a call (timers, tweens, routines, load and server callbacks, pools,
// singletons) holds a Handle<T>, never a raw pointer. A handle reports gone (Get() == nullptr,
// false in a test) from the moment its target is destroyed, although the memory is only freed at the
// end of the frame. Each target owns a slot in one table; destroying it bumps the slot's generation,
// so stale handles never see a later occupant of the slot.
//
// Make one from a pointer: `Handle<Text> label = text;` (a null pointer gives an empty handle).
// Dereferencing a gone handle with -> or * throws HandleGone, which the engine's guard logs as an
// exception, so a forgotten check stops one callback instead of the program. Destructors (RAII guards in
// routines included) must test the handle instead: a throw out of a destructor ends the program.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace engine {

class Trackable;

namespace detail {
Trackable* LookUpSlot(uint32_t index, uint32_t generation);
}

struct HandleGone : std::runtime_error {
    HandleGone() : std::runtime_error("use of a handle to a destroyed object") {}
};

// Base of SceneObject and Component: owns the slot that handles point at.
class Trackable {
public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    // False once destroyed (handles already report gone), even while the memory still lives.
    bool IsAlive() const { return alive; }

protected:
    // Makes every handle report gone; called once by the scene when the target is destroyed.
    void ReleaseSlot();

private:
    template <class T>
    friend class Handle;
    uint32_t slotIndex = 0;
    uint32_t slotGeneration = 0;
    bool alive = true;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target)  // NOLINT: implicit by design
    {
        static_assert(std::is_base_of_v<Trackable, T>, "handles point at scene objects and components");
        if (target && target->Trackable::IsAlive()) {
            index = static_cast<const Trackable*>(target)->slotIndex;
            generation = static_cast<const Trackable*>(target)->slotGeneration;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const
    {
        if (index == 0) return nullptr;
        return static_cast<T*>(detail::LookUpSlot(index, generation));
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() { index = generation = 0; }

    // Identity, alive or not: a handle equals the handles made from the same target.
    bool operator==(const Handle& other) const { return index == other.index && generation == other.generation; }
    // True for an empty handle and for one whose target is gone.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // For ordered containers keyed by target.
    bool operator<(const Handle& other) const
    {
        return index != other.index ? index < other.index : generation < other.generation;
    }

private:
    template <class U>
    friend class Handle;
    T* Checked() const
    {
        T* target = Get();
        if (!target) throw HandleGone();
        return target;
    }
    friend struct std::hash<Handle>;
    uint32_t index = 0;
    uint32_t generation = 0;
};

}  // namespace engine

// For unordered containers keyed by target identity.
template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& h) const noexcept
    {
        return std::hash<uint64_t>()((static_cast<uint64_t>(h.index) << 32) | h.generation);
    }
};
