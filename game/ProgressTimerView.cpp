#include "game/ProgressTimerView.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ProgressTimerView, "Tandeo::ProgressTimerView");

void ProgressTimerView::Init(int maxSecond, bool isShowClock)
{
    (void)isShowClock; // the clock shows either way
    _maxSecond = std::max(static_cast<float>(maxSecond), 0.001f);
    _fillSecond = static_cast<float>(std::max(maxSecond, 0));
    _extraSecond = 0;
    _extraOffsetSecond = std::max(_maxSecond * 0.005f, 0.2f);
    _isDone = _isJustDone = _isNewSecond = false;
    _Redraw();
}

void ProgressTimerView::SubTime(float deltaSecond)
{
    const float before = _fillSecond;
    _fillSecond = std::max(0.0f, _fillSecond - std::max(deltaSecond, 0.0f));
    const float drained = std::min(_extraSecond, _extraOffsetSecond);
    _extraSecond -= drained;
    _fillSecond += drained;
    _isNewSecond = deltaSecond > 0 && std::floor(before) != std::floor(_fillSecond);
    if (_fillSecond <= 0 && _extraSecond <= 0 && !_isDone)
        _isDone = _isJustDone = true;
    _Redraw();
}

void ProgressTimerView::AddTime(int second, bool isShowStopwatch)
{
    (void)isShowStopwatch;
    if (second <= 0)
        return;
    _extraSecond += static_cast<float>(second);
    // A full bar stands for at least everything the player holds.
    _maxSecond = std::max(_maxSecond, _fillSecond + _extraSecond);
    _extraOffsetSecond = std::max(_maxSecond * 0.005f, 0.2f);
    _isDone = false;
    _Redraw();
}

bool ProgressTimerView::IsJustDone()
{
    const bool was = _isJustDone;
    _isJustDone = false;
    return was;
}

void ProgressTimerView::_Redraw()
{
    if (_imgFill)
        _imgFill->SetFillAmount(std::clamp(_fillSecond / _maxSecond, 0.0f, 1.0f));
    if (_txtTime) {
        const int whole = static_cast<int>(std::ceil(_fillSecond));
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
        _txtTime->SetText(text);
    }
}

void ProgressTimerView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_imgFill", _imgFill);
    engine::Field(v, "_txtTime", _txtTime);
}

} // namespace Tandeo
