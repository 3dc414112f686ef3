#include "core/events/EventMgr.h"

#include <iterator>

#include "engine/Log.h"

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
    std::vector<EventEnum> events;
    for (const auto& entry : *eventDic) events.push_back(entry.first);
    for (auto it = events.rbegin(); it != events.rend(); ++it) RemoveEventEnum(*it);
    eventDic.reset();
}

void EventMgr::RegistEvent(EventEnum eventName, EventBinding binding)
{
    if (!eventDic) return;
    (*eventDic)[eventName].push_back(std::move(binding));
}

void EventMgr::RemoveEvent(EventEnum model, const EventBinding& binding)
{
    if (!eventDic) return;
    auto found = eventDic->find(model);
    if (found == eventDic->end()) return;
    std::vector<EventBinding>& list = found->second;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it == binding) {
            list.erase(std::next(it).base());
            return;
        }
    }
}

void EventMgr::RemoveEventEnum(EventEnum model)
{
    if (eventDic) eventDic->erase(model);
}

void EventMgr::PushEvent(EventEnum model, const engine::Args& param)
{
    if (!eventDic) return;
    auto found = eventDic->find(model);
    if (found == eventDic->end() || found->second.empty()) return;
    const std::vector<EventBinding> snapshot = found->second;
    for (const EventBinding& handler : snapshot) handler(param);
}

int EventMgr::HandlerCount(EventEnum model) const
{
    if (!eventDic) return 0;
    auto found = eventDic->find(model);
    return found == eventDic->end() ? 0 : static_cast<int>(found->second.size());
}

bool EventMgr::HasEntry(EventEnum model) const
{
    return eventDic && eventDic->contains(model);
}
