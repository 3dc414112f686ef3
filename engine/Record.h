#pragma once
// Records: plain structs whose listed fields are written as one line of JSON in declaration order.
//
//     struct Wallet { std::string Title; int64_t CoinBar = 0; std::vector<int> Ids; };
//     KINGDOMS_RECORD(Wallet, Title, CoinBar, Ids)      // beside the struct, in its own namespace
//
//     std::string text = engine::ToJson(wallet);         // {"Title":"","CoinBar":0,"Ids":[]}
//     std::optional<Wallet> back = engine::FromJson<Wallet>(text);
//
// Field kinds: bool; integers and enums (written as their integer value, read back saturated
// to the field's range); float and double; std::string; engine::BigInteger (decimal text);
// std::vector of any of these (a JSON array; std::vector<bool> is not supported); another
// record (a nested object); std::optional of any of these (none is written as the inner
// type's default: "", [], 0 or {}); std::map and std::unordered_map (listed for completeness,
// never written or read); engine::EmptyObject (always written as {}, never read: a value the
// serializer sees no fields in).
//
// Reading: members the record lacks are ignored; a field whose member is absent or null keeps
// the value it had; a member of the wrong kind is skipped with a warning naming the field.
// FromJson gives nullopt for text that is not JSON or whose top level is of the wrong kind.
//
// The JSON library stays out of this header: the macro only lists fields, and the walking is
// done in Record.cpp through the type-erased FieldRef below.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/BigInteger.h"

namespace engine {

class RecordFields;

enum class FieldKind { Bool, Int, Float, String, Big, List, Optional, Record, Skipped, EmptyObject };

// A member whose stored form is always {} and whose stored content is ignored.
struct EmptyObject {
    friend bool operator==(const EmptyObject&, const EmptyObject&) = default;
};

struct FieldOps;

// One value of a supported kind, by address.
struct FieldRef {
    const FieldOps* ops;
    void* target;
};

struct FieldOps {
    FieldKind kind;
    // Int and Bool
    int64_t minInt = 0;
    int64_t maxInt = 0;
    int64_t (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, int64_t) = nullptr;
    // Float; single marks a float, written by its shortest float text rather than as a widened double
    bool single = false;
    double (*getFloat)(const void*) = nullptr;
    void (*setFloat)(void*, double) = nullptr;
    // List and Optional: the kind of the elements or of the value held
    const FieldOps* inner = nullptr;
    // List
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    FieldRef (*element)(void*, size_t) = nullptr;
    // Optional: the value to read into (made if none) and the value to write (a default if none)
    FieldRef (*innerForRead)(void*) = nullptr;
    FieldRef (*innerForWrite)(const void*) = nullptr;
    // Record
    const char* recordName = nullptr;
    void (*visit)(void*, RecordFields&) = nullptr;
};

template <class T>
struct FieldTraits;

// The record walker: the macro calls Field once per listed member, in order.
class RecordFields {
public:
    template <class T>
    void Add(const char* name, T& value)
    {
        Field(name, FieldRef{&FieldTraits<std::remove_const_t<T>>::ops, const_cast<std::remove_const_t<T>*>(&value)});
    }

protected:
    ~RecordFields() = default;
    virtual void Field(const char* name, const FieldRef& ref) = 0;
};

template <class T>
concept IsRecord = requires(T& record, RecordFields& fields)
{
    KingdomsRecordFields(record, fields);
    KingdomsRecordName(&record);
};

template <class T>
const FieldOps& OpsOf()
{
    return FieldTraits<T>::ops;
}

template <class T>
struct FieldTraits {
    static_assert(IsRecord<T> || std::is_arithmetic_v<T> || std::is_enum_v<T>,
                  "not a record field kind: list the type with KINGDOMS_RECORD or use a supported kind");

    static constexpr FieldOps Make()
    {
        if constexpr (IsRecord<T>) {
            FieldOps o{FieldKind::Record};
            o.recordName = KingdomsRecordName(static_cast<const T*>(nullptr));
            o.visit = [](void* p, RecordFields& f) { KingdomsRecordFields(*static_cast<T*>(p), f); };
            return o;
        } else if constexpr (std::is_same_v<T, bool>) {
            FieldOps o{FieldKind::Bool, 0, 1};
            o.getInt = [](const void* p) -> int64_t { return *static_cast<const bool*>(p) ? 1 : 0; };
            o.setInt = [](void* p, int64_t v) { *static_cast<bool*>(p) = v != 0; };
            return o;
        } else if constexpr (std::is_floating_point_v<T>) {
            FieldOps o{FieldKind::Float};
            o.single = std::is_same_v<T, float>;
            o.getFloat = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
            o.setFloat = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(v); };
            return o;
        } else {
            using Int =
                typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
            static_assert(sizeof(Int) < 8 || std::is_signed_v<Int>, "unsigned 64-bit fields are not supported");
            FieldOps o{FieldKind::Int, static_cast<int64_t>(std::numeric_limits<Int>::min()),
                       static_cast<int64_t>(std::numeric_limits<Int>::max())};
            o.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); };
            o.setInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(static_cast<Int>(v)); };
            return o;
        }
    }
    static constexpr FieldOps ops = Make();
};

template <>
struct FieldTraits<std::string> {
    static constexpr FieldOps ops{FieldKind::String};
};

template <>
struct FieldTraits<BigInteger> {
    static constexpr FieldOps ops{FieldKind::Big};
};

template <>
struct FieldTraits<EmptyObject> {
    static constexpr FieldOps ops{FieldKind::EmptyObject};
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no element addresses: use std::vector<int>");
    static constexpr FieldOps Make()
    {
        FieldOps o{FieldKind::List};
        o.inner = &FieldTraits<E>::ops;
        o.size = [](const void* p) { return static_cast<const std::vector<E>*>(p)->size(); };
        o.resize = [](void* p, size_t n) { static_cast<std::vector<E>*>(p)->resize(n); };
        o.element = [](void* p, size_t i) {
            return FieldRef{&FieldTraits<E>::ops, &(*static_cast<std::vector<E>*>(p))[i]};
        };
        return o;
    }
    static constexpr FieldOps ops = Make();
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static constexpr FieldOps Make()
    {
        FieldOps o{FieldKind::Optional};
        o.inner = &FieldTraits<T>::ops;
        o.innerForRead = [](void* p) {
            auto& value = *static_cast<std::optional<T>*>(p);
            if (!value) value.emplace();
            return FieldRef{&FieldTraits<T>::ops, &*value};
        };
        o.innerForWrite = [](const void* p) {
            static const T none{};
            const auto& value = *static_cast<const std::optional<T>*>(p);
            return FieldRef{&FieldTraits<T>::ops, const_cast<T*>(value ? &*value : &none)};
        };
        return o;
    }
    static constexpr FieldOps ops = Make();
};

template <class K, class V, class C, class A>
struct FieldTraits<std::map<K, V, C, A>> {
    static constexpr FieldOps ops{FieldKind::Skipped};
};

template <class K, class V, class H, class E, class A>
struct FieldTraits<std::unordered_map<K, V, H, E, A>> {
    static constexpr FieldOps ops{FieldKind::Skipped};
};

namespace record_detail {
std::string WriteText(const FieldRef& value);
bool ReadText(const FieldRef& value, std::string_view text);
void WriteValue(const FieldRef& value, nlohmann::ordered_json& out);
bool ReadValue(const FieldRef& value, const nlohmann::ordered_json& in);
}  // namespace record_detail

// The record (or any supported value) as one line of JSON.
template <class T>
std::string ToJson(const T& value)
{
    return record_detail::WriteText(FieldRef{&FieldTraits<T>::ops, const_cast<T*>(&value)});
}

// A new T filled from the text; nullopt when the text is not JSON or its top level is of the
// wrong kind (fields of the wrong kind inside it are only skipped).
template <class T>
std::optional<T> FromJson(std::string_view text)
{
    std::optional<T> value{std::in_place};
    if (!record_detail::ReadText(FieldRef{&FieldTraits<T>::ops, &*value}, text)) return std::nullopt;
    return value;
}

// The same, to and from a JSON tree, for records embedded in larger documents.
template <class T>
void ToJsonValue(const T& value, nlohmann::ordered_json& out)
{
    record_detail::WriteValue(FieldRef{&FieldTraits<T>::ops, const_cast<T*>(&value)}, out);
}

template <class T>
std::optional<T> FromJsonValue(const nlohmann::ordered_json& in)
{
    std::optional<T> value{std::in_place};
    if (!record_detail::ReadValue(FieldRef{&FieldTraits<T>::ops, &*value}, in)) return std::nullopt;
    return value;
}

}  // namespace engine

#define KINGDOMS_RECORD_PARENS ()
#define KINGDOMS_RECORD_EXPAND(...) \
    KINGDOMS_RECORD_EXPAND4(KINGDOMS_RECORD_EXPAND4(KINGDOMS_RECORD_EXPAND4(KINGDOMS_RECORD_EXPAND4(__VA_ARGS__))))
#define KINGDOMS_RECORD_EXPAND4(...) \
    KINGDOMS_RECORD_EXPAND3(KINGDOMS_RECORD_EXPAND3(KINGDOMS_RECORD_EXPAND3(KINGDOMS_RECORD_EXPAND3(__VA_ARGS__))))
#define KINGDOMS_RECORD_EXPAND3(...) \
    KINGDOMS_RECORD_EXPAND2(KINGDOMS_RECORD_EXPAND2(KINGDOMS_RECORD_EXPAND2(KINGDOMS_RECORD_EXPAND2(__VA_ARGS__))))
#define KINGDOMS_RECORD_EXPAND2(...) \
    KINGDOMS_RECORD_EXPAND1(KINGDOMS_RECORD_EXPAND1(KINGDOMS_RECORD_EXPAND1(KINGDOMS_RECORD_EXPAND1(__VA_ARGS__))))
#define KINGDOMS_RECORD_EXPAND1(...) __VA_ARGS__
#define KINGDOMS_RECORD_EACH(...) __VA_OPT__(KINGDOMS_RECORD_EXPAND(KINGDOMS_RECORD_EACH_STEP(__VA_ARGS__)))
#define KINGDOMS_RECORD_EACH_STEP(field, ...) \
    fields.Add(#field, record.field);         \
    __VA_OPT__(KINGDOMS_RECORD_EACH_AGAIN KINGDOMS_RECORD_PARENS(__VA_ARGS__))
#define KINGDOMS_RECORD_EACH_AGAIN() KINGDOMS_RECORD_EACH_STEP

// Lists a record's fields in declaration order. Place it beside the struct, in the struct's own
// namespace (the walker finds it by argument-dependent lookup).
#define KINGDOMS_RECORD(Type, ...)                                                                     \
    [[maybe_unused]] constexpr const char* KingdomsRecordName(const Type*)                             \
    {                                                                                                  \
        return #Type;                                                                                  \
    }                                                                                                  \
    [[maybe_unused]] inline void KingdomsRecordFields([[maybe_unused]] Type& record,                   \
                                                      [[maybe_unused]] ::engine::RecordFields& fields) \
    {                                                                                                  \
        KINGDOMS_RECORD_EACH(__VA_ARGS__)                                                              \
    }
