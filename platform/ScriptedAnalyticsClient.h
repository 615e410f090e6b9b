#pragma once
#include "platform/AnalyticsClient.h"
#include "platform/ScriptedAnswers.h"

#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// Analytics for tests, in memory: the dependency check is answered as scripted, on the chosen thread
// or held back until Release; every call is recorded in order.
class ScriptedAnalyticsClient : public AnalyticsClient {
public:
    explicit ScriptedAnalyticsClient(DependencyStatus status = DependencyStatus::Available) : _status(status) { }

    void SetAnswerThread(AnswerThread thread) { _answers.SetThread(thread); }
    // A held check is answered only by Release.
    void SetHoldAnswer(bool hold) { _hold = hold; }
    void Release();

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // "CheckAndFixDependencies", "SetCollectionEnabled true", "LogEvent <name>", "SetUserProperty <name>=<value>".
    std::vector<std::string> Calls() const { return _answers.Calls(); }
    std::thread::id LastAnswerThread() const { return _answers.LastAnswerThread(); }
    std::vector<std::string> Events() const;
    std::vector<std::pair<std::string, std::string>> Properties() const;
    bool CollectionEnabled() const;

private:
    DependencyStatus _status;
    bool _hold { false };
    ScriptedAnswers _answers;
    mutable std::mutex _mutex;
    std::vector<std::string> _events;
    std::vector<std::pair<std::string, std::string>> _properties;
    bool _collectionEnabled { false };
    std::function<void(DependencyStatus)> _held;
};

} // namespace platform
