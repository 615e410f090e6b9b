#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace MyClasses {

// What MyCoroutiner and MyPrivateCoroutiner share: delayed actions and routines, optionally under a
// key, on one persistent host object per class (named Self::HOST_NAME). Main thread only.
template<class Self>
class MyRoutineHost {
public:
    using Action = std::function<void()>;

    // Runs every routine of the class.
    class CoroutineInstance : public engine::Behaviour { };

    static void ExcuteAfterEndOfFrame(Action action);
    // A delay of 0 or less runs the action inside the call.
    static void ExcuteAfterDelayTime(float delayTime, Action action);
    // A later start under the same key replaces a pending one; a delay of 0 or less runs the action
    // at once and leaves whatever is pending under the key alone.
    static void ExcuteAfterDelayTime(const std::string& key, float delayTime, Action action);
    // Started in frame F, the action runs in frame F + delayFrame, after that frame's updates.
    static void ExcuteAfterDelayFrame(int delayFrame, Action action);
    static void ExcuteAfterDelayFrame(const std::string& key, int delayFrame, Action action);

    // The routine's first step runs inside the call.
    static engine::RoutineRef Start(engine::Routine routine);
    static engine::RoutineRef Start(const std::string& key, engine::Routine routine);
    static void Stop(const std::string& key);

protected:
    static void StopAll();

private:
    static void _Initialize();
    static engine::Routine _DelayActionUntilEndOfFrame(Action action);
    static engine::Routine _DelayActionByTime(float delayTime, Action action);
    static engine::Routine _DelayActionByFrame(int delayFrame, Action action);
    static void _ForgetFinished();

    static engine::Handle<engine::GameObject> mCoroutineObject;
    static engine::Handle<CoroutineInstance> mCoroutineInstance;
    static std::unordered_map<std::string, engine::RoutineRef> mDictionaryRoutine;
    // Finished entries are dropped whenever the registry reaches this size, so callers that use a new
    // key for every start do not make it grow without bound.
    static size_t mForgetAt;
};

} // namespace MyClasses
