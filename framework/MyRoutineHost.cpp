/*
 * Runs coroutines on a component of a persistent host object and remembers the keyed ones, so that
 * a later call can replace or stop them. The delayed calls wrap their action in a small coroutine
 * and hand it to Start; a time or frame delay that is not positive runs the action directly.
 * _Initialize comes before each use of the component and rebuilds what has been lost. All state is
 * static and separate for each Self.
 */
#include "framework/MyRoutineHost.h"

#include "engine/SceneManager.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyExtension.h"
#include "framework/MyPrivateCoroutiner.h"
#include "framework/MyUtilities.h"

#include <algorithm>

namespace MyClasses {

namespace {
constexpr size_t MIN_FORGET_AT = 32;

// Calling an empty std::function throws, so an empty action is skipped and its delay simply ends
// without effect.
void Run(const std::function<void()>& action)
{
    if (action)
        action();
}
} // namespace

template<class Self>
engine::Handle<engine::GameObject> MyRoutineHost<Self>::mCoroutineObject;
template<class Self>
engine::Handle<typename MyRoutineHost<Self>::CoroutineInstance> MyRoutineHost<Self>::mCoroutineInstance;
template<class Self>
std::unordered_map<std::string, engine::RoutineRef> MyRoutineHost<Self>::mDictionaryRoutine;
template<class Self>
size_t MyRoutineHost<Self>::mForgetAt = MIN_FORGET_AT;

template<class Self>
void MyRoutineHost<Self>::_Initialize()
{
    if (!mCoroutineObject) {
        engine::GameObject* host = MyUtilities::FindObjectInRoot(Self::HOST_NAME);
        if (!host)
            host = engine::GameObject::Create(Self::HOST_NAME);
        engine::SceneManager::DontDestroyOnLoad(host);
        mCoroutineObject = host;
        // These entries refer to routines of the former host, so the keys start afresh together
        // with the new one.
        mDictionaryRoutine.clear();
        mForgetAt = MIN_FORGET_AT;
    }
    // Tested apart from the host: a live host whose component is gone only gets a new component.
    if (!mCoroutineInstance)
        mCoroutineInstance = MyExtension::GetOrAddComponent<CoroutineInstance>(mCoroutineObject.Get());
}

// The action is taken by value because the coroutine outlives the call that made it; a reference
// could dangle after the first wait.
template<class Self>
engine::Routine MyRoutineHost<Self>::_DelayActionUntilEndOfFrame(Action action)
{
    co_await engine::EndOfFrame {};
    Run(action);
}

template<class Self>
engine::Routine MyRoutineHost<Self>::_DelayActionByTime(float delayTime, Action action)
{
    co_await engine::WaitSeconds { delayTime };
    Run(action);
}

// A delayFrame of 2 waits twice and runs the action after the second wait.
template<class Self>
engine::Routine MyRoutineHost<Self>::_DelayActionByFrame(int delayFrame, Action action)
{
    for (int i = 0; i < delayFrame; ++i)
        co_await engine::NextFrame {};
    Run(action);
}

template<class Self>
void MyRoutineHost<Self>::ExcuteAfterEndOfFrame(Action action)
{
    _Initialize();
    Start(_DelayActionUntilEndOfFrame(std::move(action)));
}

template<class Self>
void MyRoutineHost<Self>::ExcuteAfterDelayTime(float delayTime, Action action)
{
    _Initialize();
    if (delayTime > 0)
        Start(_DelayActionByTime(delayTime, std::move(action)));
    else
        Run(action);
}

template<class Self>
void MyRoutineHost<Self>::ExcuteAfterDelayTime(const std::string& key, float delayTime, Action action)
{
    if (delayTime > 0)
        Start(key, _DelayActionByTime(delayTime, std::move(action)));
    else
        Run(action);
}

template<class Self>
void MyRoutineHost<Self>::ExcuteAfterDelayFrame(int delayFrame, Action action)
{
    _Initialize();
    if (delayFrame > 0)
        Start(_DelayActionByFrame(delayFrame, std::move(action)));
    else
        Run(action);
}

template<class Self>
void MyRoutineHost<Self>::ExcuteAfterDelayFrame(const std::string& key, int delayFrame, Action action)
{
    if (delayFrame > 0)
        Start(key, _DelayActionByFrame(delayFrame, std::move(action)));
    else
        Run(action);
}

template<class Self>
engine::RoutineRef MyRoutineHost<Self>::Start(engine::Routine routine)
{
    _Initialize();
    return mCoroutineInstance->Routines().Start(std::move(routine));
}

template<class Self>
engine::RoutineRef MyRoutineHost<Self>::Start(const std::string& key, engine::Routine routine)
{
    Stop(key);
    engine::RoutineRef started = mCoroutineInstance->Routines().Start(std::move(routine));
    // The first step may itself have started something under the key; that later start wins.
    if (mDictionaryRoutine.contains(key)) {
        mCoroutineInstance->Routines().Stop(started);
        // The caller gets the routine now registered, not the one it passed in.
        return mDictionaryRoutine[key];
    }
    _ForgetFinished();
    mDictionaryRoutine.emplace(key, started);
    return started;
}

template<class Self>
void MyRoutineHost<Self>::Stop(const std::string& key)
{
    _Initialize();
    auto found = mDictionaryRoutine.find(key);
    if (found == mDictionaryRoutine.end())
        return;
    // Taken out first: freeing the routine destroys what it captured, which may start under the key again.
    engine::RoutineRef routine = found->second;
    mDictionaryRoutine.erase(found);
    mCoroutineInstance->Routines().Stop(routine);
}

// Leaves the keys in the registry; a later Start or Stop under a key takes its entry out.
template<class Self>
void MyRoutineHost<Self>::StopAll()
{
    _Initialize();
    mCoroutineInstance->Routines().StopAll();
}

template<class Self>
void MyRoutineHost<Self>::_ForgetFinished()
{
    if (mDictionaryRoutine.size() < mForgetAt)
        return;
    std::erase_if(mDictionaryRoutine, [](const auto& entry) { return !entry.second.IsRunning(); });
    // With 10 routines still running the next sweep waits for 32 entries, with 40 for 80, so live
    // routines are not rescanned at every start.
    mForgetAt = std::max(MIN_FORGET_AT, mDictionaryRoutine.size() * 2);
}

// The member definitions are visible only here, so another Self needs its own line to link.
template class MyRoutineHost<MyCoroutiner>;
template class MyRoutineHost<MyPrivateCoroutiner>;

} // namespace MyClasses
