/*
 * Shows the first engine scene and screen once per run. Start picks a path by boot mode: show at
 * once, show after the device delay, or hand the handlers an action that shows when called. Each
 * path ends in _ShowDefaultScene, where the static booted flag turns repeats away.
 */
#include "framework/ui/MyGuiBooter.h"

#include "engine/App.h"
#include "engine/FieldVisitor.h"
#include "framework/ui/MyGuiManager.h"

#include <functional>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiBooter, "MyClasses::UI::MyGuiBooter");

bool MyGuiBooter::mIsBooted = false;

void MyGuiBooter::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "mDefaultEngineSceneID", mDefaultEngineSceneID);
    engine::Field(v, "mDefaultSceneID", mDefaultSceneID);
    engine::Field(v, "mBootMode", mBootMode);
    engine::Field(v, "mDelayTimeOnEditor", mDelayTimeOnEditor);
    engine::Field(v, "mDelayTimeOnDevice", mDelayTimeOnDevice);
    engine::Field(v, "mOnPreLoadSync", mOnPreLoadSync);
    engine::Field(v, "mOnPreLoad", mOnPreLoad);
    engine::Field(v, "mOnPostLoad", mOnPostLoad);
}

void MyGuiBooter::Awake()
{
    // A run is one engine session: the next one boots again.
    static const bool registered = [] {
        // The static initializer runs once per process, so several booters still add a single
        // hook.
        engine::App::AddShutdownHook([] { mIsBooted = false; });
        return true;
    }();
    (void)registered;
}

void MyGuiBooter::Start()
{
    if (mIsBooted)
        return;
    switch (mBootMode) {
    case EBootMode::WaitForInitializing:
        // With no handler there is nobody to call the action, so the scene is shown straight away.
        if (mOnPreLoadSync.Empty()) {
            _ShowDefaultScene();
            return;
        }
        // The action holds a handle, so calling it after this booter is destroyed does nothing.
        mOnPreLoadSync.Invoke(std::function<void()>([self = engine::Handle<MyGuiBooter>(this)] {
            if (self)
                self->_ShowDefaultScene();
        }));
        return;
    case EBootMode::FixedTimeDelay:
        mOnPreLoad.Invoke();
        if (mDelayTimeOnDevice > 0)
            Routines().Start(_ShowDefaultSceneWithDelay());
        else
            _ShowDefaultScene();
        return;
    case EBootMode::Instant:
        mOnPreLoad.Invoke();
        _ShowDefaultScene();
        return;
    }
}

engine::Routine MyGuiBooter::_ShowDefaultSceneWithDelay()
{
    co_await engine::WaitSeconds { mDelayTimeOnDevice };
    _ShowDefaultScene();
}

void MyGuiBooter::_ShowDefaultScene()
{
    if (mIsBooted)
        return;
    MyGuiManager::Instance()->ShowEngineScene(mDefaultEngineSceneID, mDefaultSceneID);
    // Set before mOnPostLoad is raised, so a handler that calls the show action again finds the
    // boot done.
    mIsBooted = true;
    mOnPostLoad.Invoke();
}

} // namespace MyClasses::UI
