/*
 * Converts values to and from JSON by switching on the kind in their FieldOps. Write and Read
 * recurse through lists and optionals; for a record, ops.visit calls Writer or Reader once per
 * listed field, and these call Write or Read again. The text functions add dumping and parsing
 * around that walk. A wrong kind at the top level makes a read fail, while one deeper down is
 * logged with its path and leaves that value as it was.
 */
#include "engine/Record.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine::record_detail {

namespace {

using Json = nlohmann::ordered_json;

void Write(const FieldRef& value, Json& out);
void Read(const FieldRef& value, const Json& in, std::string& path);

class Writer final : public RecordFields {
public:
    explicit Writer(Json& out) : out(out) {}

protected:
    void Field(const char* name, const FieldRef& ref) override
    {
        // The kind is tested before out[name] is evaluated, because indexing alone would add a
        // null member for a skipped field.
        if (ref.ops->kind != FieldKind::Skipped) Write(ref, out[name]);
    }

private:
    Json& out;
};

class Reader final : public RecordFields {
public:
    Reader(const Json& in, std::string& path) : in(in), path(path) {}

protected:
    void Field(const char* name, const FieldRef& ref) override
    {
        if (ref.ops->kind == FieldKind::Skipped) return;
        auto it = in.find(name);
        if (it == in.end()) return;
        // One path string serves the whole walk: each level appends its part and cuts back to the
        // mark afterwards, so a warning can name "Wallet.Ids[2]" and the next field starts again
        // from "Wallet".
        size_t mark = path.size();
        path += '.';
        path += name;
        Read(ref, *it, path);
        path.resize(mark);
    }

private:
    const Json& in;
    std::string& path;
};

// A float is written as the shortest text that reads back as the same float (0.3f as 0.3).
double ShortestFloat(double value)
{
    char text[32];
    // to_chars writes no terminator, and strtod needs one. Widening 0.3f directly would give
    // 0.30000001192092896; going through the text "0.3" gives the double that prints as 0.3.
    auto result = std::to_chars(text, text + sizeof text, static_cast<float>(value));
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

// A double beyond the float range has no float value: the cast would be undefined, so it saturates.
double FitFloat(const FieldOps& ops, double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (!ops.single) return value;
    // A float field given 1e39 ends up with the largest float, about 3.4e38.
    return value > largest ? largest : value < -largest ? -largest : value;
}

void Write(const FieldRef& value, Json& out)
{
    const FieldOps& ops = *value.ops;
    switch (ops.kind) {
        case FieldKind::Bool:
            out = ops.getInt(value.target) != 0;
            return;
        case FieldKind::Int:
            out = ops.getInt(value.target);
            return;
        case FieldKind::Float: {
            double number = ops.getFloat(value.target);
            // Infinity and NaN bypass the text step. The JSON dump writes them as null, which on
            // reading leaves the field's value alone.
            out = ops.single && std::isfinite(number) ? ShortestFloat(number) : number;
            return;
        }
        case FieldKind::String:
            out = *static_cast<const std::string*>(value.target);
            return;
        case FieldKind::Big:
            out = static_cast<const BigInteger*>(value.target)->ToString();
            return;
        case FieldKind::List: {
            // Set before the loop so that an empty list is written as [] and not null. The
            // reference from emplace_back holds during the nested Write, since the array grows
            // again only on the next turn.
            out = Json::array();
            size_t count = ops.size(value.target);
            for (size_t i = 0; i < count; ++i) Write(ops.element(value.target, i), out.emplace_back());
            return;
        }
        case FieldKind::Optional:
            // An optional with no value supplies a default here, so an empty optional int is
            // written as 0.
            Write(ops.innerForWrite(value.target), out);
            return;
        case FieldKind::Record: {
            out = Json::object();
            Writer writer(out);
            ops.visit(value.target, writer);
            return;
        }
        case FieldKind::EmptyObject:
            out = Json::object();
            return;
        case FieldKind::Skipped:
            return;
    }
}

const char* KindName(const FieldOps& ops)
{
    switch (ops.kind) {
        case FieldKind::Bool:
            return "a boolean";
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Big:
            return "a decimal integer string";
        case FieldKind::List:
            return "an array";
        case FieldKind::Optional:
            return KindName(*ops.inner);
        case FieldKind::Record:
            return "an object";
        case FieldKind::Skipped:
            return "nothing";
        case FieldKind::EmptyObject:
            return "anything";
    }
    return "?";
}

// Decides by kind alone, before anything is stored. Optionals are judged by what they hold.
bool Accepts(const FieldOps& ops, const Json& in)
{
    switch (ops.kind) {
        case FieldKind::Bool:
            return in.is_boolean();
        case FieldKind::Int:
            // Fractions pass too: SaturatedInt cuts them to whole numbers.
            return in.is_number();
        case FieldKind::Float:
            return in.is_number();
        case FieldKind::String:
            return in.is_string();
        case FieldKind::Big:
            return in.is_string() || in.is_number_integer();
        case FieldKind::List:
            return in.is_array();
        case FieldKind::Optional:
            return Accepts(*ops.inner, in);
        case FieldKind::Record:
            return in.is_object();
        case FieldKind::Skipped:
            return true;
        case FieldKind::EmptyObject:
            return true;
    }
    return false;
}

void Skip(const std::string& path, const std::string& why)
{
    Log::Warning("Record " + path + ": " + why + "; field skipped");
}

// Brings any JSON number into minInt..maxInt; for an int32_t field 3000000000 becomes 2147483647.
int64_t SaturatedInt(const FieldOps& ops, const Json& in)
{
    if (in.is_number_unsigned()) {
        uint64_t number = in.get<uint64_t>();
        // Compared as unsigned, since a number above the int64_t range would turn negative if cast
        // first. No lower check is needed: minInt is never above 0.
        return number > static_cast<uint64_t>(ops.maxInt) ? ops.maxInt : static_cast<int64_t>(number);
    }
    if (in.is_number_integer()) {
        int64_t number = in.get<int64_t>();
        return number < ops.minInt ? ops.minInt : number > ops.maxInt ? ops.maxInt : number;
    }
    // Truncation goes toward zero: 2.9 gives 2 and -2.9 gives -2.
    double number = std::trunc(in.get<double>());
    if (number <= static_cast<double>(ops.minInt)) return ops.minInt;
    // The largest int64_t rounds up to 2^63 as a double, a value that cannot be cast back, so
    // equality must return here as well.
    if (number >= static_cast<double>(ops.maxInt)) return ops.maxInt;
    return static_cast<int64_t>(number);
}

void Read(const FieldRef& value, const Json& in, std::string& path)
{
    const FieldOps& ops = *value.ops;
    // Null leaves before the kind check, so it keeps the old value without a warning.
    if (in.is_null() || ops.kind == FieldKind::Skipped || ops.kind == FieldKind::EmptyObject) return;
    // Checking before the target is touched also keeps an empty optional empty when the member has
    // the wrong kind.
    if (!Accepts(ops, in)) {
        Skip(path, std::string("expects ") + KindName(ops) + ", found " + in.type_name());
        return;
    }
    switch (ops.kind) {
        case FieldKind::Bool:
            ops.setInt(value.target, in.get<bool>() ? 1 : 0);
            return;
        case FieldKind::Int:
            ops.setInt(value.target, SaturatedInt(ops, in));
            return;
        case FieldKind::Float:
            ops.setFloat(value.target, FitFloat(ops, in.get<double>()));
            return;
        case FieldKind::String:
            *static_cast<std::string*>(value.target) = in.get<std::string>();
            return;
        case FieldKind::Big: {
            auto* target = static_cast<BigInteger*>(value.target);
            // The unsigned test must come first: is_number_integer is also true for unsigned
            // numbers, and reading those above the int64_t range as signed would wrap.
            if (in.is_number_unsigned())
                *target = BigInteger(in.get<uint64_t>());
            else if (in.is_number_integer())
                *target = BigInteger(in.get<int64_t>());
            else if (auto parsed = BigInteger::TryParse(in.get_ref<const std::string&>()))
                *target = std::move(*parsed);
            else
                Skip(path, "expects a decimal integer string");
            return;
        }
        case FieldKind::List: {
            // The list takes the length of the JSON array even when elements are skipped, so
            // positions hold: [1,"x",3] read into an empty vector of int gives 1, 0, 3 and a
            // warning for [1].
            ops.resize(value.target, in.size());
            size_t mark = path.size();
            for (size_t i = 0; i < in.size(); ++i) {
                path += '[' + std::to_string(i) + ']';
                Read(ops.element(value.target, i), in[i], path);
                path.resize(mark);
            }
            return;
        }
        case FieldKind::Optional:
            // innerForRead creates the value if there is none, so this is reached only once the
            // member is known to be non-null and of an accepted kind.
            Read(ops.innerForRead(value.target), in, path);
            return;
        case FieldKind::Record: {
            Reader reader(in, path);
            ops.visit(value.target, reader);
            return;
        }
        case FieldKind::Skipped:
        case FieldKind::EmptyObject:
            return;
    }
}

// Recurses because an optional may itself hold an optional.
const FieldOps& Unwrapped(const FieldOps& ops)
{
    return ops.kind == FieldKind::Optional ? Unwrapped(*ops.inner) : ops;
}

// Gives the first part of the path in warnings: the record's type name, or "value" for other
// kinds.
std::string TopName(const FieldOps& ops)
{
    const FieldOps& inner = Unwrapped(ops);
    return inner.kind == FieldKind::Record ? inner.recordName : "value";
}

}  // namespace

void WriteValue(const FieldRef& value, Json& out)
{
    Write(value, out);
}

bool ReadValue(const FieldRef& value, const Json& in)
{
    std::string path = TopName(*value.ops);
    // Read returns nothing and ignores null silently, so the top level is checked here to give the
    // caller a result. True means the top level fitted; fields inside may still have been skipped.
    if (in.is_null() || !Accepts(*value.ops, in)) {
        Log::Warning("Record " + path + ": expects " + KindName(*value.ops) + ", found " + in.type_name());
        return false;
    }
    Read(value, in, path);
    return true;
}

std::string WriteText(const FieldRef& value)
{
    Json out;
    Write(value, out);
    // Invalid UTF-8 in a string must not throw from a save: it is replaced, not dropped.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadText(const FieldRef& value, std::string_view text)
{
    // With exceptions turned off by the last argument, bad or empty text yields a discarded value
    // instead of a throw.
    Json in = Json::parse(text, nullptr, false);
    if (in.is_discarded()) {
        // The text itself is not logged: some records hold secrets.
        Log::Warning("Record " + TopName(*value.ops) + ": text is not JSON (" + std::to_string(text.size()) +
                     " bytes)");
        return false;
    }
    return ReadValue(value, in);
}

}  // namespace engine::record_detail
