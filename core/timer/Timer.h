#pragma once
// Millisecond timers ticked once a frame by the root object. Ids run 1, 2, 3, ... and are never reused;
// -1 means "no timer". Removal takes effect at once (the timer stops firing) and the entry leaves the
// list at the start of the next tick, so callbacks may add and remove timers freely.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/singleton/Singleton.h"
#include "core/timer/TimerEntity.h"
#include "core/timer/TimerOwner.h"

class Timer : public Singleton<Timer> {
public:
    using Callback = std::function<void()>;
    using Callback1 = std::function<void(const std::any&)>;
    using TickCallback = std::function<void(uint32_t)>;

    void Init() override;
    void Dispose() override;
    void Update() override;  // Tick with the engine's frame time

    // A rate of 0 fires inside this call. ticks 0 (or negative) fires until removed.
    int AddTimer(uint32_t rate, int ticks, Callback callBack, TimerOwner refObj = {});
    int AddTimer(uint32_t rate, int ticks, Callback1 callBack, std::any info, TimerOwner refObj = {});
    int AddLoop(uint32_t rate, Callback callBack, TimerOwner refObj = {});
    int AddLoop(uint32_t rate, Callback1 callBack, std::any info, TimerOwner refObj = {});
    int AddOnce(uint32_t rate, Callback callBack, TimerOwner refObj = {});
    int AddOnce(uint32_t rate, Callback1 callBack, std::any info, TimerOwner refObj = {});
    int AddLoopTimes(uint32_t rate, int ticks, Callback callBack, TimerOwner refObj = {});
    int CallLater(Callback callBack, TimerOwner refObj = {});
    int CallLater(Callback1 callBack, std::any info, TimerOwner refObj = {});
    // A 1 ms loop whose callback receives the frame's elapsed milliseconds.
    int AddTick(TickCallback callBack, TimerOwner refObj = {});

    // -1 is ignored; an id is queued once, even an id no timer has.
    void RemoveTimer(int timerId);

    // dt in seconds; counted as whole microseconds.
    void Tick(double dt);

    // Restarts the id counter; Destroy empties every list. Neither is called by the game at run time.
    void Setup();
    void Destroy();

    bool IsActive(int timerId) const;
    int Count() const { return static_cast<int>(m_Timers.size()); }

    // The free list of entities: Spawn reuses the last returned one, Despawn returns one.
    std::shared_ptr<TimerEntity> Spawn();
    void Despawn(std::shared_ptr<TimerEntity> entity);

private:
    int Add(std::shared_ptr<TimerEntity> entity, uint32_t rate, int ticks, TimerOwner refObj);

    int m_idCounter = 0;
    std::vector<std::shared_ptr<TimerEntity>> m_Timers;  // in the order added: the firing order
    std::unordered_map<int, TimerEntity*> m_TimersById;  // the same timers, found without a scan
    std::unordered_set<int> m_RemovalPending;
    std::vector<std::shared_ptr<TimerEntity>> m_TimerPools;
};
