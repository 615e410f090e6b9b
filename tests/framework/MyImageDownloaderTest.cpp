/*
 * Drives the image downloader with file addresses under DataDir, so that loading, decoding and
 * caching run without a network. A download that isn't answered from the cache finishes on a
 * background job and reports through its callback on a later frame, so the tests alternate between
 * waiting for jobs and stepping frames. The tests cover sprites, textures and UI targets,
 * including targets that are missing, empty or destroyed while the download is pending.
 */
#include "engine/MainThread.h"
#include "engine/GameObject.h"
#include "framework/MyImageDownloader.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fstream>

using namespace MyClasses;

class MyImageDownloaderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Downloader = MyImageDownloader::Instance();
        // The size of 6 by 4 differs from the 2 by 2 placeholder in MakeImage, so a width of 6
        // shows that the downloaded picture has arrived.
        auto picture = engine::Texture::Solid(6, 4, { 1, 0, 0, 1 });
        ASSERT_EQ(IMG_SavePNG(picture->Surface(), (DataDir / "red.png").c_str()), 0);
        // This file can be read but not decoded, which gives a failure later than that of a
        // missing file.
        std::ofstream(DataDir / "not-a-picture.png") << "plain text";
        Red = Url("red.png");
    }

    std::string Url(const std::string& name) const { return "file://" + (DataDir / name).string(); }

    // Frames until `done`, letting the background download finish between them; bounded.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 200)
    {
        // The condition is tested before each frame, so nothing is stepped once it holds. Waiting
        // for the jobs comes first, so that a finished result is ready when the frame runs. If the
        // limit is reached the loop just ends, and the caller's own expectation has to report it.
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            engine::BackgroundJobs::WaitAll();
            Step(1);
        }
    }

    // Lets every started download finish and answer.
    void Settle() { RunUntil([] { return false; }, 3); }

    engine::Image* MakeImage(bool withPicture)
    {
        auto* image = engine::GameObject::CreateUI("Picture")->AddComponent<engine::Image>();
        // Whether the target already has a picture decides if it is hidden during the download.
        if (withPicture)
            image->SetSprite(engine::Sprite::WholeTexture(engine::Texture::Solid(2, 2, { 0, 0, 1, 1 })));
        return image;
    }

    MyImageDownloader* Downloader {};
    std::string Red;
};

TEST_F(MyImageDownloaderTest, EmptyAddressOrMissingTargetFailsInsideTheCall)
{
    int errors = 0;
    // The sum tells the two kinds of address apart: an empty one adds 1, any other adds 100. Four
    // calls with empty addresses give 4, and the null target with a real address brings it to 104.
    auto onError = [&errors](const std::string& url) { errors += url.empty() ? 1 : 100; };
    Downloader->LoadSprite("", 0, nullptr, onError);
    Downloader->LoadTexture2D("", 0, nullptr, onError);
    Downloader->LoadImage(MakeImage(false), "", 0, nullptr, onError);
    Downloader->LoadRawImage(nullptr, "", 0, nullptr, onError);
    EXPECT_EQ(errors, 4);
    Downloader->LoadImage(nullptr, Red, 0, nullptr, onError);
    EXPECT_EQ(errors, 104);
}

TEST_F(MyImageDownloaderTest, DownloadedSpriteIsCachedAndShared)
{
    std::shared_ptr<engine::Sprite> got;
    Downloader->LoadSprite(Red, 0, [&got](const std::string&, std::shared_ptr<engine::Sprite> s) { got = s; });
    // The first load of an address must not answer inside the call.
    EXPECT_FALSE(got);
    RunUntil([&] { return got != nullptr; });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Width, 6);
    EXPECT_EQ(got->Height, 4);
    EXPECT_EQ(got->Pivot, glm::vec2(0, 0));

    std::shared_ptr<engine::Sprite> again;
    Downloader->LoadSprite(Red, 0, [&again](const std::string&, std::shared_ptr<engine::Sprite> s) { again = s; });
    EXPECT_EQ(again, got); // answered inside the call

    auto* image = MakeImage(false);
    // Disabled by hand to show that an answer from the cache also makes the target visible.
    image->SetEnabled(false);
    int shown = 0;
    Downloader->LoadImage(image, Red, 0, [&shown](const std::string&) { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(image->GetSprite(), got);
    EXPECT_TRUE(image->Enabled());

    // The texture cache is apart: the same address downloads again.
    std::shared_ptr<engine::Texture> texture;
    Downloader->LoadTexture2D(Red, 0, [&texture](const std::string&, std::shared_ptr<engine::Texture> t) { texture = t; });
    EXPECT_FALSE(texture);
    RunUntil([&] { return texture != nullptr; });
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 6);

    Downloader->Clear();
    again = nullptr;
    Downloader->LoadSprite(Red, 0, [&again](const std::string&, std::shared_ptr<engine::Sprite> s) { again = s; });
    EXPECT_FALSE(again);
    RunUntil([&] { return again != nullptr; });
    // The first sprite is still held by "got", so its memory can't be reused and a different
    // pointer really means a new sprite.
    EXPECT_NE(again, got);
}

TEST_F(MyImageDownloaderTest, FailedDownloadLeavesAnEmptyTargetHidden)
{
    // Three ways to fail: no such file, a file that is not a picture, and an address that can't be
    // fetched. In each case the callback gets the address as it was passed in.
    for (const std::string& url : { Url("missing.png"), Url("not-a-picture.png"), std::string("ftp://example.invalid/a.png") }) {
        auto* image = MakeImage(false);
        auto* raw = engine::GameObject::CreateUI("Raw")->AddComponent<engine::RawImage>();
        std::vector<std::string> errors;
        auto onError = [&errors](const std::string& u) { errors.push_back(u); };
        Downloader->LoadImage(image, url, 0, nullptr, onError);
        Downloader->LoadRawImage(raw, url, 0, nullptr, onError);
        // The targets have no picture, so they are hidden within the call, before the outcome is
        // known.
        EXPECT_FALSE(image->Enabled());
        EXPECT_FALSE(raw->Enabled());
        RunUntil([&] { return errors.size() == 2; });
        EXPECT_EQ(errors, (std::vector<std::string> { url, url }));
        EXPECT_FALSE(image->Enabled());
        EXPECT_FALSE(image->GetSprite());
        EXPECT_FALSE(raw->Enabled());
    }
}

TEST_F(MyImageDownloaderTest, TargetWithAPictureStaysVisibleAndADestroyedOneIsSkipped)
{
    auto* showing = MakeImage(true);
    auto* doomed = MakeImage(false);
    int successes = 0;
    auto onSuccess = [&successes](const std::string&) { ++successes; };
    Downloader->LoadImage(showing, Red, 0, onSuccess);
    Downloader->LoadImage(doomed, Red, 0, onSuccess);
    EXPECT_TRUE(showing->Enabled());
    // Destroyed while its download is pending. The success callback still runs for it, hence the
    // expected count of 2, but the result must not be written to the dead component.
    engine::DestroyImmediate(doomed->GetGameObject());
    RunUntil([&] { return successes == 2; });
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(showing->GetSprite()->Width, 6);

    // Still cached although its target went away.
    bool cached = false;
    Downloader->LoadSprite(Red, 0, [&cached](const std::string&, std::shared_ptr<engine::Sprite>) { cached = true; });
    EXPECT_TRUE(cached);
}

TEST_F(MyImageDownloaderTest, DelayRunsOnTheGameClock)
{
    bool done = false;
    Downloader->LoadTexture2D(Red, 0.5f, [&done](const std::string&, std::shared_ptr<engine::Texture>) { done = true; });
    // With a time scale of 0 the 60 frames below add nothing to the delay, although frames keep
    // running.
    engine::Time::SetTimeScale(0);
    Settle();
    Step(60);
    Settle();
    EXPECT_FALSE(done); // a paused clock holds the download back
    engine::Time::SetTimeScale(1);
    Step(20); // 0.33 s
    Settle();
    EXPECT_FALSE(done);
    // The frames in Settle count too: 20 + 3 frames are about 0.38 s, still below 0.5 s, and 12
    // more make about 0.58 s.
    Step(12);
    RunUntil([&] { return done; }, 5);
    EXPECT_TRUE(done);
}
