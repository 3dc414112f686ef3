#pragma once
// How one row object becomes a record: every field is read from the member under its JSON key;
// a missing member or one of the wrong JSON kind makes the row malformed (DeserializeError naming
// the key). Numbers are held as doubles: int, long and enum fields take them truncated toward zero,
// saturated to the field's range; float fields take them rounded to single precision, saturated to
// the largest finite float. Members that the record does not name are ignored.
#include <cstdint>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "config/ConfigEnums.h"

namespace Table {

int32_t SaturateToInt32(double value);
int64_t SaturateToInt64(double value);
float SaturateToFloat(double value);

class RowReader {
public:
    explicit RowReader(const nlohmann::json& row);

    int32_t Int(const char* key) const;
    int64_t Long(const char* key) const;
    float Float(const char* key) const;
    std::string String(const char* key) const;
    bool Bool(const char* key) const;

    // The field visitor form used by the records' field lists.
    void operator()(const char*, const char* key, int32_t& out) const { out = Int(key); }
    void operator()(const char*, const char* key, int64_t& out) const { out = Long(key); }
    void operator()(const char*, const char* key, float& out) const { out = Float(key); }
    void operator()(const char*, const char* key, std::string& out) const { out = String(key); }
    void operator()(const char*, const char* key, bool& out) const { out = Bool(key); }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char*, const char* key, E& out) const { out = static_cast<E>(Int(key)); }

private:
    double Number(const char* key) const;

    const nlohmann::json& row;
};

// The records' text form: "{ " then label:value for each field followed by ",", then "}".
class TextForm {
public:
    void operator()(const char* label, const char*, int32_t value);
    void operator()(const char* label, const char*, int64_t value);
    void operator()(const char* label, const char*, float value);
    void operator()(const char* label, const char*, const std::string& value);
    void operator()(const char* label, const char*, bool value);
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* label, const char*, E value) { Append(label, ::ToString(value)); }

    std::string Text() const { return text + "}"; }

private:
    void Append(const char* label, const std::string& value);

    std::string text = "{ ";
};

// Fills a record from a row through its field list; the record class supplies Fields(self, visitor).
template <class R>
void ReadFields(R& record, const nlohmann::json& row)
{
    RowReader reader(row);
    R::Fields(record, reader);
}

template <class R>
std::string FieldsText(const R& record)
{
    TextForm form;
    R::Fields(record, form);
    return form.Text();
}

}  // namespace Table

// The members every record has beside its fields: type id, construction from a row, the table's
// deserialiser, the text form and the type id query.
#define TABLE_RECORD(Type)                                                    \
    static constexpr int __ID__ = TypeIdOf(#Type);                            \
    explicit Type(const nlohmann::json& row)                                  \
    {                                                                         \
        ReadFields(*this, row);                                               \
    }                                                                         \
    static std::unique_ptr<Type> Deserialize##Type(const nlohmann::json& row) \
    {                                                                         \
        return std::make_unique<Type>(row);                                   \
    }                                                                         \
    std::string ToString() const override                                     \
    {                                                                         \
        return FieldsText(*this);                                             \
    }                                                                         \
    int GetTypeId() const override                                            \
    {                                                                         \
        return __ID__;                                                        \
    }
