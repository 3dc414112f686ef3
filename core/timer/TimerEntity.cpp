/*
 * Adds the elapsed time to a carried remainder and, once that reaches the rate, fires the callback
 * chosen by mActionType.
 */
#include "core/timer/TimerEntity.h"

#include "core/timer/Timer.h"

void TimerEntity::Update(uint32_t elapse)
{
    if (m_WeakRef.Given() && !m_WeakRef.Alive()) {
        Timer::Instance().RemoveTimer(id);
        return;
    }
    mLast += elapse;
    if (!isActive) return;
    if (mLast < mRate) return;
    // The remainder is kept: at a 20000 rate, two 16666 frames make 33332, fire once and leave
    // 13332.
    mLast -= mRate;
    mTicksElapsed += 1;
    // Queued before the callback runs, so IsActive is already false inside the last firing.
    if (mTicks > 0 && mTicksElapsed >= mTicks) Timer::Instance().RemoveTimer(id);
    switch (mActionType) {
        case eActionType::NoParam:
            if (mCallBack) mCallBack();
            break;
        case eActionType::Param1:
            if (mCallBack1) mCallBack1(mInfo);
            break;
        case eActionType::Tick:
            if (mCallBack2) mCallBack2(static_cast<uint32_t>(elapse * 0.001));
            break;
    }
}

void TimerEntity::Reset()
{
    m_WeakRef = {};
    id = -1;
    isActive = false;
    mRate = 0;
    mTicks = 0;
    mTicksElapsed = 0;
    mLast = 0;
    mActionType = eActionType::NoParam;
    mCallBack = nullptr;
    mCallBack1 = nullptr;
    mInfo.reset();
    mCallBack2 = nullptr;
}
