#pragma once
// The pieces of the delimited-string codecs: splitting and strict number fields. The codecs of every
// folder build on these so that a damaged entry is treated the same way everywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DelimitedText {

// Every piece between separators, empty ones included; the empty text gives no pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

// A whole field as a decimal integer (optional sign); none for anything else or a value out of range.
std::optional<int32_t> ParseInt32(std::string_view field);
std::optional<int64_t> ParseInt64(std::string_view field);
// A decimal fraction ("1.5", "-2", ".5"); none for anything else.
std::optional<float> ParseFloat(std::string_view field);

// Parses every field of an entry as an int32; none when any field is not one.
std::optional<std::vector<int32_t>> ParseInt32Fields(const std::vector<std::string_view>& fields);

// Logs a skipped entry: the codec, the entry's position and its text.
void LogSkipped(std::string_view codec, std::size_t index, std::string_view entry);

// The malformed entries of one text, reported in one line when it goes out of scope: a damaged
// text of a hundred thousand entries is one error line with the count, not one line (and stack
// trace) per entry.
class SkippedEntries {
public:
    explicit SkippedEntries(std::string_view codec) : codec(codec) {}
    SkippedEntries(const SkippedEntries&) = delete;
    SkippedEntries& operator=(const SkippedEntries&) = delete;
    ~SkippedEntries();

    void Add(std::size_t index, std::string_view entry);

private:
    std::string_view codec;
    std::size_t count = 0;
    std::size_t firstIndex = 0;
    std::string_view first;
};

}  // namespace DelimitedText
