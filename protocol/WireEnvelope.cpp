/*
 * Reads and writes the JSON envelope of an answer: a code, a message and optional data. Reading
 * goes through the depth-limited parser, then checks the code strictly and the message leniently,
 * and passes data on as JSON text for its user to parse. A failed read returns with error set and
 * the answer not filled in. Writing does the reverse.
 */
#include "protocol/WireEnvelope.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "protocol/BoundedJson.h"

namespace WireEnvelope {

namespace {

// Clamps before the cast, because converting a double outside int's range is undefined behaviour.
int Saturate(double value)
{
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The code as an integer: an integer, an integral float or a decimal string of one; none for
// anything else, which makes the answer malformed (a code that cannot be read must not pass as 0).
std::optional<int> ReadCode(const nlohmann::ordered_json& code)
{
    if (code.is_number_integer()) {
        const int64_t value = code.get<int64_t>();
        // Clamped rather than cut, so 3000000000 becomes 2147483647 and cannot wrap to another
        // code.
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    if (code.is_number_unsigned()) return std::numeric_limits<int>::max();
    if (code.is_number_float()) {
        const double value = code.get<double>();
        // 10001.0 is accepted and 1.5 is not.
        if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
        return Saturate(value);
    }
    if (code.is_string()) {
        const std::string& text = code.get_ref<const std::string&>();
        int64_t value = 0;
        const char* first = text.data();
        const char* last = first + text.size();
        const auto [end, error] = std::from_chars(first, last, value);
        // from_chars takes no leading space or "+", and the end test refuses trailing text such as
        // "12a".
        if (first == last || error == std::errc::invalid_argument || end != last) return std::nullopt;
        // Here value was not written, so the sign alone picks the limit: "99999999999999999999"
        // gives the largest int.
        if (error == std::errc::result_out_of_range)
            return text[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        return Saturate(static_cast<double>(value));
    }
    return std::nullopt;
}

}  // namespace

Parsed Parse(std::string_view plainText)
{
    Parsed parsed;
    std::string why;
    nlohmann::ordered_json root = BoundedJson::Parse(plainText, &why);
    if (root.is_discarded()) {
        parsed.error = "the answer is " + why;
        return parsed;
    }
    if (!root.is_object()) {
        parsed.error = "the answer is not a JSON object";
        return parsed;
    }
    Answer answer;
    // A missing code is no error: answer.code keeps its initial value. Only a code that is present
    // but unreadable fails the read.
    if (auto code = root.find("code"); code != root.end()) {
        const std::optional<int> read = ReadCode(*code);
        if (!read) {
            parsed.error = "the answer's code is not an integer: " + code->dump();
            return parsed;
        }
        answer.code = *read;
    }
    if (auto message = root.find("message"); message != root.end() && message->is_string())
        answer.message = message->get<std::string>();
    // A null data member counts as absent.
    if (auto data = root.find("data"); data != root.end() && !data->is_null()) answer.data = data->dump();
    parsed.answer = std::move(answer);
    return parsed;
}

// dataJson is JSON text, not a plain string: 5 gives "data":5, and an empty view leaves the member
// out.
std::string Make(int code, std::string_view message, std::string_view dataJson)
{
    nlohmann::ordered_json root;
    root["code"] = code;
    root["message"] = std::string(message);
    if (!dataJson.empty()) root["data"] = nlohmann::ordered_json::parse(dataJson, nullptr, false);
    // Invalid UTF-8 in the message is replaced with U+FFFD; the default handler would throw.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace WireEnvelope
