#pragma once
// Events whose arguments are one struct. A family declares EventPayload<E> with the struct as Type;
// PushPayload<E> then takes only that struct and PayloadOf<E> reads only that struct, so a pusher and a
// handler that disagree about an event's arguments do not compile. An event without a declared
// payload has no typed push.
#include <any>
#include <utility>

#include "core/events/EventEnum.h"
#include "core/events/EventMgr.h"
#include "engine/Args.h"

template <EventEnum E>
struct EventPayload;  // declared per event by the family that pushes it

template <EventEnum E>
using EventPayloadOf = typename EventPayload<E>::Type;

template <EventEnum E>
void PushPayload(EventPayloadOf<E> payload)
{
    EventMgr::Instance().PushEvent(E, engine::Args::Of(std::move(payload)));
}

// The payload of a push of E; none when the push came bare (the tutorial pushes events without
// arguments) or carried something else.
template <EventEnum E>
const EventPayloadOf<E>* PayloadOf(const engine::Args& args)
{
    return std::any_cast<EventPayloadOf<E>>(&args.At(0));
}
