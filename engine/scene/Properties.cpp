/*
 * Reads typed values out of a component's JSON node. The templates in the header find the value by
 * key and pass it as an untyped pointer to the ReadValue overload for the wanted type, which
 * checks the JSON kind before converting. On a mismatch the overload warns with the template,
 * object and component from the context, and returns false. The JSON nodes are borrowed, so the
 * document must outlive the Properties and stay unmodified.
 */
#include "engine/scene/Properties.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/scene/ResolveContext.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The cast is unchecked: value must be non-null and point at an nlohmann::json.
const Json& J(const void* value)
{
    return *static_cast<const Json*>(value);
}

template <class Int>
Int SaturateToInt(const Json& v)
{
    if (v.is_number_integer()) {
        // Unsigned values are compared as unsigned, since one above the int64_t range would not
        // survive the signed read below. For int, 3000000000 becomes 2147483647.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            return u > static_cast<uint64_t>(std::numeric_limits<Int>::max()) ? std::numeric_limits<Int>::max()
                                                                              : static_cast<Int>(u);
        }
        auto i = v.get<int64_t>();
        if (i > static_cast<int64_t>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
        if (i < static_cast<int64_t>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
        return static_cast<Int>(i);
    }
    double d = v.get<double>();
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(d)) return 0;
    // The test is >= because the int64_t maximum rounds up to 2^63 as a double, a value the cast
    // could not hold.
    if (d >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (d <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<Int>(d);
}

// out needs room for maxCount floats. Entries past the array's size keep what the caller put
// there, which is how optional channels get their defaults. A failure may come after some entries
// were written, so callers pass a local array and not their result.
bool NumbersAt(const Json& v, size_t minCount, size_t maxCount, float* out)
{
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = SaturateToFloat(v[i].get<double>());
    }
    return true;
}

}  // namespace

const void* Properties::Find(std::string_view key) const
{
    // A default-made group has no node, so it ends here and every key is absent.
    if (!node || !J(node).is_object()) return nullptr;
    auto it = J(node).find(key);
    return it == J(node).end() ? nullptr : &*it;
}

bool Properties::IsList(const void* value)
{
    return J(value).is_array();
}

size_t Properties::ListSize(const void* value)
{
    return J(value).size();
}

const void* Properties::ListItem(const void* value, size_t index)
{
    return &J(value)[index];
}

std::string Properties::Where() const
{
    // Without a context there are no names to give, only this general word.
    if (!context) return "properties";
    return context->templateName + ": " + context->objectPath + ": " + context->componentType;
}

void Properties::Warn(std::string_view key, std::string_view problem) const
{
    Log::Warning(Where() + ": \"" + std::string(key) + "\": " + std::string(problem));
}

bool Properties::ReadValue(const void* value, std::string_view key, bool& out) const
{
    if (!J(value).is_boolean()) {
        Warn(key, "expected true or false");
        return false;
    }
    out = J(value).get<bool>();
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, int& out) const
{
    if (!J(value).is_number()) {
        Warn(key, "expected a number");
        return false;
    }
    out = SaturateToInt<int>(J(value));
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, int64_t& out) const
{
    if (!J(value).is_number()) {
        Warn(key, "expected a number");
        return false;
    }
    out = SaturateToInt<int64_t>(J(value));
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, float& out) const
{
    // JSON true and false do not count as numbers, so they are refused here.
    if (!J(value).is_number()) {
        Warn(key, "expected a number");
        return false;
    }
    out = SaturateToFloat(J(value).get<double>());
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, double& out) const
{
    if (!J(value).is_number()) {
        Warn(key, "expected a number");
        return false;
    }
    out = J(value).get<double>();
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, std::string& out) const
{
    if (!J(value).is_string()) {
        Warn(key, "expected a string");
        return false;
    }
    out = J(value).get<std::string>();
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, Vector2& out) const
{
    float v[2];
    if (!NumbersAt(J(value), 2, 2, v)) {
        Warn(key, "expected [x, y]");
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, Vector3& out) const
{
    // z stays 0 when only two numbers are given.
    float v[3] = {0.f, 0.f, 0.f};
    if (!NumbersAt(J(value), 2, 3, v)) {
        Warn(key, "expected [x, y] or [x, y, z]");
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, Color& out) const
{
    const Json& v = J(value);
    if (v.is_string()) {
        // A string that is not a valid colour falls through to the same warning as a wrong kind.
        if (auto c = Color::FromHex(v.get<std::string>())) {
            out = *c;
            return true;
        }
    } else {
        // Alpha starts at 1, so [1, 0.5, 0] reads as opaque.
        float c[4] = {0.f, 0.f, 0.f, 1.f};
        if (NumbersAt(v, 3, 4, c)) {
            out = {c[0], c[1], c[2], c[3]};
            return true;
        }
    }
    Warn(key, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    return false;
}

bool Properties::ReadValue(const void* value, std::string_view key, Handle<SceneObject>& out) const
{
    if (!J(value).is_string()) {
        Warn(key, "expected a path (a string)");
        return false;
    }
    // get_ref throws on any other kind, so the string check must come first.
    const std::string& path = J(value).get_ref<const std::string&>();
    // With no context no path can be resolved, so every reference fails with the warning below.
    SceneObject* target = context ? context->Resolve(path) : nullptr;
    if (!target) {
        Warn(key, "no object at \"" + path + "\"");
        // Unlike the other kinds, a path without a target clears out, so an earlier reference does
        // not linger.
        out = nullptr;
        return false;
    }
    out = target;
    return true;
}

bool Properties::ReadValue(const void* value, std::string_view key, Properties& out) const
{
    if (!J(value).is_object()) {
        Warn(key, "expected an object");
        return false;
    }
    // The context goes along, so paths inside the group still resolve and its warnings name the
    // same component.
    out = Properties(value, context);
    return true;
}

}  // namespace engine
