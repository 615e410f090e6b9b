#pragma once
#include "platform/AnalyticsClient.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Analytics for tests: answers the dependency check as scripted and records every call in order.
class ScriptedAnalyticsClient : public AnalyticsClient {
public:
    // Inline answers inside the call; OtherThread from a background job; Held keeps the answer until Release.
    enum class Answer { Inline = 0, OtherThread = 1, Held = 2 };

    explicit ScriptedAnalyticsClient(DependencyStatus status = DependencyStatus::Available, Answer answer = Answer::Inline)
        : _status(status), _answer(answer) { }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // Answers a held check now, on the calling thread.
    void Release();

    // "CheckAndFixDependencies", "SetCollectionEnabled true", "LogEvent <name>", "SetUserProperty <name>=<value>".
    std::vector<std::string> Calls() const;
    std::vector<std::string> Events() const;
    std::vector<std::pair<std::string, std::string>> Properties() const;
    bool CollectionEnabled() const;

private:
    void _Record(std::string call);

    DependencyStatus _status;
    Answer _answer;
    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    std::vector<std::string> _events;
    std::vector<std::pair<std::string, std::string>> _properties;
    bool _collectionEnabled { false };
    std::function<void(DependencyStatus)> _held;
};

} // namespace platform
