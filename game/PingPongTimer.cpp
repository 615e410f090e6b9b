/*
 * Turns elapsed time into a value that swings between two bounds.
 */
#include "game/PingPongTimer.h"

#include "engine/Random.h"

namespace Tandeo {

namespace {
float Draw(const PingPongTimer::Span& span) { return engine::Random::Range(span.Min, span.Max); }
} // namespace

void PingPongTimer::Start()
{
    _targetTime = Draw(_timings.Start);
    _time = Draw(_timings.StartTime);
    _isIncrease = engine::Random::Range(0, 100) % 2 == 1;
}

void PingPongTimer::Advance(float seconds)
{
    _time += seconds;
    if (_time <= _targetTime)
        return;
    // The direction is read before it flips, so the phase just ended picks the span.
    _targetTime = Draw(_isIncrease ? _timings.AfterRise : _timings.AfterFall);
    _isIncrease = !_isIncrease;
    _time = 0;
}

float PingPongTimer::Value(float min, float max) const
{
    // A quarter into a fall between 0 and 10 gives 7.5.
    const float progress = _time / _targetTime;
    return _isIncrease ? min + progress * (max - min) : max - progress * (max - min);
}

} // namespace Tandeo
