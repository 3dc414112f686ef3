#pragma once
// Positional arguments of an event or a panel opening: a list of values of any type, read back by
// position with a checked Get that logs and yields a default on a wrong type or a missing position.
#include <any>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
void LogArgsMismatch(std::size_t index, std::size_t size, const std::type_info& wanted, const std::type_info& held);
}

class Args {
public:
    Args() = default;
    Args(std::initializer_list<std::any> values) : values(values) {}

    template <class... T>
    static Args Of(T&&... values)
    {
        Args args;
        (args.values.emplace_back(std::forward<T>(values)), ...);
        return args;
    }

    std::size_t Size() const { return values.size(); }
    bool Empty() const { return values.empty(); }
    void Push(std::any value) { values.push_back(std::move(value)); }
    // The raw value at position i; an empty value for a position past the end.
    const std::any& At(std::size_t index) const
    {
        static const std::any none;
        return index < values.size() ? values[index] : none;
    }

    // Whether position i holds a T (an int and an enum read as each other).
    template <class T>
    bool Is(std::size_t index) const
    {
        return index < values.size() && Read<T>(values[index]).second;
    }

    // The value at position i as a T; a default T (and a log line) when it is missing or of another type.
    template <class T>
    T Get(std::size_t index) const
    {
        if (index < values.size()) {
            auto [value, ok] = Read<T>(values[index]);
            if (ok) return value;
            detail::LogArgsMismatch(index, values.size(), typeid(T), values[index].type());
        } else {
            detail::LogArgsMismatch(index, values.size(), typeid(T), typeid(void));
        }
        return T{};
    }

private:
    template <class T>
    static std::pair<T, bool> Read(const std::any& value)
    {
        if (const T* exact = std::any_cast<T>(&value)) return {*exact, true};
        if constexpr (std::is_enum_v<T>) {
            if (const int* number = std::any_cast<int>(&value)) return {static_cast<T>(*number), true};
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (const char* const* text = std::any_cast<const char*>(&value)) return {std::string(*text), true};
        }
        return {T{}, false};
    }

    std::vector<std::any> values;
};

}  // namespace engine
