#pragma once

namespace MyClasses {

// A countdown in seconds that its owner advances each frame.
class MyTimer {
public:
    MyTimer() = default;
    explicit MyTimer(float second) { SetTime(second); }

    // Restarts the countdown and re-arms IsJustDone.
    void SetTime(float second);
    // Counts down to 0, never below.
    void Update(float dt);

    float TotalTime() const { return mTotalTime; }
    float GetTargetTime() const { return mTotalTime; }
    // 0 at the start, 1 at the end; 1 for a timer of no length.
    float GetPercent() const;
    bool IsDone() const { return mCurTime <= 0; }
    // True once per countdown: at the first call after the end.
    bool IsJustDone();

private:
    float mTotalTime { 0 };
    float mCurTime { 0 };
    bool mIsJustDone { false };
};

} // namespace MyClasses
