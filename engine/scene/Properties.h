#pragma once
// The properties a template gives one component, read in Component::Deserialize.
//
// Each Read leaves `out` unchanged and returns false when the key is absent. A value of the wrong kind
// is logged as a warning naming the template, object path, component type and key, and also returns
// false. Numbers saturate into the target type. Kinds:
// - bool, int, int64_t, float, double, std::string (sprite names are strings);
// - Vector2 / Vector3 as [x, y] / [x, y, z] (a Vector3 read from [x, y] gets z = 0);
// - Color as "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with channels 0..1;
// - Handle<SceneObject> and Handle<T> for a component type: a path from the template's root ("" is the
//   root itself), resolved in the instance being made; a component reference takes the first T on that
//   object. A path that does not resolve is logged and reads as an empty handle (returns false);
// - Properties, from a JSON object: a group of settings read the same way (padding, a list of entries);
// - std::vector of any of these, from a JSON array; elements of the wrong kind are logged and left out.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace detail {
struct ResolveContext;
}

class Properties {
public:
    // An empty group: every Read returns false.
    Properties() = default;
    // node is the component's JSON object (nlohmann::json); context resolves references.
    Properties(const void* node_, const detail::ResolveContext* context_) : node(node_), context(context_) {}

    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    template <class T>
    bool Read(std::string_view key, T& out) const
    {
        const void* value = Find(key);
        return value && ReadValue(value, key, out);
    }

    template <class T>
    bool Read(std::string_view key, std::vector<T>& out) const
    {
        const void* value = Find(key);
        if (!value) return false;
        if (!IsList(value)) {
            Warn(key, "expected a list");
            return false;
        }
        std::vector<T> items;
        for (size_t i = 0, n = ListSize(value); i < n; ++i) {
            T item{};
            if (ReadValue(ListItem(value, i), key, item)) items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }

    // "template: object path: component type", for messages.
    std::string Where() const;

private:
    const void* Find(std::string_view key) const;
    static bool IsList(const void* value);
    static size_t ListSize(const void* value);
    static const void* ListItem(const void* value, size_t index);
    void Warn(std::string_view key, std::string_view problem) const;

    bool ReadValue(const void* value, std::string_view key, bool& out) const;
    bool ReadValue(const void* value, std::string_view key, int& out) const;
    bool ReadValue(const void* value, std::string_view key, int64_t& out) const;
    bool ReadValue(const void* value, std::string_view key, float& out) const;
    bool ReadValue(const void* value, std::string_view key, double& out) const;
    bool ReadValue(const void* value, std::string_view key, std::string& out) const;
    bool ReadValue(const void* value, std::string_view key, Vector2& out) const;
    bool ReadValue(const void* value, std::string_view key, Vector3& out) const;
    bool ReadValue(const void* value, std::string_view key, Color& out) const;
    bool ReadValue(const void* value, std::string_view key, Handle<SceneObject>& out) const;
    bool ReadValue(const void* value, std::string_view key, Properties& out) const;
    template <class T>
    requires std::is_base_of_v<Component, T>
    bool ReadValue(const void* value, std::string_view key, Handle<T>& out) const
    {
        Handle<SceneObject> object;
        if (!ReadValue(value, key, object)) return false;
        T* component = object->template GetComponent<T>();
        if (!component) {
            Warn(key, "the referenced object has no component of the wanted type");
            out = nullptr;
            return false;
        }
        out = component;
        return true;
    }

    const void* node = nullptr;
    const detail::ResolveContext* context = nullptr;
};

}  // namespace engine
