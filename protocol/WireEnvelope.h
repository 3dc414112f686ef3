#pragma once
// The answer envelope of the game-server API: a JSON object with "code" (0 = success; a missing code
// reads 0; an integral float or a decimal string reads as its integer, any other code makes the
// answer malformed), "message" (the text of error dialogs) and "data" (the operation's reply, any JSON value).
#include <optional>
#include <string>
#include <string_view>

namespace WireEnvelope {

struct Answer {
    int code = 0;
    std::string message;
    std::optional<std::string> data;  // compact JSON text of "data"; none when missing or null
};

struct Parsed {
    std::optional<Answer> answer;
    std::string error;  // why there is no answer: not JSON, nested too deep, not an object, or its code unreadable
};

Parsed Parse(std::string_view plainText);

// dataJson is the compact JSON text of the reply; empty writes no "data".
std::string Make(int code, std::string_view message, std::string_view dataJson = {});

}  // namespace WireEnvelope
