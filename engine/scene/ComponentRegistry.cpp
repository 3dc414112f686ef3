#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {

namespace {

struct Registry {
    std::map<std::string, ComponentFactory, std::less<>> factories;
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
    if (r.factories.count(name))
        Log::Warning("component type \"" + name + "\" registered again; the new factory replaces the old");
    r.names.emplace(type, name);
    r.factories[std::move(name)] = std::move(factory);
}

bool IsComponentRegistered(std::string_view name)
{
    return R().factories.find(name) != R().factories.end();
}

std::unique_ptr<Component> CreateComponent(std::string_view name)
{
    auto it = R().factories.find(name);
    if (it == R().factories.end() || !it->second)
        return nullptr;
    return it->second();
}

std::string_view RegisteredName(std::type_index type)
{
    auto it = R().names.find(type);
    return it == R().names.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace engine
