#pragma once
// One timer of Timer: its interval and carried-over time in whole microseconds, its firing count and
// its callback; fires at most once per Update.
#include <any>
#include <cstdint>
#include <functional>

#include "core/timer/TimerOwner.h"

enum class eActionType { NoParam = 0, Param1 = 1, Tick = 2 };

class TimerEntity {
public:
    virtual ~TimerEntity() = default;

    // elapse in microseconds; may run the callback, which may add and remove timers.
    virtual void Update(uint32_t elapse);
    void Reset();

    TimerOwner m_WeakRef;
    int id = -1;
    bool isActive = false;
    uint32_t mRate = 0;
    int mTicks = 0;
    int mTicksElapsed = 0;
    uint32_t mLast = 0;
    eActionType mActionType = eActionType::NoParam;
    std::function<void()> mCallBack;
    std::function<void(const std::any&)> mCallBack1;
    std::any mInfo;
    std::function<void(uint32_t)> mCallBack2;
};
