/*
 * Builds a compile-time table of event names from the list macro, checks that each row sits at the
 * index of its number, and serves both lookups from it: name to number by a scan, number to name
 * by index.
 */
#include "core/events/EventEnum.h"

#include <array>

namespace {

struct NamedEvent {
    std::string_view name;
    EventEnum value;
};

constexpr std::array<NamedEvent, EventEnumCount> kEvents = {{
#define KINGDOMS_EVENT_ROW(name, number) {#name, EventEnum::name},
    KINGDOMS_EVENT_ENUM(KINGDOMS_EVENT_ROW)
#undef KINGDOMS_EVENT_ROW
}};

// A count above the number of rows fails here too: the spare rows are zero-filled, so their value
// 0 does not match their index.
constexpr bool NumberedInOrder()
{
    for (std::size_t i = 0; i < kEvents.size(); ++i) {
        if (static_cast<std::size_t>(kEvents[i].value) != i) return false;
    }
    return true;
}
static_assert(NumberedInOrder(), "the event table is indexed by number");

}  // namespace

std::optional<EventEnum> EventEnumFromName(std::string_view name)
{
    for (const NamedEvent& event : kEvents) {
        if (event.name == name) return event.value;
    }
    return std::nullopt;
}

std::string_view EventEnumName(EventEnum value)
{
    auto index = static_cast<std::size_t>(static_cast<int>(value));
    if (static_cast<int>(value) < 0 || index >= kEvents.size()) return {};
    return kEvents[index].name;
}
