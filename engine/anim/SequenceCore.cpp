/*
 * Drives the parts of a sequence from one playhead. Render turns the eased fraction into a
 * timeline position, handles a change of loop, and lets Move send each affected part to its own
 * local position. The serial taken at the start of Render tells whether a callback has meanwhile
 * ended or moved the sequence.
 */
#include "engine/anim/SequenceCore.h"

#include <algorithm>

namespace engine {

// The default OutQuad would warp the whole timeline: halfway through, the playhead would already
// be at 0.75.
SequenceCore::SequenceCore() { EaseType = Ease::Linear; }

SequenceCore::~SequenceCore()
{
    // A handle may still lock a part for a moment; it must not reach back to this sequence.
    for (auto& part : _parts) {
        part.Core->Parent = nullptr;
        part.Core->Killed = true;
    }
}

void SequenceCore::Insert(double time, std::shared_ptr<TweenCore> part)
{
    time = std::max(0.0, time);
    part->Parent = this;
    // A 0.5 s part with delay 0.2 and 2 loops, placed at 1, stretches the timeline to 2.2.
    Duration = std::max(Duration, static_cast<float>(time + part->Span()));
    _parts.push_back(Part { time, std::move(part) });
}

bool SequenceCore::Move(double to, bool fire, uint64_t serial)
{
    if (to >= _playhead) {
        for (size_t i = 0; i < _parts.size(); ++i) {
            auto& part = _parts[i];
            // Completed parts are skipped so their callbacks do not run twice.
            if (part.Start > to || part.Core->Completed())
                continue;
            if (!part.Core->Goto(to - part.Start, fire) || !IsCurrent(serial))
                return false;
        }
    } else {
        for (size_t i = _parts.size(); i-- > 0;) {
            auto& part = _parts[i];
            if (!part.Core->Started() || to >= part.Start + part.Core->Span())
                continue;
            if (to <= part.Start)
                part.Core->Reset();
            else if (!part.Core->Goto(to - part.Start, false))
                return false;
        }
    }
    _playhead = to;
    return true;
}

void SequenceCore::ResetParts()
{
    for (size_t i = _parts.size(); i-- > 0;)
        _parts[i].Core->Reset();
    _playhead = 0;
}

void SequenceCore::RenderStart()
{
    ResetParts();
    _loop = 0;
}

bool SequenceCore::Render(float, float eased, int64_t loop, bool fire)
{
    uint64_t serial = Serial();
    double to = static_cast<double>(Duration) * std::clamp(eased, 0.0f, 1.0f);
    if (loop != _loop) {
        if (Loop == LoopType::Yoyo) {
            // The turning point is the end after a forward loop, the start after a backward one.
            if (!Move(_loop % 2 == 0 ? Duration : 0.0, fire, serial))
                return false;
        } else {
            // Plays out the old loop first, so parts near its end still reach their final values
            // and callbacks.
            if (!Move(Duration, fire, serial))
                return false;
            ResetParts();
        }
        _loop = loop;
    }
    return Move(to, fire, serial);
}

} // namespace engine
