#pragma once
// Component types by name, so templates can name the components they carry.
//
// Register from an explicit start-up function (the app's, or a test fixture's), not from a static
// initialiser: the linker drops unreferenced objects of a static library, and their registrations with
// them. Registering a name again replaces the factory (a warning when it is for another type).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Component.h"

namespace engine {

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

void RegisterComponentFactory(std::string name, std::type_index type, ComponentFactory factory);

template <class T>
void RegisterComponent(std::string name)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    RegisterComponentFactory(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
}

bool IsComponentRegistered(std::string_view name);
// Null when the name is unknown.
std::unique_ptr<Component> CreateComponent(std::string_view name);
// The first name registered for the type; empty when none was.
std::string_view RegisteredName(std::type_index type);

}  // namespace engine
