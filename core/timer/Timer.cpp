/*
 * Keeps the timers in a list that sets the firing order, with a map from id to the same entities
 * for lookups. The public Add functions fill an entity from Spawn and end in the private Add,
 * which numbers and lists it. Update passes the frame time to Tick, which first drops the entries
 * queued by RemoveTimer and then hands the elapsed microseconds to the entities. Removal takes two
 * steps because callbacks run while the list is being walked.
 */
#include "core/timer/Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/log/RyxDebug.h"
#include "engine/Time.h"

namespace {

// The largest rate whose microseconds still fit 32 bits: 4294967295 / 1000 = 4294967 ms, about 71
// minutes.
constexpr uint32_t kMaxRateMs = std::numeric_limits<uint32_t>::max() / 1000;

uint32_t MicrosecondsOf(uint32_t rateMs)
{
    // Unchecked, 4294968 ms would wrap round to 704 microseconds and fire on nearly every frame.
    if (rateMs > kMaxRateMs) {
        RyxDebug::LogError("Timer rate " + std::to_string(rateMs) + " ms is beyond " + std::to_string(kMaxRateMs) +
                           " ms; held at the limit");
        return std::numeric_limits<uint32_t>::max();
    }
    return rateMs * 1000;
}

uint32_t ElapsedMicroseconds(double dt)
{
    double us = dt * 1000000.0;
    // Written as a negation so that NaN also yields 0; a plain us <= 0 would let it through to the
    // cast.
    if (!(us > 0)) return 0;
    if (us >= static_cast<double>(std::numeric_limits<uint32_t>::max())) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(us);
}

}  // namespace

void Timer::Init()
{
    RyxDebug::Log("Timer 初始化--->", nullptr, RyxDebug::COLOR::BABYBLUE);
}

void Timer::Dispose()
{}

void Timer::Update()
{
    Tick(engine::Time::DeltaTime());
}

std::shared_ptr<TimerEntity> Timer::Spawn()
{
    if (m_TimerPools.empty()) return std::make_shared<TimerEntity>();
    std::shared_ptr<TimerEntity> entity = std::move(m_TimerPools.back());
    m_TimerPools.pop_back();
    return entity;
}

void Timer::Despawn(std::shared_ptr<TimerEntity> entity)
{
    entity->Reset();
    m_TimerPools.push_back(std::move(entity));
}

int Timer::Add(std::shared_ptr<TimerEntity> entity, uint32_t rate, int ticks, TimerOwner refObj)
{
    entity->id = ++m_idCounter;
    entity->mRate = MicrosecondsOf(rate);
    entity->mTicks = std::max(ticks, 0);
    entity->mTicksElapsed = 0;
    entity->mLast = 0;
    entity->isActive = true;
    entity->m_WeakRef = std::move(refObj);
    m_Timers.push_back(entity);
    // A plain pointer is enough: the list owns the entity, and Tick and Destroy drop both entries
    // together.
    m_TimersById[entity->id] = entity.get();
    int id = entity->id;
    // With a rate of 0 the entity is due with nothing elapsed. It must be listed by now, as a
    // one-shot queues its own removal in this call.
    if (rate == 0) entity->Update(0);
    return id;
}

int Timer::AddTimer(uint32_t rate, int ticks, Callback callBack, TimerOwner refObj)
{
    auto entity = Spawn();
    entity->mActionType = eActionType::NoParam;
    entity->mCallBack = std::move(callBack);
    return Add(std::move(entity), rate, ticks, std::move(refObj));
}

int Timer::AddTimer(uint32_t rate, int ticks, Callback1 callBack, std::any info, TimerOwner refObj)
{
    auto entity = Spawn();
    entity->mActionType = eActionType::Param1;
    entity->mCallBack1 = std::move(callBack);
    entity->mInfo = std::move(info);
    return Add(std::move(entity), rate, ticks, std::move(refObj));
}

int Timer::AddLoop(uint32_t rate, Callback callBack, TimerOwner refObj)
{
    return AddTimer(rate, 0, std::move(callBack), std::move(refObj));
}

int Timer::AddLoop(uint32_t rate, Callback1 callBack, std::any info, TimerOwner refObj)
{
    return AddTimer(rate, 0, std::move(callBack), std::move(info), std::move(refObj));
}

int Timer::AddOnce(uint32_t rate, Callback callBack, TimerOwner refObj)
{
    return AddTimer(rate, 1, std::move(callBack), std::move(refObj));
}

int Timer::AddOnce(uint32_t rate, Callback1 callBack, std::any info, TimerOwner refObj)
{
    return AddTimer(rate, 1, std::move(callBack), std::move(info), std::move(refObj));
}

int Timer::AddLoopTimes(uint32_t rate, int ticks, Callback callBack, TimerOwner refObj)
{
    return AddTimer(rate, ticks, std::move(callBack), std::move(refObj));
}

int Timer::CallLater(Callback callBack, TimerOwner refObj)
{
    return AddOnce(1, std::move(callBack), std::move(refObj));
}

int Timer::CallLater(Callback1 callBack, std::any info, TimerOwner refObj)
{
    return AddOnce(1, std::move(callBack), std::move(info), std::move(refObj));
}

int Timer::AddTick(TickCallback callBack, TimerOwner refObj)
{
    auto entity = Spawn();
    entity->mActionType = eActionType::Tick;
    entity->mCallBack2 = std::move(callBack);
    return Add(std::move(entity), 1, 0, std::move(refObj));
}

void Timer::RemoveTimer(int timerId)
{
    if (timerId == -1) return;
    // Clearing the flag silences a timer that comes later in the current pass; erasing it here
    // would shift the list under Tick's index.
    if (auto found = m_TimersById.find(timerId); found != m_TimersById.end()) found->second->isActive = false;
    m_RemovalPending.insert(timerId);
}

void Timer::Tick(double dt)
{
    // One pass for all removals: thousands removed at once cost one walk of the list.
    if (!m_RemovalPending.empty()) {
        std::erase_if(m_Timers, [this](const std::shared_ptr<TimerEntity>& e) {
            if (!m_RemovalPending.contains(e->id)) return false;
            m_TimersById.erase(e->id);
            return true;
        });
        m_RemovalPending.clear();
    }

    uint32_t elapse = ElapsedMicroseconds(dt);
    // The count is taken before any callback runs, so a timer added by one waits for the next
    // tick. The second bound in the loop covers a callback that calls Destroy.
    std::size_t n = m_Timers.size();
    for (std::size_t i = 0; i < n && i < m_Timers.size(); ++i) {
        std::shared_ptr<TimerEntity> entity = m_Timers[i];  // kept alive even if a callback empties the lists
        entity->Update(elapse);
    }
}

void Timer::Setup()
{
    // Needs empty lists: with timers still running, their ids would be given out again and the map
    // would point to the newer ones.
    m_idCounter = 0;
}

void Timer::Destroy()
{
    m_Timers.clear();
    m_TimersById.clear();
    m_RemovalPending.clear();
    m_TimerPools.clear();
}

bool Timer::IsActive(int timerId) const
{
    auto found = m_TimersById.find(timerId);
    return found != m_TimersById.end() && found->second->isActive;
}
