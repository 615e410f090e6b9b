#pragma once
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "platform/ScriptedAnalyticsClient.h"
#include "platform/ScriptedRemoteConfigClient.h"
#include "services/CloudManager.h"
#include "support/EngineTest.h"

#include <map>
#include <string>

// CloudManager with scripted clients on a phone-shaped screen. The fixture keeps views of the clients
// it put in, which live until they are replaced or the engine shuts down.
class CloudTest : public EngineTest {
protected:
    using Remote = platform::ScriptedRemoteConfigClient;

    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
    }

    void Install(Remote::Script script = Offline(),
        platform::DependencyStatus status = platform::DependencyStatus::Available,
        platform::AnswerThread thread = platform::AnswerThread::Caller, bool holdAnswer = false)
    {
        auto analytics = std::make_unique<platform::ScriptedAnalyticsClient>(status);
        analytics->SetAnswerThread(thread);
        analytics->SetHoldAnswer(holdAnswer);
        auto remote = std::make_unique<Remote>(std::move(script));
        Analytics = analytics.get();
        RemoteConfig = remote.get();
        platform::AnalyticsClient::SetCurrent(std::move(analytics));
        platform::RemoteConfigClient::SetCurrent(std::move(remote));
    }

    // The start-up order: defaults, then analytics, whose answers are let through to the main thread.
    void Start(Remote::Script script = Offline())
    {
        Install(std::move(script));
        Tandeo::CloudManager::LoadDefaultConfig();
        Tandeo::CloudManager::Init();
        Settle();
    }

    // Lets every answer on its way arrive.
    void Settle()
    {
        for (int i = 0; i < 4; ++i) {
            engine::BackgroundJobs::WaitAll();
            Step();
        }
    }

    // A start without network: the fetch fails.
    static Remote::Script Offline()
    {
        Remote::Script script;
        script.FetchOutcome = Remote::Outcome::Fail;
        return script;
    }

    // A server holding both records, each member given; `android` and `common` replace members.
    static Remote::Script Server(std::string android, std::string common)
    {
        Remote::Script script;
        script.Server = { { "android", std::move(android) }, { "common", std::move(common) } };
        return script;
    }

    platform::ScriptedAnalyticsClient* Analytics { nullptr };
    Remote* RemoteConfig { nullptr };
};
