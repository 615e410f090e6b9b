#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"

namespace Tandeo {

// The level's countdown bar. It never counts by itself: the play screen feeds it the frame time. Added
// seconds wait as pending extra time and drain into the fill a step per subtraction, so they show as a
// segment running ahead of the fill rather than a jump.
class ProgressTimerView : public engine::Behaviour {
public:
    void Init(int maxSecond, bool isShowClock);
    void SubTime(float deltaSecond);
    void AddTime(int second, bool isShowStopwatch);
    // True once after the time ran out; reading clears it.
    bool IsJustDone();
    bool IsDone() const { return _isDone; }
    int MaxSecond() const { return static_cast<int>(_maxSecond); }
    int RemainingSecond() const { return static_cast<int>(_fillSecond); }
    bool IsNewSecond() const { return _isNewSecond; }
    bool IsCountdown() const { return _isCountdown; }
    void SetIsCountdown(bool value) { _isCountdown = value; }
    float ExtraSecond() const { return _extraSecond; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void _Redraw();

    engine::Handle<engine::Image> _imgFill;
    engine::Handle<engine::Text> _txtTime;
    bool _isDone { false };
    bool _isJustDone { false };
    bool _isNewSecond { false };
    float _maxSecond { 0.001f };
    float _extraSecond { 0 };
    float _extraOffsetSecond { 0.2f };
    float _fillSecond { 0 };
    bool _isCountdown { false };
};

} // namespace Tandeo
