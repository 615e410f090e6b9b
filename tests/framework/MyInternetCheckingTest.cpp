#include "engine/MainThread.h"
#include "framework/MyInternetChecking.h"
#include "support/EngineTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace MyClasses;
using Ping = MyInternetChecking::Ping;

namespace {

// Stands in for the network: records every ping and answers as told.
struct FakeNetwork {
    enum class Answer { Reply, Error, Silence };
    Answer Mode { Answer::Reply };
    bool Reachable { true };
    std::vector<std::string> Sent;
    std::vector<std::shared_ptr<Ping>> Pings;

    std::shared_ptr<Ping> Send(const std::string& address)
    {
        Sent.push_back(address);
        auto ping = std::make_shared<Ping>();
        if (Mode != Answer::Silence) {
            ping->IsDone = true;
            ping->Time = Mode == Answer::Reply ? 12 : -1;
        }
        Pings.push_back(ping);
        return ping;
    }
};

} // namespace

class MyInternetCheckingTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Checker = MyInternetChecking::Instance();
        Checker->SetPinger([this](const std::string& address) { return Net.Send(address); });
        Checker->SetReachability([this] { return Net.Reachable; });
        Step(1); // starts the periodic routine
    }

    // Frames of 10 ms until `seconds` have passed.
    void Run(double seconds) { Step(static_cast<int>(seconds * 100 + 0.5), 0.01); }

    // Runs until `count` pings went out; false after `maxSeconds`.
    bool RunUntilSent(size_t count, double maxSeconds)
    {
        for (int frame = 0; frame < maxSeconds * 100 && Net.Sent.size() < count; ++frame)
            Step(1, 0.01);
        return Net.Sent.size() >= count;
    }

    FakeNetwork Net;
    MyInternetChecking* Checker {};
};

TEST_F(MyInternetCheckingTest, IdlesUntilGivenAnInterval)
{
    Run(5);
    EXPECT_TRUE(Net.Sent.empty());
    EXPECT_FALSE(Checker->IsConnecting());
    for (float interval : { 0.0f, -5.0f }) {
        Checker->SetFrequency(interval);
        EXPECT_FLOAT_EQ(Checker->CheckingTime(), 0.025f);
    }
    EXPECT_EQ(MyInternetChecking::Instance(), Checker);
}

TEST_F(MyInternetCheckingTest, FailuresAlternateTheListsAndRetrySooner)
{
    Net.Mode = FakeNetwork::Answer::Error;
    Checker->SetFrequency(8);
    Run(0.01);
    ASSERT_EQ(Net.Sent.size(), 1u);
    Run(0.75);
    EXPECT_EQ(Net.Sent.size(), 1u);
    Run(0.1); // a failed ping is retried after a tenth of the interval
    ASSERT_EQ(Net.Sent.size(), 2u);
    ASSERT_TRUE(RunUntilSent(9, 0.85 * 7));
    const std::vector<std::string> order { "1.1.1.1", "203.162.4.191", "8.8.8.8", "210.245.24.20", "9.9.9.9", "203.113.131.1", "208.67.222.222",
        "203.162.4.191", "1.1.1.1" };
    EXPECT_EQ(Net.Sent, order);
    EXPECT_FALSE(Checker->IsConnecting());

    // Once it answers, the same resolver is asked again after the full interval.
    Net.Mode = FakeNetwork::Answer::Reply;
    ASSERT_TRUE(RunUntilSent(10, 0.85));
    EXPECT_TRUE(Checker->IsConnecting());
    Run(7.9);
    EXPECT_EQ(Net.Sent.size(), 10u);
    Run(0.15);
    ASSERT_EQ(Net.Sent.size(), 11u);
    EXPECT_EQ(Net.Sent[10], Net.Sent[9]);

    // Without a network nothing is pinged and the full interval passes.
    Net.Reachable = false;
    EXPECT_FALSE(Checker->IsConnecting());
    Run(16);
    EXPECT_EQ(Net.Sent.size(), 11u);
}

TEST_F(MyInternetCheckingTest, UnansweredPingTimesOutOnTheGameClock)
{
    Net.Mode = FakeNetwork::Answer::Silence;
    Checker->SetFrequency(0.2f);
    Run(1.15);
    EXPECT_EQ(Net.Sent.size(), 1u); // the first time-out is 1 s, then 0.2 s until the next ping
    Run(0.1);
    EXPECT_EQ(Net.Sent.size(), 2u);
    Run(1.35);
    EXPECT_EQ(Net.Sent.size(), 2u); // the time-out grew to 1.25 s
    Run(0.15);
    EXPECT_EQ(Net.Sent.size(), 3u);
}

TEST_F(MyInternetCheckingTest, WaitingCallerHearsTheNextResultOnce)
{
    std::vector<bool> heard;
    Net.Mode = FakeNetwork::Answer::Error;
    Checker->SetFrequency(4, [&heard](bool connected) { heard.push_back(connected); });
    Checker->SetFrequency(4); // an absent callback leaves the pending one
    Run(10);
    EXPECT_EQ(heard, (std::vector<bool> { false }));
}

TEST_F(MyInternetCheckingTest, OneOffSuccessCarriesOverOneFailedPing)
{
    Net.Mode = FakeNetwork::Answer::Silence;
    Run(1);
    std::vector<bool> results;
    Checker->CheckConnection([&results](bool ok) { results.push_back(ok); });
    ASSERT_EQ(Net.Sent.size(), 7u);
    EXPECT_EQ(Net.Sent.front(), "203.162.4.191"); // regional first
    Run(0.5);
    EXPECT_TRUE(results.empty());
    Net.Pings[4]->IsDone = true; // one resolver answers, the others are still pending
    Net.Pings[4]->Time = 30;
    Run(0.1);
    EXPECT_EQ(results, (std::vector<bool> { true }));

    Net.Mode = FakeNetwork::Answer::Error;
    Checker->SetFrequency(8);
    Run(0.02);
    EXPECT_TRUE(Checker->IsConnecting()); // the failed ping came within 3 s of the success
    Run(8.1); // counted as connected, the next check waits the full interval
    EXPECT_FALSE(Checker->IsConnecting()); // the carry-over is used up
    Run(10);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(MyInternetCheckingTest, OneOffFailuresAnswerWithinTheCallWhenTheyCan)
{
    Checker->CheckConnection(nullptr);
    EXPECT_TRUE(Net.Sent.empty());

    std::vector<bool> results;
    auto record = [&results](bool ok) { results.push_back(ok); };
    Checker->CheckConnection(record, 0);
    EXPECT_EQ(results, (std::vector<bool> { false }));
    Net.Reachable = false;
    Checker->CheckConnection(record);
    EXPECT_EQ(results, (std::vector<bool> { false, false }));

    Net.Reachable = true;
    Net.Mode = FakeNetwork::Answer::Silence;
    Checker->CheckConnection(record, 1);
    Run(1.1);
    EXPECT_EQ(results, (std::vector<bool> { false, false, false }));
}

TEST(MyInternetCheckingTcpTest, LocalHostAnswersAndBadAddressesFail)
{
    engine::MainThread::Adopt();
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in local {};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof local;
    getsockname(listener, reinterpret_cast<sockaddr*>(&local), &length);

    auto pinger = MyInternetChecking::TcpPinger(ntohs(local.sin_port), 1000);
    auto answered = pinger("127.0.0.1");
    auto unparsable = pinger("not-an-address");
    engine::BackgroundJobs::WaitAll();
    engine::MainThread::Drain();
    close(listener);

    EXPECT_TRUE(answered->IsDone);
    EXPECT_GE(answered->Time, 0);
    EXPECT_TRUE(unparsable->IsDone);
    EXPECT_LT(unparsable->Time, 0);
}
