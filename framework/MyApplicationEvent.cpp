/*
 * Passes the application's focus and pause changes on to plain callbacks. Both Add methods go
 * through _Initialize, which finds or makes the carrier object and its component, and then join
 * that component's events. Awake links those events to the engine's listeners.
 */
#include "framework/MyApplicationEvent.h"

#include "engine/App.h"
#include "engine/SceneManager.h"
#include "framework/MyUtilities.h"

namespace MyClasses {

void MyApplicationEvent::ApplicationInstance::Awake()
{
    // The listeners capture this, so their subscriptions are held as members and go when the
    // component does.
    _focusListener = engine::App::AddFocusListener([this](bool hasFocus) { OnFocus.Invoke(hasFocus); });
    _pauseListener = engine::App::AddPauseListener([this](bool isPause) { OnPause.Invoke(isPause); });
}

MyApplicationEvent::ApplicationInstance& MyApplicationEvent::_Initialize()
{
    if (!mApplicationObject) {
        engine::GameObject* carrier = MyUtilities::FindObjectInRoot("MyApplicationEvent");
        if (!carrier)
            carrier = engine::GameObject::Create("MyApplicationEvent");
        engine::SceneManager::DontDestroyOnLoad(carrier);
        mApplicationObject = carrier;
        // The old component belonged to the former carrier, so it is looked up again on this one.
        mApplicationEventInstance = nullptr;
    }
    if (!mApplicationEventInstance) {
        // Reusing a component already on the carrier avoids a second set of engine listeners.
        auto* instance = mApplicationObject->GetComponent<ApplicationInstance>();
        mApplicationEventInstance = instance ? instance : mApplicationObject->AddComponent<ApplicationInstance>();
    }
    return *mApplicationEventInstance;
}

engine::Subscription MyApplicationEvent::AddApplicationFocus(Callback evt) { return _Initialize().OnFocus.AddListener(std::move(evt)); }

engine::Subscription MyApplicationEvent::AddApplicationPause(Callback evt) { return _Initialize().OnPause.AddListener(std::move(evt)); }

} // namespace MyClasses
