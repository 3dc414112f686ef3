#pragma once
// A handler of the event bus bound to an object and one of its member functions, so that two bindings
// of the same object and method compare equal and a panel can remove exactly what it registered.
// Bound through a handle, the handler does nothing once its object is gone, so a missed removal is harmless.
#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/Args.h"

class EventBinding {
public:
    template <class C>
    using Method = void (C::*)(const engine::Args&);

    // The method may be one of a base class of the object's type.
    template <class T, class C>
    requires std::is_base_of_v<C, T> EventBinding(T* object, Method<C> method)
        : target(std::make_shared<PointerTarget<C>>(object, method))
    {}

    // H is a weak handle (engine::Handle<T>): Get() yields the object, or null once it is gone.
    template <class H, class C>
    requires(!std::is_pointer_v<H>) && requires(const H& h)
    {
        {
            h.Get()
            } -> std::convertible_to<C*>;
    }
    EventBinding(H handle, Method<C> method) : target(std::make_shared<HandleTarget<H, C>>(std::move(handle), method))
    {}

    void operator()(const engine::Args& args) const { target->Call(args); }
    // The bound object's address, for identity only: equal bindings have the same one.
    const void* Object() const { return target->Address(); }

    friend bool operator==(const EventBinding& a, const EventBinding& b) { return a.target->Same(*b.target); }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(const engine::Args& args) const = 0;
        virtual bool Same(const Target& other) const = 0;
        virtual const void* Address() const = 0;
    };

    template <class C>
    struct PointerTarget final : Target {
        PointerTarget(C* object, Method<C> method) : object(object), method(method) {}
        void Call(const engine::Args& args) const override
        {
            if (object && method) (object->*method)(args);
        }
        bool Same(const Target& other) const override
        {
            auto* o = dynamic_cast<const PointerTarget*>(&other);
            return o && o->object == object && o->method == method;
        }
        const void* Address() const override { return object; }
        C* object;
        Method<C> method;
    };

    template <class H, class C>
    struct HandleTarget final : Target {
        HandleTarget(H handle, Method<C> method)
            : handle(std::move(handle)), address(this->handle.Get()), method(method)
        {}
        void Call(const engine::Args& args) const override
        {
            if (C* object = handle.Get(); object && method) (object->*method)(args);
        }
        bool Same(const Target& other) const override
        {
            auto* o = dynamic_cast<const HandleTarget*>(&other);
            if (!o || o->address != address || o->method != method) return false;
            if constexpr (std::equality_comparable<H>) return o->handle == handle;
            return true;
        }
        const void* Address() const override { return address; }
        H handle;
        const C* address;  // identity only, never dereferenced
        Method<C> method;
    };

    std::shared_ptr<const Target> target;
};
