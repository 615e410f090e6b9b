/*
 * Runs answers on the calling thread or on a fresh one, and logs calls under one mutex.
 */
#include "platform/ScriptedAnswers.h"

namespace platform {

void ScriptedAnswers::SetThread(AnswerThread thread)
{
    std::lock_guard lock(_mutex);
    _thread = thread;
}

void ScriptedAnswers::Answer(const std::function<void()>& work)
{
    AnswerThread thread;
    {
        std::lock_guard lock(_mutex);
        thread = _thread;
    }
    // The lock covers only the thread id, so work itself may call Record or LastAnswerThread
    // without deadlocking.
    auto run = [&] {
        {
            std::lock_guard lock(_mutex);
            _lastAnswer = std::this_thread::get_id();
        }
        work();
    };
    if (thread == AnswerThread::Caller)
        return run();
    std::thread worker(run);
    // Joining keeps the locals captured by reference alive, and lets callers of Answer capture
    // theirs the same way.
    worker.join();
}

void ScriptedAnswers::Record(std::string call)
{
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

std::vector<std::string> ScriptedAnswers::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls;
}

void ScriptedAnswers::ClearCalls()
{
    std::lock_guard lock(_mutex);
    _calls.clear();
}

std::thread::id ScriptedAnswers::LastAnswerThread() const
{
    std::lock_guard lock(_mutex);
    return _lastAnswer;
}

} // namespace platform
