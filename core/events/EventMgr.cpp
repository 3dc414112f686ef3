/*
 * Keeps a handler list per event in an optional map, where an empty optional means the bus is
 * disposed and the calls on it do nothing. Registration appends to a list, removal blanks a slot,
 * and a push runs a copy of the live handlers or hands the event to the recorder.
 */
#include "core/events/EventMgr.h"

#include <iterator>

#include "engine/Log.h"

// The map exists from construction, so handlers can register before Init; Init then replaces it
// with an empty one and drops them.
EventMgr::EventMgr() : eventDic(std::in_place)
{}

void EventMgr::Init()
{
    engine::Log::Info("事件系统初始化");
    eventDic.emplace();
}

void EventMgr::Dispose()
{
    if (!eventDic) return;
    // Keys are copied first because RemoveEventEnum erases from the map being walked.
    std::vector<EventEnum> events;
    for (const auto& entry : *eventDic) events.push_back(entry.first);
    for (auto it = events.rbegin(); it != events.rend(); ++it) RemoveEventEnum(*it);
    eventDic.reset();
}

void EventMgr::HandlerList::Add(EventBinding binding)
{
    // The index must be noted before the push, while slots.size() is still the new slot's position
    // and binding has not been moved from.
    slotsOfObject[binding.Object()].push_back(slots.size());
    slots.emplace_back(std::move(binding));
    ++live;
}

void EventMgr::HandlerList::RemoveLast(const EventBinding& binding)
{
    auto found = slotsOfObject.find(binding.Object());
    if (found == slotsOfObject.end()) return;
    std::vector<std::size_t>& indexes = found->second;
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
        if (*slots[*it] == binding) {
            slots[*it].reset();
            --live;
            // A reverse iterator's base lies one past its element, so the step is needed to erase
            // this index and not its neighbour.
            indexes.erase(std::next(it).base());
            if (indexes.empty()) slotsOfObject.erase(found);
            // With 4 live handlers, compaction starts at 25 slots. It clears slotsOfObject, so
            // indexes and found are dead afterwards.
            if (slots.size() > 2 * live + 16) Compact();
            return;
        }
    }
}

void EventMgr::HandlerList::Compact()
{
    std::vector<std::optional<EventBinding>> kept;
    kept.reserve(live);
    slotsOfObject.clear();
    for (auto& slot : slots) {
        if (!slot) continue;
        slotsOfObject[slot->Object()].push_back(kept.size());
        kept.push_back(std::move(slot));
    }
    slots = std::move(kept);
}

void EventMgr::RegistEvent(EventEnum eventName, EventBinding binding)
{
    if (!eventDic) return;
    (*eventDic)[eventName].Add(std::move(binding));
}

void EventMgr::RemoveEvent(EventEnum model, const EventBinding& binding)
{
    if (!eventDic) return;
    auto found = eventDic->find(model);
    if (found != eventDic->end()) found->second.RemoveLast(binding);
}

void EventMgr::RemoveEventEnum(EventEnum model)
{
    if (eventDic) eventDic->erase(model);
}

void EventMgr::PushEvent(EventEnum model, const engine::Args& param)
{
    if (!eventDic) return;
    if (recorder_) {
        recorder_(model, param);
        return;
    }
    auto found = eventDic->find(model);
    if (found == eventDic->end() || found->second.live == 0) return;
    // The copies share ownership of their targets, so a handler may remove itself or the whole
    // event; one removed during the push still runs in it.
    std::vector<EventBinding> snapshot;
    snapshot.reserve(found->second.live);
    for (const auto& slot : found->second.slots)
        if (slot) snapshot.push_back(*slot);
    for (const EventBinding& handler : snapshot) handler(param);
}

int EventMgr::HandlerCount(EventEnum model) const
{
    if (!eventDic) return 0;
    auto found = eventDic->find(model);
    return found == eventDic->end() ? 0 : static_cast<int>(found->second.live);
}

bool EventMgr::HasEntry(EventEnum model) const
{
    return eventDic && eventDic->contains(model);
}
