#include "protocol/WireEnvelope.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "protocol/BoundedJson.h"

namespace WireEnvelope {

namespace {

int ReadCode(const nlohmann::ordered_json& code)
{
    if (code.is_number_integer()) {
        const int64_t value = code.get<int64_t>();
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    if (code.is_number_unsigned()) return std::numeric_limits<int>::max();
    return 0;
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
    if (auto code = root.find("code"); code != root.end()) answer.code = ReadCode(*code);
    if (auto message = root.find("message"); message != root.end() && message->is_string())
        answer.message = message->get<std::string>();
    if (auto data = root.find("data"); data != root.end() && !data->is_null()) answer.data = data->dump();
    parsed.answer = std::move(answer);
    return parsed;
}

std::string Make(int code, std::string_view message, std::string_view dataJson)
{
    nlohmann::ordered_json root;
    root["code"] = code;
    root["message"] = std::string(message);
    if (!dataJson.empty()) root["data"] = nlohmann::ordered_json::parse(dataJson, nullptr, false);
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace WireEnvelope
