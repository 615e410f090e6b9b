/*
 * Turns pointer events into scale animations, a sound and the button's own press, click and
 * double-click events. Pointer down starts the shrink routine and pointer up the return routine; a
 * click stores its event data in mPointerEventDataClick, where it waits until _RaiseWaitingClick
 * takes it, at once or when an animation ends. Routines run under keys made from the instance ID,
 * so that a later step can stop an earlier one. Listeners may destroy the button, so code that
 * goes on after raising an event tests a handle first. The look methods swap materials on the
 * image, icon and text.
 */
#include "framework/ui/MyGuiButton.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "framework/MyPrivateCoroutiner.h"
#include "framework/MyResourceManager.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiTouchZone.h"

#include <utility>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiButton, "MyClasses::UI::MyGuiButton");

namespace {
using EEffectType = MyGuiButton::EEffectType;

// Image serves both the image and the icon. A null entry is still handed to the graphic, so it
// replaces the material of an earlier look.
struct EffectMaterials {
    std::shared_ptr<engine::Material> Image;
    std::shared_ptr<engine::Material> Text;
};

EffectMaterials MaterialsFor(EEffectType type)
{
    switch (type) {
    case EEffectType::None: return {};
    case EEffectType::Dark: return { MyResourceManager::GetMaterialDarkening(), MyResourceManager::GetMaterialDarkening() };
    case EEffectType::DarkImageOnly: return { MyResourceManager::GetMaterialDarkening(), nullptr };
    case EEffectType::DarkTextOnly: return { nullptr, MyResourceManager::GetMaterialDarkening() };
    case EEffectType::Gray: return { MyResourceManager::GetMaterialGrayscale(), MyResourceManager::GetMaterialGrayscale() };
    case EEffectType::GrayImageOnly: return { MyResourceManager::GetMaterialGrayscale(), nullptr };
    case EEffectType::GrayTextOnly: return { nullptr, MyResourceManager::GetMaterialGrayscale() };
    }
    // A value without a case above gets no materials, the same as None.
    return {};
}

bool IsDarkLook(EEffectType type) { return type == EEffectType::Dark || type == EEffectType::DarkImageOnly || type == EEffectType::DarkTextOnly; }
bool IsGrayLook(EEffectType type) { return type == EEffectType::Gray || type == EEffectType::GrayImageOnly || type == EEffectType::GrayTextOnly; }

// SetGrayMode(true, false), for example, stores GrayImageOnly. With both flags false the result is
// None, and a later GrayOut then takes off whatever look is on.
EEffectType LookFor(bool image, bool text, EEffectType both, EEffectType imageOnly, EEffectType textOnly)
{
    if (image && text)
        return both;
    if (image)
        return imageOnly;
    if (text)
        return textOnly;
    return EEffectType::None;
}

bool CatchesTouches(const engine::Graphic* graphic) { return graphic && graphic->RaycastTarget(); }

void SetAlpha(engine::Graphic* graphic, float alpha)
{
    if (graphic)
        graphic->SetAlpha(alpha);
}

void SetRaycastTarget(engine::Graphic* graphic, bool value)
{
    if (graphic)
        graphic->SetRaycastTarget(value);
}

void SetMaterial(engine::Graphic* graphic, const std::shared_ptr<engine::Material>& material)
{
    if (graphic)
        graphic->SetMaterial(material);
}
} // namespace

void MyGuiButton::Awake()
{
    // A zero scale means that none was saved, so the scale at wake-up becomes the rest scale the
    // animations return to.
    if (mOriginalScale == glm::vec3(0.0f))
        mOriginalScale = GetTransform()->LocalScale();
}

void MyGuiButton::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "mButton", mButton);
    engine::Field(v, "mImage", mImage);
    engine::Field(v, "mIcon", mIcon);
    engine::Field(v, "mText", mText);
    engine::Field(v, "mOriginalScale", mOriginalScale);
    engine::Field(v, "mPressAnimationType", mPressAnimationType);
    engine::Field(v, "mPressAnimationScaleBy", mPressAnimationScaleBy);
    engine::Field(v, "mPressAnimationDelayTime", mPressAnimationDelayTime);
    engine::Field(v, "mPressAnimationDownDuration", mPressAnimationDownDuration);
    engine::Field(v, "mPressAnimationUpDuration", mPressAnimationUpDuration);
    engine::Field(v, "mPressAnimationUseExtraTouchZone", mPressAnimationUseExtraTouchZone);
    engine::Field(v, "mPressAnimationExtraTouchZone", mPressAnimationExtraTouchZone);
    engine::Field(v, "mClickAnimationType", mClickAnimationType);
    engine::Field(v, "mClickAnimationScaleBy", mClickAnimationScaleBy);
    engine::Field(v, "mClickAnimationDelayTime", mClickAnimationDelayTime);
    engine::Field(v, "mClickAnimationDownDuration", mClickAnimationDownDuration);
    engine::Field(v, "mClickAnimationUpDuration", mClickAnimationUpDuration);
    engine::Field(v, "mClickSoundType", mClickSoundType);
    engine::Field(v, "mClickSoundResourcePath", mClickSoundResourcePath);
    engine::Field(v, "mClickSoundAudioClip", mClickSoundAudioClip);
    engine::Field(v, "mClickSoundDelayTime", mClickSoundDelayTime);
    engine::Field(v, "mClickSoundLocalVolume", mClickSoundLocalVolume);
    engine::Field(v, "mIsTriggerClickEventAfterAnimationComplete", mIsTriggerClickEventAfterAnimationComplete);
}

// ---- Lookups ---------------------------------------------------------------------------------------

engine::Button* MyGuiButton::Button()
{
    if (!mButton)
        mButton = GetComponent<engine::Button>();
    return mButton.Get();
}

engine::Image* MyGuiButton::Image()
{
    _InitImage();
    return mImage.Get();
}

engine::Image* MyGuiButton::Icon()
{
    _InitIcon();
    return mIcon.Get();
}

engine::Text* MyGuiButton::Text()
{
    _InitText();
    return mText.Get();
}

void MyGuiButton::_InitImage()
{
    if (mImage)
        return;
    engine::Button* button = Button();
    // The target graphic of the toolkit button comes first. This object's own Image is used only
    // when there is no target, so a target without an Image gives null.
    engine::Graphic* target = button ? button->TargetGraphic() : nullptr;
    mImage = target ? target->GetComponent<engine::Image>() : GetComponent<engine::Image>();
}

void MyGuiButton::_InitIcon()
{
    if (mIcon)
        return;
    // There is no fallback here: without a first-layer child named Icon the handle stays null, and
    // the next call searches again.
    if (auto* icon = MyUtilities::FindObjectInFirstLayer(GetGameObject(), "Icon"))
        mIcon = icon->GetComponent<engine::Image>();
}

void MyGuiButton::_InitText()
{
    if (mText)
        return;
    auto* label = MyUtilities::FindObjectInFirstLayer(GetGameObject(), "Text");
    mText = label ? label->GetComponent<engine::Text>() : GetComponent<engine::Text>();
}

bool MyGuiButton::IsEnable() const
{
    // One graphic that catches touches is enough. The handles are read without a lookup, so a
    // graphic not found yet counts as absent.
    return Enabled() && (CatchesTouches(mImage.Get()) || CatchesTouches(mIcon.Get()) || CatchesTouches(mText.Get()));
}

bool MyGuiButton::IsDark() const { return IsDarkLook(mEffectType); }

bool MyGuiButton::IsGray() const { return IsGrayLook(mEffectType); }

bool MyGuiButton::_IsInteractable()
{
    engine::Button* button = Button();
    return button && button->IsInteractable();
}

MyGuiButton::MyPointerEvent& MyGuiButton::_Event(std::unique_ptr<MyPointerEvent>& event)
{
    // Created the first time it is asked for. Other methods take null as no event, so an event
    // made here counts as present even without listeners; for the double-click event that switches
    // on the interval check in OnPointerClick.
    if (!event)
        event = std::make_unique<MyPointerEvent>();
    return *event;
}

// The instance ID keeps two buttons with the same animation from stopping each other's routines.
std::string MyGuiButton::_Key(const char* prefix) const { return prefix + std::to_string(InstanceId()); }

// ---- Switches and looks ----------------------------------------------------------------------------

void MyGuiButton::SetActive(bool isActive) { GetGameObject()->SetActive(isActive); }

void MyGuiButton::SetEnable(bool isEnable)
{
    // The lookups come first because the switches below use the bare handles and would skip a
    // graphic not found yet.
    _InitImage();
    _InitIcon();
    _InitText();
    SetEnabled(isEnable);
    SetRaycastTarget(mImage.Get(), isEnable);
    SetRaycastTarget(mIcon.Get(), isEnable);
    SetRaycastTarget(mText.Get(), isEnable);
    // A disabled button hears no release, so a press under way would otherwise stay shrunk, keep its
    // enlarged touch zone catching taps, and hold its click until some later press.
    if (!isEnable)
        _CancelAnimations();
}

void MyGuiButton::SetImage(std::shared_ptr<engine::Sprite> sprite)
{
    if (auto* image = Image())
        image->SetSprite(std::move(sprite));
}

void MyGuiButton::SetIcon(std::shared_ptr<engine::Sprite> sprite)
{
    if (auto* icon = Icon())
        icon->SetSprite(std::move(sprite));
}

void MyGuiButton::SetText(std::string text)
{
    if (auto* label = Text())
        label->SetText(std::move(text));
}

void MyGuiButton::SetEffect(EEffectType effectType)
{
    // Setting the same look again does nothing, so a graphic assigned later gets the material only
    // once the look changes.
    if (effectType == mEffectType)
        return;
    _InitImage();
    _InitIcon();
    _InitText();
    EffectMaterials materials = MaterialsFor(effectType);
    SetMaterial(mImage.Get(), materials.Image);
    SetMaterial(mIcon.Get(), materials.Image);
    SetMaterial(mText.Get(), materials.Text);
    mEffectType = effectType;
}

void MyGuiButton::Normalize()
{
    SetEffect(EEffectType::None);
    SetOpacity(1);
}

void MyGuiButton::Darken() { SetEffect(mDarkType); }

void MyGuiButton::SetDark(bool isDark)
{
    // Switching off normalizes only a dark look, so SetDark(false) leaves a gray button gray.
    if (isDark)
        Darken();
    else if (IsDark())
        Normalize();
}

void MyGuiButton::SetDarkMode(bool isDarkImage, bool isDarkText)
{
    // Stored for the next Darken; a dark look already showing stays as it is.
    mDarkType = LookFor(isDarkImage, isDarkText, EEffectType::Dark, EEffectType::DarkImageOnly, EEffectType::DarkTextOnly);
}

void MyGuiButton::GrayOut() { SetEffect(mGrayType); }

void MyGuiButton::SetGray(bool isGray)
{
    if (isGray)
        GrayOut();
    else if (IsGray())
        Normalize();
}

void MyGuiButton::SetGrayMode(bool isGrayImage, bool isGrayText)
{
    mGrayType = LookFor(isGrayImage, isGrayText, EEffectType::Gray, EEffectType::GrayImageOnly, EEffectType::GrayTextOnly);
}

void MyGuiButton::SetOpacity(float alpha)
{
    SetAlpha(Image(), alpha);
    SetAlpha(Icon(), alpha);
    SetAlpha(Text(), alpha);
}

// ---- Pointer ---------------------------------------------------------------------------------------

void MyGuiButton::Update()
{
    // The data stored at pointer down stays until release or cancel, so the press event is raised
    // on each update in between.
    if (mOnEventPointerPress && mPointerEventDataPress)
        mOnEventPointerPress->Invoke(*mPointerEventDataPress);
}

void MyGuiButton::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::Handle<MyGuiButton> self(this);
    mPointerEventDataPress = eventData;
    // A new press discards a click still waiting for its animation, because the event is raised
    // only with a stored record.
    mPointerEventDataClick.reset();
    mIsWaitingDoubleClick = false;
    // Stays false until this press's return animation ends; _ProcessTap reads it to decide whether
    // a click has to wait.
    mIsPressAnimationScaleCompleted = false;
    if (mOnEventPointerDown)
        mOnEventPointerDown->Invoke(eventData);
    if (!self || mPressAnimationType != EAnimationType::Scale)
        return;
    // A return animation still running from the last press would undo this press's shrink when it ends.
    MyPrivateCoroutiner::Stop(_Key(DO_PRESS_SCALE_UP_ANIMATION));
    mPressRoutine = MyPrivateCoroutiner::Start(_Key(DO_PRESS_SCALE_DOWN_ANIMATION), _DoPressScaleDownAnimation(self));
}

void MyGuiButton::OnPointerUp(engine::PointerEventData& eventData)
{
    engine::Handle<MyGuiButton> self(this);
    mPointerEventDataPress.reset();
    if (mOnEventPointerUp)
        mOnEventPointerUp->Invoke(eventData);
    if (!self || mPressAnimationType != EAnimationType::Scale)
        return;
    // The release can come in mid-shrink. Both routines write the scale each frame, so the shrink
    // has to stop before the return starts.
    MyPrivateCoroutiner::Stop(_Key(DO_PRESS_SCALE_DOWN_ANIMATION));
    mPressRoutine = MyPrivateCoroutiner::Start(_Key(DO_PRESS_SCALE_UP_ANIMATION), _DoPressScaleUpAnimation(self));
}

void MyGuiButton::OnPointerClick(engine::PointerEventData& eventData)
{
    if (!_IsInteractable())
        return;
    mPointerEventDataClick = eventData;
    // Without a double-click event there is no timing to keep. With one, the first tap is still
    // processed as a click straight away, not held back to see whether a second follows.
    if (!mOnEventPointerDoubleClick) {
        _ProcessPointerClickEvent();
        return;
    }
    const double now = engine::Time::Seconds();
    if (mLastClickTime && now - *mLastClickTime <= DOUBLE_CLICK_INTERVAL) {
        // Clearing the time makes the next tap a first one again: three quick taps give a click, a
        // double click and a click.
        mLastClickTime.reset();
        _ProcessPointerDoubleClickEvent();
        return;
    }
    mLastClickTime = now;
    _ProcessPointerClickEvent();
}

void MyGuiButton::SelfClick()
{
    if (!_IsInteractable())
        return;
    engine::Handle<MyGuiButton> self(this);
    engine::PointerEventData record;
    // A click from code has no pointer behind it, so only the pressed object is filled in.
    record.PointerPress = GetGameObject();
    mPointerEventDataClick = record;
    // A tap reaches the toolkit button's own listeners through its own click handler; a click from code
    // goes to them here.
    Button()->OnSubmit();
    if (self)
        _ProcessPointerClickEvent();
}

void MyGuiButton::_RaiseWaitingClick(bool isDoubleClick)
{
    // Taken out before the call, so one stored click is raised at most once, and a record that a
    // listener stores during the call is not wiped afterwards. It is used up even when the chosen
    // event is null.
    std::optional<engine::PointerEventData> record = std::exchange(mPointerEventDataClick, std::nullopt);
    const std::unique_ptr<MyPointerEvent>& event = isDoubleClick ? mOnEventPointerDoubleClick : mOnEventPointerClick;
    if (event && record)
        event->Invoke(*record);
}

void MyGuiButton::_ProcessTap(bool isDoubleClick)
{
    engine::Handle<MyGuiButton> self(this);
    // With a click animation the event goes out before it or, if the trigger flag is set, at its
    // end. With only a press animation it goes out now, unless the flag is set and the return has
    // not finished; then _OnPressScaleUpComplete raises it. With neither it goes out now.
    if (mClickAnimationType == EAnimationType::Scale) {
        if (!mIsTriggerClickEventAfterAnimationComplete)
            _RaiseWaitingClick(isDoubleClick);
        if (!self)
            return;
        mClickRoutine = MyPrivateCoroutiner::Start(_Key(DO_CLICK_SCALE_ANIMATION), _DoClickScaleAnimation(self, isDoubleClick));
    } else if (mPressAnimationType == EAnimationType::None || !mIsTriggerClickEventAfterAnimationComplete || mIsPressAnimationScaleCompleted) {
        _RaiseWaitingClick(isDoubleClick);
    } else {
        // The record stays stored, and this remembers which of the two events the return animation
        // has to raise.
        mIsWaitingDoubleClick = isDoubleClick;
    }
    if (!self)
        return;
    // The sound belongs to the tap, so it is requested even while the click event waits for an
    // animation.
    _PlayClickSound();
    if (mPressAnimationExtraTouchZone)
        mPressAnimationExtraTouchZone->GetGameObject()->SetActive(false);
}

void MyGuiButton::_PlayClickSound()
{
    switch (mClickSoundType) {
    case ESoundType::None: return;
    case ESoundType::ResourcesPath:
        if (!mClickSoundResourcePath.empty())
            MySoundManager::Instance()->PlaySFX(mClickSoundResourcePath, mClickSoundDelayTime, mClickSoundLocalVolume);
        return;
    case ESoundType::AudioClip:
        if (mClickSoundAudioClip)
            MySoundManager::Instance()->PlaySFX(mClickSoundAudioClip, mClickSoundDelayTime, mClickSoundLocalVolume);
        return;
    }
}

void MyGuiButton::_OnPressScaleUpComplete()
{
    // Set before the early return below, so a click that comes after the return animation is not
    // left waiting for it.
    mIsPressAnimationScaleCompleted = true;
    // A click animation deals with the event itself, so the record is left for it.
    if (mClickAnimationType != EAnimationType::None || !mPointerEventDataClick)
        return;
    mPointerEventDataClick->PointerPress = GetGameObject();
    _RaiseWaitingClick(std::exchange(mIsWaitingDoubleClick, false));
}

void MyGuiButton::_OnClickScaleComplete(bool isDoubleClick)
{
    if (mIsTriggerClickEventAfterAnimationComplete)
        _RaiseWaitingClick(isDoubleClick);
    else
        mPointerEventDataClick.reset();
}

void MyGuiButton::_CancelAnimations()
{
    // A press that has finished shrinking holds its scale and zone with no routine running.
    const bool isHeldShrunk = mPressAnimationType == EAnimationType::Scale && mPointerEventDataPress;
    // Cleared only after isHeldShrunk has read it, and before the early return, so no press or
    // click is left to be raised later.
    mPointerEventDataPress.reset();
    mPointerEventDataClick.reset();
    // No return animation will follow, so a later click from code must not wait for one.
    mIsPressAnimationScaleCompleted = true;
    // With nothing to undo, the scale is left alone, since other code may have set it.
    if (!isHeldShrunk && !mPressRoutine.IsRunning() && !mClickRoutine.IsRunning())
        return;
    MyPrivateCoroutiner::Stop(_Key(DO_PRESS_SCALE_DOWN_ANIMATION));
    MyPrivateCoroutiner::Stop(_Key(DO_PRESS_SCALE_UP_ANIMATION));
    MyPrivateCoroutiner::Stop(_Key(DO_CLICK_SCALE_ANIMATION));
    GetTransform()->SetLocalScale(mOriginalScale);
    _ResetExtraTouchZone();
}

// ---- Extra touch zone ------------------------------------------------------------------------------

void MyGuiButton::_InitExtraTouchZone()
{
    if (mPressAnimationExtraTouchZone)
        return;
    auto* zone = engine::GameObject::CreateUI(EXTRA_TOUCH_ZONE_NAME, GetTransform());
    zone->AddComponent<MyGuiTouchZone>();
    auto* rect = zone->GetRectTransform();
    // The zone is a child with the button's unscaled size, so the counter-scale can keep it over
    // the area the button covers at rest.
    rect->SetSizeDelta(GetGameObject()->GetRectTransform()->GetRect().Size());
    rect->SetLocalPosition(glm::vec3(0.0f));
    rect->SetLocalScale(glm::vec3(1.0f));
    mPressAnimationExtraTouchZone = rect;
}

void MyGuiButton::_ShowExtraTouchZone()
{
    _InitExtraTouchZone();
    // The zone is built even when the option is off, but then it stays inactive.
    mPressAnimationExtraTouchZone->GetGameObject()->SetActive(mPressAnimationUseExtraTouchZone);
}

void MyGuiButton::_CounterScaleExtraTouchZone()
{
    if (!mPressAnimationExtraTouchZone)
        return;
    // A child is scaled along with its parent, so rest divided by current cancels the shrink: with
    // rest 1 and current 0.8 the zone gets 1.25, and 0.8 * 1.25 is 1 again. An axis at 0 gets 0,
    // which avoids dividing by zero.
    const glm::vec3 current = GetTransform()->LocalScale();
    glm::vec3 scale(0.0f);
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = current[axis] != 0 ? mOriginalScale[axis] / current[axis] : 0.0f;
    mPressAnimationExtraTouchZone->SetLocalScale(scale);
}

void MyGuiButton::_ResetExtraTouchZone()
{
    if (!mPressAnimationExtraTouchZone)
        return;
    mPressAnimationExtraTouchZone->SetLocalScale(glm::vec3(1.0f));
    mPressAnimationExtraTouchZone->GetGameObject()->SetActive(false);
}

bool MyGuiButton::_IsPressReturnComplete() const
{
    const glm::vec3 scale = GetTransform()->LocalScale();
    // Only x and y count. With rest 1 and a change of -0.1 the return climbs from 0.9 and is
    // complete at 1 or more; with a positive change it is complete at 1 or less. The first axis to
    // arrive decides. When neither axis changes this stays false, and the caller's deadline ends
    // the loop.
    for (int axis = 0; axis < 2; ++axis) {
        if (mPressAnimationScaleBy[axis] < 0 && scale[axis] >= mOriginalScale[axis])
            return true;
        if (mPressAnimationScaleBy[axis] > 0 && scale[axis] <= mOriginalScale[axis])
            return true;
    }
    return false;
}

// ---- Routines --------------------------------------------------------------------------------------

engine::Routine MyGuiButton::_DoPressScaleDownAnimation(engine::Handle<MyGuiButton> self)
{
    if (!self)
        co_return;
    self->_ShowExtraTouchZone();
    co_await engine::WaitSeconds { self->mPressAnimationDelayTime };
    // The button can be destroyed while the routine is suspended, so the handle is tested again
    // after each wait.
    if (!self)
        co_return;
    const float duration = self->mPressAnimationDownDuration;
    const double deadline = engine::Time::Seconds() + duration;
    while (self && engine::Time::Seconds() < deadline) {
        engine::Transform* transform = self->GetTransform();
        // Each frame adds its share of the change: -0.1 over 0.2 seconds is -0.01 for a frame of
        // 0.02 seconds. A duration of 0 never enters the loop, so it is never divided by.
        transform->SetLocalScale(transform->LocalScale() + self->mPressAnimationScaleBy * (engine::Time::DeltaTime() / duration));
        self->_CounterScaleExtraTouchZone();
        co_await engine::NextFrame {};
    }
    if (!self)
        co_return;
    // Frame steps rarely add up to the exact change, and a press may begin in the middle of a
    // return, so the final scale is set outright.
    self->GetTransform()->SetLocalScale(self->mOriginalScale + self->mPressAnimationScaleBy);
    self->_CounterScaleExtraTouchZone();
}

engine::Routine MyGuiButton::_DoPressScaleUpAnimation(engine::Handle<MyGuiButton> self)
{
    if (!self)
        co_return;
    self->_ShowExtraTouchZone();
    const float duration = self->mPressAnimationUpDuration;
    const double deadline = engine::Time::Seconds() + duration;
    while (self && engine::Time::Seconds() < deadline) {
        engine::Transform* transform = self->GetTransform();
        // The return starts wherever the shrink stopped. With rest 1, a change of -0.1 and a
        // duration of 0.2 seconds, a release at 0.95 is back at 1 after about 0.1 seconds, and the
        // check below ends the loop there instead of overshooting.
        transform->SetLocalScale(transform->LocalScale() - self->mPressAnimationScaleBy * (engine::Time::DeltaTime() / duration));
        if (self->_IsPressReturnComplete())
            break;
        self->_CounterScaleExtraTouchZone();
        co_await engine::NextFrame {};
    }
    if (!self)
        co_return;
    self->GetTransform()->SetLocalScale(self->mOriginalScale);
    self->_ResetExtraTouchZone();
    // Comes last, with scale and zone already at rest, because it may raise the waiting click and
    // a listener may destroy the button.
    self->_OnPressScaleUpComplete();
}

engine::Routine MyGuiButton::_DoClickScaleAnimation(engine::Handle<MyGuiButton> self, bool isDoubleClick)
{
    if (!self)
        co_return;
    co_await engine::WaitSeconds { self->mClickAnimationDelayTime };
    if (!self)
        co_return;
    // A press animation may have left the scale part way, and both halves below are measured from
    // rest.
    self->GetTransform()->SetLocalScale(self->mOriginalScale);
    // Down by the scale change, then back up by it.
    for (int half = 0; half < 2 && self; ++half) {
        const float duration = half == 0 ? self->mClickAnimationDownDuration : self->mClickAnimationUpDuration;
        // With rest 1 and a change of -0.1, the first half goes from 1 to about 0.9 and the
        // negated change brings it back.
        const glm::vec3 change = half == 0 ? self->mClickAnimationScaleBy : -self->mClickAnimationScaleBy;
        const double deadline = engine::Time::Seconds() + duration;
        while (self && engine::Time::Seconds() < deadline) {
            engine::Transform* transform = self->GetTransform();
            transform->SetLocalScale(transform->LocalScale() + change * (engine::Time::DeltaTime() / duration));
            co_await engine::NextFrame {};
        }
    }
    if (!self)
        co_return;
    // Removes what uneven frames left over before the waiting click, if there is one, goes out.
    self->GetTransform()->SetLocalScale(self->mOriginalScale);
    self->_OnClickScaleComplete(isDoubleClick);
}

} // namespace MyClasses::UI
