/*
 * Flips a switch between two looks, either at once or after sliding its knob from one marker to
 * the other. Clicks and SetToggle both end in _SetToggle, the one place that stores the value,
 * changes pictures, decorations and captions, puts the knob on its marker and raises
 * OnValueChange. mIsToggling is shared by the click handler and the slides: it blocks clicks
 * during a slide, and clearing it makes any other running slide finish at its next step. Effects
 * and hit-testing act on the images alone and leave the value untouched.
 */
#include "framework/ui/MyGuiToggleButton.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "framework/MyResourceManager.h"

#include <utility>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiToggleButton, "MyClasses::UI::MyGuiToggleButton");

namespace {

// A missing sprite keeps the current picture, so a sprite given for one state only stays on after
// switching to the other.
void SetSpriteIfSet(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite)
{
    if (image && sprite)
        image->SetSprite(sprite);
}

void SetShown(engine::GameObject* go, bool shown)
{
    if (go)
        go->SetActive(shown);
}

void SetShown(engine::Text* text, bool shown)
{
    if (text)
        text->GetGameObject()->SetActive(shown);
}

// Tests each axis in its direction of travel, and one axis reaching the target is enough. An axis
// without movement is ignored, as its d is 0. With d.x 5 and to.x 40, a knob at 38 has not arrived
// and one at 43 has.
bool HasArrived(const glm::vec3& d, const glm::vec3& knob, const glm::vec3& to)
{
    return (d.x > 0 && knob.x >= to.x) || (d.x < 0 && knob.x <= to.x) || (d.y > 0 && knob.y >= to.y) || (d.y < 0 && knob.y <= to.y);
}

} // namespace

// mIsToggle and mEffectType are not visited, so they keep their defaults, off and None, until a
// call changes them.
void MyGuiToggleButton::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "mButton", mButton);
    engine::Field(v, "mBackground", mBackground);
    engine::Field(v, "mToggle", mToggle);
    engine::Field(v, "mDecorTurnOn", mDecorTurnOn);
    engine::Field(v, "mTitleTurnOn", mTitleTurnOn);
    engine::Field(v, "mDecorTurnOff", mDecorTurnOff);
    engine::Field(v, "mTitleTurnOff", mTitleTurnOff);
    engine::Field(v, "mIsShowTitle", mIsShowTitle);
    engine::Field(v, "mSlideTime", mSlideTime);
    engine::Field(v, "mTurnOnPosition", mTurnOnPosition);
    engine::Field(v, "mTurnOnSpriteBackground", mTurnOnSpriteBackground);
    engine::Field(v, "mTurnOnSpriteToggle", mTurnOnSpriteToggle);
    engine::Field(v, "mTurnOffPosition", mTurnOffPosition);
    engine::Field(v, "mTurnOffSpriteBackground", mTurnOffSpriteBackground);
    engine::Field(v, "mTurnOffSpriteToggle", mTurnOffSpriteToggle);
    engine::Field(v, "mIsEnableSoundClick", mIsEnableSoundClick);
    engine::Field(v, "mSFXClick", mSFXClick);
    // Covers the data-bound calls only; listeners added in code are not part of the visited
    // fields.
    engine::Field(v, "OnValueChange", OnValueChange.PersistentCalls());
}

void MyGuiToggleButton::SetParts(engine::Button* button, engine::Image* background, engine::Image* toggle,
    engine::Transform* turnOnPosition, engine::Transform* turnOffPosition)
{
    // The click listener hangs on the old button, so it must come off before the handle is
    // replaced and go onto the new button afterwards.
    bool listening = IsActiveAndEnabled();
    if (listening)
        OnDisable();
    mButton = button;
    mBackground = background;
    mToggle = toggle;
    mTurnOnPosition = turnOnPosition;
    mTurnOffPosition = turnOffPosition;
    if (listening)
        OnEnable();
}

// Only stores the look; it becomes visible the next time _SetToggle applies the on state.
void MyGuiToggleButton::SetTurnOnLook(engine::GameObject* decor, engine::Text* title,
    std::shared_ptr<engine::Sprite> background, std::shared_ptr<engine::Sprite> toggle)
{
    mDecorTurnOn = decor;
    mTitleTurnOn = title;
    mTurnOnSpriteBackground = std::move(background);
    mTurnOnSpriteToggle = std::move(toggle);
}

void MyGuiToggleButton::SetTurnOffLook(engine::GameObject* decor, engine::Text* title,
    std::shared_ptr<engine::Sprite> background, std::shared_ptr<engine::Sprite> toggle)
{
    mDecorTurnOff = decor;
    mTitleTurnOff = title;
    mTurnOffSpriteBackground = std::move(background);
    mTurnOffSpriteToggle = std::move(toggle);
}

bool MyGuiToggleButton::IsEnable() const
{
    return mBackground && mBackground->Enabled();
}

void MyGuiToggleButton::OnEnable()
{
    if (mButton)
        mClickListener = mButton->OnClick.AddListener([this] { _OnClick(); });
}

void MyGuiToggleButton::OnDisable()
{
    // Drops the listeners other code added too: the button belongs to the switch.
    if (mButton)
        mButton->OnClick.RemoveAllListeners();
}

void MyGuiToggleButton::SetToggle(bool isToggle, bool isShowAnim)
{
    if (isShowAnim)
        Routines().Start(_DoToggling(isToggle));
    else
        _SetToggle(isToggle);
}

void MyGuiToggleButton::_OnClick()
{
    // mIsToggle keeps the old value until a slide ends, so a click accepted now would only ask for
    // the same target again.
    if (mIsToggling)
        return;
    Routines().Start(_DoToggling(!mIsToggle));
}

engine::Routine MyGuiToggleButton::_DoToggling(bool isToggle)
{
    // With no knob or marker there is nothing to slide, but the value still changes and the event
    // is still raised.
    if (!mToggle || !mTurnOnPosition || !mTurnOffPosition) {
        _SetToggle(isToggle);
        co_return;
    }
    // Marker positions are read once, in world space; a marker that moves during the slide is not
    // followed.
    glm::vec3 on = mTurnOnPosition->Position();
    glm::vec3 off = mTurnOffPosition->Position();
    glm::vec3 from = isToggle ? off : on;
    glm::vec3 to = isToggle ? on : off;
    mIsToggling = true;
    // Markers at one place (or no slide time) give no direction to arrive from: apply at once rather
    // than keep the switch locked against clicks for good.
    if (from == to || mSlideTime <= 0) {
        _SetToggle(isToggle);
        co_return;
    }
    // The speed comes from the distance between the markers, while the knob starts from wherever
    // it stands. Markers 40 apart and a slide time of 0.1 give 400 per second; with 0.03 s frames
    // the knob covers 12 per step and passes the target on the fourth, at 48, where _SetToggle
    // puts it back on the marker.
    glm::vec3 velocity = (to - from) / mSlideTime;
    while (true) {
        // The flag is cleared when another call has applied its value meanwhile. This slide then
        // stops moving the knob but still applies its own value, so the later one to finish
        // decides the state.
        if (!mIsToggling || !mToggle) {
            _SetToggle(isToggle);
            co_return;
        }
        glm::vec3 d = velocity * engine::Time::DeltaTime();
        engine::Transform* knob = mToggle->GetTransform();
        knob->SetPosition(knob->Position() + d);
        if (HasArrived(d, knob->Position(), to)) {
            _SetToggle(isToggle);
            co_return;
        }
        co_await engine::NextFrame {};
    }
}

// Hiding comes last, so an object used for both states ends up hidden. The caption of the state
// left behind is hidden whatever mIsShowTitle says.
void MyGuiToggleButton::_ShowState(engine::GameObject* decorShown, engine::Text* titleShown, engine::GameObject* decorHidden, engine::Text* titleHidden)
{
    SetShown(decorShown, true);
    SetShown(titleShown, mIsShowTitle);
    SetShown(decorHidden, false);
    SetShown(titleHidden, false);
}

void MyGuiToggleButton::_SetToggle(bool isToggle)
{
    // Flag and value are set before the event at the end, so a listener reads the new value from
    // IsToggle.
    mIsToggling = false;
    mIsToggle = isToggle;
    engine::Transform* marker = nullptr;
    if (isToggle) {
        SetSpriteIfSet(mBackground.Get(), mTurnOnSpriteBackground);
        SetSpriteIfSet(mToggle.Get(), mTurnOnSpriteToggle);
        _ShowState(mDecorTurnOn.Get(), mTitleTurnOn.Get(), mDecorTurnOff.Get(), mTitleTurnOff.Get());
        marker = mTurnOnPosition.Get();
    } else {
        SetSpriteIfSet(mBackground.Get(), mTurnOffSpriteBackground);
        SetSpriteIfSet(mToggle.Get(), mTurnOffSpriteToggle);
        _ShowState(mDecorTurnOff.Get(), mTitleTurnOff.Get(), mDecorTurnOn.Get(), mTitleTurnOn.Get());
        marker = mTurnOffPosition.Get();
    }
    // Copies the local position, so the knob lands on the marker when both sit in the same parent
    // space.
    if (mToggle && marker)
        mToggle->GetTransform()->SetLocalPosition(marker->LocalPosition());
    OnValueChange.Invoke(mIsToggle);
}

void MyGuiToggleButton::SetActive(bool isActive)
{
    GetGameObject()->SetActive(isActive);
}

void MyGuiToggleButton::SetEnable(bool isEnable)
{
    if (mBackground)
        mBackground->SetRaycastTarget(isEnable);
    if (mToggle)
        mToggle->SetRaycastTarget(isEnable);
}

void MyGuiToggleButton::SetEffect(EEffectType effectType)
{
    // Stays null for None, and that null is handed to both images.
    std::shared_ptr<engine::Material> material;
    if (effectType == EEffectType::Gray)
        material = MyResourceManager::GetMaterialGrayscale();
    else if (effectType == EEffectType::Dark)
        material = MyResourceManager::GetMaterialDarkening();
    if (mBackground)
        mBackground->SetMaterial(material);
    if (mToggle)
        mToggle->SetMaterial(material);
    mEffectType = effectType;
}

// One effect holds at a time: SetDark(true) on a gray switch replaces the gray, and a later
// SetGray(false) then changes nothing.
void MyGuiToggleButton::SetDark(bool isDark)
{
    if (isDark)
        SetEffect(EEffectType::Dark);
    else if (mEffectType == EEffectType::Dark)
        SetEffect(EEffectType::None);
}

void MyGuiToggleButton::SetGray(bool isGray)
{
    if (isGray)
        SetEffect(EEffectType::Gray);
    else if (mEffectType == EEffectType::Gray)
        SetEffect(EEffectType::None);
}

} // namespace MyClasses::UI
