/*
 * Checks the desktop analytics and remote config clients through the files they share in the
 * services folder. Tests write behaviour, server or activated files first, then create a client,
 * let its work settle and compare what it reports or wrote. The work runs partly on background
 * jobs, so Settle has to come between a request and the check of its answer.
 */
#include "engine/MainThread.h"
#include "platform/DesktopAnalyticsClient.h"
#include "platform/DesktopRemoteConfigClient.h"
#include "platform/ServiceBehaviour.h"
#include "support/EngineTest.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using platform::DependencyStatus;
using platform::DesktopAnalyticsClient;
using platform::DesktopRemoteConfigClient;
using platform::FetchFailureReason;
using platform::FetchStatus;

class DesktopServicesTest : public EngineTest {
protected:
    std::filesystem::path Folder() const { return platform::ServiceBehaviour::Folder(); }

    // Creates the folder when needed and replaces the whole file, so each case starts from exactly
    // the text given.
    void Write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / name, std::ios::binary) << text;
    }

    // The order matters: the jobs must finish first so that whatever they post to the main thread
    // is already queued when the frame runs.
    void Settle()
    {
        engine::BackgroundJobs::WaitAll();
        Step();
    }

    std::vector<nlohmann::json> AnalyticsLines() const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream in(Folder() / DesktopAnalyticsClient::FILE_NAME);
        // Parsing is told not to throw, so a broken line turns into a discarded value and still
        // counts in the number of lines.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        return lines;
    }

    // Fetches and, on success, activates; true once the fetch's answer reached the main thread.
    bool FetchAndActivate(DesktopRemoteConfigClient& client)
    {
        bool answered = false;
        client.Fetch(0, [&] { answered = true; });
        Settle();
        // Activating is skipped after a failed or pending fetch. The return value says that the
        // fetch answered, not that it succeeded; callers read the status for that.
        if (client.LastFetchStatus() == FetchStatus::Success) {
            client.Activate([] { });
            Settle();
        }
        return answered;
    }
};

TEST_F(DesktopServicesTest, AnalyticsWritesOneJsonLinePerCallWhileCollecting)
{
    DesktopAnalyticsClient client;
    std::optional<DependencyStatus> answer;
    // The callback passes its result on to the main thread, so the local is written during
    // Settle's frame and not from a background job.
    client.CheckAndFixDependencies([&](DependencyStatus status) { engine::Dispatch([&answer, status] { answer = status; }); });
    Settle();
    EXPECT_EQ(answer, DependencyStatus::Available);

    client.LogEvent("dropped_before_collection");
    client.SetCollectionEnabled(true);
    client.LogEvent("click_classic");
    client.SetUserProperty("Money", "120");
    client.SetCollectionEnabled(false);
    client.LogEvent("dropped_after_collection");

    auto lines = AnalyticsLines();
    // The two switches of collection are written as lines too. With one event and one property
    // that makes four; the events before and after collecting leave nothing.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["collection"], true);
    EXPECT_EQ(lines[1]["event"], "click_classic");
    EXPECT_EQ(lines[2]["property"], "Money");
    EXPECT_EQ(lines[2]["value"], "120");
    EXPECT_EQ(lines[3]["collection"], false);
    for (const auto& line : lines)
        EXPECT_TRUE(line["time"].is_number_integer());
}

TEST_F(DesktopServicesTest, BehaviourFileChoosesTheOutcomesByHand)
{
    Write("behaviour.json", R"({"analytics": {"dependencies": "unavailable"}, "remote_config": {"fetch": "throttled"}})");
    // Gives the "success" case below something to fetch. The other cases fail or hang although
    // this file is there.
    Write(DesktopRemoteConfigClient::SERVER_FILE, R"({"common": {"gift_second": 5}})");
    DesktopAnalyticsClient analytics;
    std::optional<DependencyStatus> answer;
    analytics.CheckAndFixDependencies([&](DependencyStatus status) { engine::Dispatch([&answer, status] { answer = status; }); });
    Settle();
    EXPECT_EQ(answer, DependencyStatus::Unavailable);

    struct Case {
        const char* fetch;
        bool answered;
        FetchStatus status;
        FetchFailureReason reason;
    };
    // A failed fetch still answers, whereas "never" stays Pending with no answer and no failure
    // reason.
    const Case cases[] = {
        { "throttled", true, FetchStatus::Failure, FetchFailureReason::Throttled },
        { "failure", true, FetchStatus::Failure, FetchFailureReason::Error },
        { "never", false, FetchStatus::Pending, FetchFailureReason::None },
        { "success", true, FetchStatus::Success, FetchFailureReason::None },
    };
    for (const auto& c : cases) {
        // Written before the client is created, so each client starts with its own case's outcome.
        // For "throttled" the text is {"remote_config": {"fetch": "throttled"}}.
        Write("behaviour.json", std::string(R"({"remote_config": {"fetch": ")") + c.fetch + "\"}}");
        DesktopRemoteConfigClient client;
        EXPECT_EQ(FetchAndActivate(client), c.answered) << c.fetch;
        EXPECT_EQ(client.LastFetchStatus(), c.status) << c.fetch;
        EXPECT_EQ(client.LastFailureReason(), c.reason) << c.fetch;
    }
}

TEST_F(DesktopServicesTest, ServerValuesAreActivatedAndKeptForTheNextRun)
{
    // One group is a JSON object and the other a string holding JSON; both must be readable
    // through GetString.
    Write(DesktopRemoteConfigClient::SERVER_FILE, R"({"android": {"banner_id_high": "bh"}, "common": "{\"gift_second\": 5}"})");
    {
        DesktopRemoteConfigClient client;
        ASSERT_TRUE(FetchAndActivate(client));
        // The object comes back as text. Comparing it parsed leaves its spacing open, while the
        // string group below must return character for character.
        EXPECT_EQ(nlohmann::json::parse(client.GetString("android")), nlohmann::json({ { "banner_id_high", "bh" } }));
        EXPECT_EQ(client.GetString("common"), R"({"gift_second": 5})");
        EXPECT_EQ(client.GetString("missing"), "");
    }
    // The server goes away; the next run still reads what was activated.
    std::filesystem::remove(Folder() / DesktopRemoteConfigClient::SERVER_FILE);
    // Reads the activated values before any fetch of its own. The failed fetch that follows must
    // report Failure and leave those values in place.
    DesktopRemoteConfigClient next;
    EXPECT_EQ(next.GetString("common"), R"({"gift_second": 5})");
    EXPECT_TRUE(FetchAndActivate(next));
    EXPECT_EQ(next.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(next.GetString("common"), R"({"gift_second": 5})");
}

TEST_F(DesktopServicesTest, DamagedFilesAreNeverTrusted)
{
    struct Case {
        const char* name;
        std::string server;
        std::string active;
    };
    // Text cut off midway, valid JSON of the wrong kind, and a valid object that is too big: its
    // value alone fills the size limit, so the quotes, key and braces push the file over it.
    const Case cases[] = {
        { "not JSON", "{\"android\": ", "{\"android\": " },
        { "not an object", "[1, 2, 3]", "\"text\"" },
        { "too large", "{\"android\": \"" + std::string(platform::ServiceBehaviour::MAX_FILE_BYTES, 'x') + "\"}",
            "{\"android\": \"" + std::string(platform::ServiceBehaviour::MAX_FILE_BYTES, 'x') + "\"}" },
    };
    for (const auto& c : cases) {
        Write(DesktopRemoteConfigClient::SERVER_FILE, c.server);
        // Both files are damaged, so the value must be empty at start, when the activated file is
        // read, and again after the fetch of the server file has failed.
        Write(DesktopRemoteConfigClient::ACTIVE_FILE, c.active);
        DesktopRemoteConfigClient client;
        EXPECT_EQ(client.GetString("android"), "") << c.name;
        // True here means that the failed fetch was answered; damage must end in an Error, not in
        // a fetch that stays pending.
        EXPECT_TRUE(FetchAndActivate(client)) << c.name;
        EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Failure) << c.name;
        EXPECT_EQ(client.LastFailureReason(), FetchFailureReason::Error) << c.name;
        EXPECT_EQ(client.GetString("android"), "") << c.name;
    }
}
