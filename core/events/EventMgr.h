#pragma once
// The synchronous event bus. A push calls the handlers of its event in registration order on the list
// as it was when the push began; pushes nest. Nothing is caught: a throwing handler ends the push and
// the failure reaches the pusher. After Dispose registration, removal and pushes do nothing.
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/events/EventBinding.h"
#include "core/events/EventEnum.h"
#include "core/singleton/Singleton.h"
#include "engine/Args.h"

class EventMgr : public Singleton<EventMgr> {
public:
    EventMgr();

    void Init() override;
    void Dispose() override;

    // The same handler registered twice runs twice per push.
    void RegistEvent(EventEnum eventName, EventBinding binding);
    // Removes the last entry equal to binding; the event keeps its (possibly empty) list.
    void RemoveEvent(EventEnum model, const EventBinding& binding);
    // Drops the event's list and its entry.
    void RemoveEventEnum(EventEnum model);
    void PushEvent(EventEnum model, const engine::Args& param = {});
    // While a recorder is set, pushes go to it instead of the handlers: the scoring computes a play
    // with its display events held back, then plays them in order. None: pushes reach the handlers.
    using Recorder = std::function<void(EventEnum, const engine::Args&)>;
    void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    // Handlers now registered for the event (0 when it has no list).
    int HandlerCount(EventEnum model) const;
    bool HasEntry(EventEnum model) const;

private:
    // One event's handlers in registration order. A removal leaves a hole, closed once the holes
    // outnumber the handlers, and finds its entry through the bound object, so that panels
    // registering and removing thousands of handlers in any order cost each about the same.
    struct HandlerList {
        std::vector<std::optional<EventBinding>> slots;
        std::unordered_map<const void*, std::vector<std::size_t>> slotsOfObject;  // ascending
        std::size_t live = 0;

        void Add(EventBinding binding);
        void RemoveLast(const EventBinding& binding);
        void Compact();
    };

    std::optional<std::map<EventEnum, HandlerList>> eventDic;
    Recorder recorder_;
};
