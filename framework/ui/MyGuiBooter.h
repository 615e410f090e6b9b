#pragma once
#include "engine/Behaviour.h"
#include "engine/PersistentEvent.h"
#include "engine/Routine.h"
#include "framework/ui/MyGuiIds.h"

#include <cstdint>

namespace MyClasses::UI {

// Placed in the first engine scene: once per run, shows the default engine scene and screen, at once,
// after a delay, or when start-up code calls the action handed to it.
class MyGuiBooter : public engine::Behaviour {
public:
    enum class EBootMode : int32_t { Instant = 0, FixedTimeDelay = 1, WaitForInitializing = 2 };

    static bool IsBooted() { return mIsBooted; }

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Runs once per run, however often the handed-out action is called.
    void _ShowDefaultScene();
    engine::Routine _ShowDefaultSceneWithDelay();

    EEngineSceneID mDefaultEngineSceneID { EEngineSceneID::MainEngineScene };
    ESceneID mDefaultSceneID { ESceneID::MainMenuScene };
    EBootMode mBootMode { EBootMode::Instant };
    float mDelayTimeOnEditor { 0 };
    float mDelayTimeOnDevice { 0 };
    // Handlers get the show action (a std::function<void()>), in WaitForInitializing.
    engine::PersistentEvent mOnPreLoadSync;
    // Raised before showing, in Instant and FixedTimeDelay.
    engine::PersistentEvent mOnPreLoad;
    // Raised right after the first engine scene and screen have been asked for.
    engine::PersistentEvent mOnPostLoad;

    static bool mIsBooted;
};

} // namespace MyClasses::UI
