#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Where a scripted stand-in answers: inside the call that asks (or the test's command), or on a
// thread of its own, as a phone's services do. A worker answer is waited for, so tests stay in step.
enum class AnswerThread { Caller = 0, Worker = 1 };

// What the scripted stand-ins share: the answer thread and the record of every call, in order.
// Safe to use from the answering threads.
class ScriptedAnswers {
public:
    void SetThread(AnswerThread thread);
    void Answer(const std::function<void()>& work);

    void Record(std::string call);
    std::vector<std::string> Calls() const;
    void ClearCalls();
    // The thread the last answer ran on.
    std::thread::id LastAnswerThread() const;

private:
    mutable std::mutex _mutex;
    AnswerThread _thread { AnswerThread::Caller };
    std::vector<std::string> _calls;
    std::thread::id _lastAnswer;
};

} // namespace platform
