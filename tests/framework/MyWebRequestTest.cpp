#include "support/EngineTest.h"
#include "support/TestHttpServer.h"

#include "engine/MainThread.h"
#include "framework/MyImageDownloader.h"
#include "framework/MyWebRequest.h"

#include <algorithm>

using namespace MyClasses;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {

const std::string OK_HEADER = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";

class MyWebRequestTest : public EngineTest {
protected:
    // Seconds the call took.
    template<class F>
    static double Timed(F&& f)
    {
        auto start = SteadyClock::now();
        f();
        return std::chrono::duration<double>(SteadyClock::now() - start).count();
    }
};

} // namespace

TEST_F(MyWebRequestTest, EveryDownloadEndsByItsDeadlineOrConnectTimeOut)
{
    TestHttpServer silent("");
    TestHttpServer trickle(OK_HEADER + std::string(1000, 'x'), 2, 100ms); // 20 bytes a second
    auto refusing = TestHttpServer::Refuse();
    struct Case {
        std::string Url;
        MyWebRequest::Limits Limits;
        std::vector<const char*> Errors;
    };
    const Case cases[] = {
        { silent.Url(), { 1000, 5000ms, 300ms }, { "Operation timed out after" } },
        { trickle.Url(), { 1000, 5000ms, 300ms }, { "Operation timed out after" } },
        // How curl words a connect that runs out of time depends on how far it got.
        { refusing->Url(), { 1000, 300ms, 5000ms },
            { "Failed to connect to 127.0.0.1 port", "Connection timed out after", "Connection timeout after" } },
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<std::string> body;
        double seconds = Timed([&] { body = MyWebRequest::Download(c.Url, c.Limits, error); });
        EXPECT_FALSE(body) << c.Url;
        EXPECT_TRUE(std::any_of(c.Errors.begin(), c.Errors.end(), [&](const char* e) { return error.find(e) != std::string::npos; }))
            << c.Url << ": " << error;
        // Ended by the limit of 300 ms, not by a refusal nor by the other limit of 5 s (a loaded machine
        // may be slow to notice).
        EXPECT_GT(seconds, 0.25) << c.Url;
        EXPECT_LT(seconds, 4.0) << c.Url;
    }
}

TEST_F(MyWebRequestTest, ADownloadStopsWhenCancelledOrDropped)
{
    TestHttpServer silent("");
    auto cancel = MyWebRequest::NewCancelFlag();
    std::string error;
    std::thread canceller([cancel] {
        std::this_thread::sleep_for(200ms);
        cancel->store(true);
    });
    double seconds = Timed([&] { EXPECT_FALSE(MyWebRequest::Download(silent.Url(), { 1000 }, error, cancel)); });
    canceller.join();
    EXPECT_EQ(error, "the download was cancelled");
    EXPECT_LT(seconds, 1.0);

    // A request nobody holds any more stops its job.
    MyWebRequest::Get(silent.Url(), { 1000 }).reset();
    EXPECT_LT(Timed([] { engine::BackgroundJobs::WaitAll(); }), 1.0);
}

TEST_F(MyWebRequestTest, QuittingDoesNotWaitForTheNetwork)
{
    TestHttpServer silent("");
    TestHttpServer trickle(OK_HEADER + std::string(1000, 'x'), 2, 100ms);
    auto refusing = TestHttpServer::Refuse();
    int errors = 0;
    auto* downloader = MyImageDownloader::Instance();
    for (auto* server : { &silent, &trickle, refusing.get() })
        downloader->LoadSprite(server->Url(), 0, nullptr, [&errors](const std::string&) { ++errors; });
    // A request asked for just before quitting, whose job may not have started yet.
    auto late = MyWebRequest::Get(silent.Url(), { 1000 });
    Step(3);
    EXPECT_EQ(engine::BackgroundJobs::RunningCount(), 4u);
    EXPECT_LT(Timed([] { engine::App::Shutdown(); }), 1.0);
    EXPECT_EQ(engine::BackgroundJobs::RunningCount(), 0u);
}
