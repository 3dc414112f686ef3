/*
 * Keeps two tables that one registration fills together: names to factories for creating
 * components, and types to names for reporting what a component is called.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {

namespace {

struct Entry {
    std::type_index type;
    ComponentFactory factory;
};

struct Registry {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, Entry, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterComponentFactory(std::string name, std::type_index type, ComponentFactory factory)
{
    Registry& r = R();
    auto it = r.factories.find(name);
    if (it != r.factories.end() && it->second.type != type)
        Log::Warning("component type \"" + name + "\" registered again for another type; the new one replaces it");
    // emplace keeps the first name: a type registered as "A" then "B" can be created by either but
    // reports "A". It must run before name is moved from below.
    r.names.emplace(type, name);
    r.factories.insert_or_assign(std::move(name), Entry{type, std::move(factory)});
}

bool IsComponentRegistered(std::string_view name)
{
    return R().factories.find(name) != R().factories.end();
}

std::unique_ptr<Component> CreateComponent(std::string_view name)
{
    auto it = R().factories.find(name);
    // Calling an empty std::function would throw, so it counts as unknown.
    if (it == R().factories.end() || !it->second.factory) return nullptr;
    return it->second.factory();
}

std::string_view RegisteredName(std::type_index type)
{
    auto it = R().names.find(type);
    return it == R().names.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace engine
