#include "game/ProgressTimerView.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "framework/MySoundManager.h"
#include "game/DataManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ProgressTimerView, "Tandeo::ProgressTimerView");

void ProgressTimerView::Init(int maxSecond, bool isShowClock)
{
    (void)isShowClock; // the clock shows either way
    // A zero-second level leaves the fill as drawn and is done at the first subtraction.
    _maxSecond = std::max(static_cast<float>(maxSecond), 0.001f);
    _fillSecond = static_cast<float>(maxSecond);
    _extraSecond = 0;
    _extraOffsetSecond = std::max(_maxSecond * 0.005f, 0.2f);
    _isDone = _isJustDone = _isNewSecond = false;
    _Redraw();
}

void ProgressTimerView::SubTime(float deltaSecond)
{
    const int wholeBefore = static_cast<int>(_fillSecond);
    _fillSecond -= deltaSecond;
    const int wholeAfter = static_cast<int>(_fillSecond);
    _isNewSecond = wholeAfter < wholeBefore;
    // The last half minute ticks and tocks, one effect per whole second crossed.
    if (wholeAfter <= 30 && wholeBefore - wholeAfter == 1)
        MyClasses::MySoundManager::Instance()->PlaySFX(wholeAfter % 2 == 0 ? DataManager::SFX_TICK : DataManager::SFX_TOCK, 0, 1.0f);
    const float drained = std::min(_extraSecond, _extraOffsetSecond);
    _extraSecond -= drained;
    _fillSecond += drained;
    if (_fillSecond <= 0) {
        _fillSecond = 0;
        _isDone = _isJustDone = true;
    }
    _Redraw();
}

void ProgressTimerView::AddTime(int second, bool isShowStopwatch)
{
    (void)isShowStopwatch;
    _extraSecond += static_cast<float>(second);
    const float total = _fillSecond + _extraSecond;
    if (total > _maxSecond) {
        _maxSecond = total;
        _extraOffsetSecond = std::max(total * 0.005f, 0.2f);
    }
    if (total > 0) {
        _isDone = _isJustDone = false;
        // A bar that had run out comes back with a second in the fill plus what drains in.
        if (_fillSecond <= 0)
            _fillSecond = 1;
    }
    SubTime(0);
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
        const int whole = static_cast<int>(_fillSecond);
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
        _txtTime->SetText(text);
    }
}

void ProgressTimerView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_imgFill", _imgFill);
    engine::Field(v, "_txtTime", _txtTime);
}

} // namespace Tandeo
