#pragma once

namespace Tandeo {

// A value that rises from one end of a range to the other and falls back, forever, each rise and fall
// taking a freshly drawn time. The decorations that pulse differ only in the ranges they draw from.
class PingPongTimer {
public:
    struct Span {
        float Min { 0 };
        float Max { 0 };
    };
    struct Timings {
        // The first phase's length and how far into it the timer starts.
        Span Start;
        Span StartTime;
        // The length of a falling phase that follows a rise, and of a rising phase that follows a fall.
        Span AfterRise;
        Span AfterFall;
    };

    explicit PingPongTimer(const Timings& timings) : _timings(timings) { }

    // Draws the first phase's length, the time into it and the direction, in that order.
    void Start();
    // Moves on by `seconds`; past the phase's end the direction turns and a new phase starts at 0.
    void Advance(float seconds);
    // Where the timer stands between `min` and `max`.
    float Value(float min, float max) const;

    bool IsIncrease() const { return _isIncrease; }

private:
    Timings _timings;
    float _targetTime { 1 };
    float _time { 0 };
    bool _isIncrease { true };
};

} // namespace Tandeo
