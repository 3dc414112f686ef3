#pragma once
// The check every run-screen event handler makes first: a push carries the arguments its pusher
// fixes, but some pushers (the tutorial's completion events) push any event bare. A push with too
// few arguments is ignored with an error line naming the handler.
#include <cstddef>
#include <string_view>

#include "core/events/EventPayload.h"
#include "engine/Args.h"

bool HasEventArgs(const engine::Args& args, std::size_t count, std::string_view handler);

// The same check for an event with a payload struct: none, with the error line, when the push carried
// no payload.
template <EventEnum E>
const EventPayloadOf<E>* HasEventPayload(const engine::Args& args, std::string_view handler)
{
    const EventPayloadOf<E>* payload = PayloadOf<E>(args);
    if (!payload) HasEventArgs(engine::Args{}, 1, handler);
    return payload;
}
