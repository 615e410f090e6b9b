/*
 * Runs a countdown whose end is reported once, through a flag that SetTime clears.
 */
#include "framework/MyTimer.h"

namespace MyClasses {

void MyTimer::SetTime(float second)
{
    mTotalTime = second;
    mCurTime = second;
    mIsJustDone = false;
}

void MyTimer::Update(float dt)
{
    if (mCurTime <= 0)
        return;
    mCurTime -= dt;
    if (mCurTime < 0)
        mCurTime = 0;
}

// After 1 of 4 seconds, 1 - 3 / 4 gives 0.25.
float MyTimer::GetPercent() const { return mTotalTime > 0 ? 1 - mCurTime / mTotalTime : 1; }

bool MyTimer::IsJustDone()
{
    if (mIsJustDone || mCurTime > 0)
        return false;
    mIsJustDone = true;
    return true;
}

} // namespace MyClasses
