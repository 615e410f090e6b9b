/*
 * Covers what sources share: the pool of mixer channels, the output device, and the pause that
 * holds every sound. Sources keep their own time, so they run to their end with the device closed
 * or absent, and the next play tries to open it again. NoDeviceTest takes the device away through
 * an environment variable and must undo that for later tests. The vibration test at the end needs
 * no audio at all.
 */
#include "AudioTest.h"

#include "engine/Vibration.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>

using engine::AudioSource;
using engine::AudioSystem;
using AudioSystemTest = AudioTest;

TEST_F(AudioSystemTest, ManySimultaneousSourcesEachGetTheirOwnChannel)
{
    // More than three whole steps of channels, so the pool has to grow several times; with a step
    // of 16 this would be 53 sources.
    const int COUNT = 3 * AudioSystem::CHANNEL_STEP + 5;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < COUNT; ++i) {
        sources.push_back(MakeSource("bgm_main"));
        sources.back()->Play();
    }
    Step();
    // The first has the music stream, the others each a channel.
    std::set<int> voices;
    for (auto* source : sources) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_TRUE(Sounding(Voice(source)));
        voices.insert(Voice(source));
    }
    // A set drops duplicates, so the sizes match only if no two sources share a voice.
    EXPECT_EQ(static_cast<int>(voices.size()), COUNT);
    EXPECT_GE(AudioSystem::ChannelCount(), COUNT);
}

TEST_F(AudioSystemTest, AChannelIsHandedOutAgainOnlyOnceItIsSilent)
{
    auto* first = MakeSource("sfx_win");
    first->Play();
    int channel = first->Channel();
    first->Stop();
    auto* second = MakeSource("sfx_win");
    second->Play();
    EXPECT_EQ(second->Channel(), channel);

    // A clip that ran out by the game's clock may still be sounding its last buffer in the mixer.
    auto* ringing = MakeSource("sfx_point_increase");
    ringing->Play();
    int ringingChannel = ringing->Channel();
    StepSeconds(ringing->Clip()->Length() + FRAME);
    ASSERT_FALSE(ringing->IsPlaying());
    auto* next = MakeSource("sfx_select");
    next->Play();
    // Without this the next check would prove nothing: a channel that had already gone silent may
    // rightly be handed out again.
    ASSERT_TRUE(Sounding(ringingChannel));
    EXPECT_NE(next->Channel(), ringingChannel);
}

// The device is forced away by naming a driver that does not exist; the next test opens it again.
class NoDeviceTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        // Copied into a string at once, since the setenv() below may invalidate the pointer
        // getenv() returned.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER"))
            _driver = driver;
        AudioSystem::Close();
        setenv("SDL_AUDIODRIVER", "tandeo-no-such-driver", 1);
        // Clips already decoded with a device would otherwise be found in the cache and still have
        // their chunk.
        engine::Resources::ClearCache();
    }

    void TearDown() override
    {
        // Closes and clears again so that the next test opens the real driver and doesn't get
        // clips loaded without a device.
        AudioSystem::Close();
        if (_driver)
            setenv("SDL_AUDIODRIVER", _driver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        engine::Resources::ClearCache();
        AudioTest::TearDown();
    }

    // Empty when the variable wasn't set, in which case TearDown() removes it instead of setting
    // it.
    std::optional<std::string> _driver;
};

TEST_F(NoDeviceTest, SourcesStillPlayForTheClipsLengthAfterOneLogLine)
{
    auto source = MakeSource("sfx_win");
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_FALSE(AudioSystem::HasDevice());
    EXPECT_EQ(source->Clip()->Chunk(), nullptr);
    double length = source->Clip()->Length();
    EXPECT_GT(length, 0.5);

    source->Play();
    MakeSource("sfx_select")->PlayDelayed(0.2);
    EXPECT_EQ(source->Channel(), -1);
    StepSeconds(length - 0.05);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), length - 0.05, FRAME);
    StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Logs.Count("[Audio] No audio device, sounds are silent"), 1);
}

TEST_F(NoDeviceTest, LengthsMatchTheDecodedOnesAndOggIsRead)
{
    // A decoded effect and the music streamed from its file.
    const char* names[] = { "sfx_lose", "bgm_main" };
    setenv("SDL_AUDIODRIVER", _driver ? _driver->c_str() : "dummy", 1);
    std::vector<double> lengths;
    for (const char* name : names) {
        auto clip = Clip(name);
        ASSERT_TRUE(clip && (clip->IsStreamed() || clip->Chunk())) << name;
        lengths.push_back(clip->Length());
    }
    AudioSystem::Close();
    setenv("SDL_AUDIODRIVER", "tandeo-no-such-driver", 1);
    // Without this the second round would get the same clips back and compare each length with
    // itself.
    engine::Resources::ClearCache();
    for (size_t i = 0; i < std::size(names); ++i) {
        auto silent = Clip(names[i]);
        ASSERT_NE(silent, nullptr) << names[i];
        EXPECT_NEAR(silent->Length(), lengths[i], 1e-4) << names[i];
    }

    // Only the headers count without a device: a first page with the rate, a last with the sample count.
    auto root = DataDir / "Resources";
    std::filesystem::create_directories(root / "Sounds");
    std::string ogg(27, '\0');
    ogg.replace(0, 4, "OggS");
    ogg[26] = 1; // one segment
    // The segment's length, 30 bytes, which is what the identification packet adds up to: 7 + 4 +
    // 1 + 4 + 14. The string lengths are given explicitly because the data holds zero bytes.
    ogg += '\x1e';
    std::string identification = std::string("\x01vorbis", 7) + std::string(4, '\0') + '\x01' + std::string("\x22\x56\0\0", 4) + std::string(14, '\0');
    ogg += identification;
    std::string last(27, '\0');
    last.replace(0, 4, "OggS");
    last[5] = 4; // end of stream
    // Little-endian like the rate above: 0x8133 is 33075 samples and 0x5622 is 22050 per second,
    // so the clip lasts 1.5 s.
    last.replace(6, 8, std::string("\x33\x81\0\0\0\0\0\0", 8)); // 33075 samples
    ogg += last;
    // A search back from the end of the file meets this "OggS" first. Its flag byte is 0, not end
    // of stream, and text stands where the sample count would be, so it must be passed over.
    ogg += std::string("OggS\0\0 audio data that happens to hold the page pattern", 55);
    std::ofstream(root / "Sounds" / "tone.ogg", std::ios::binary) << ogg;
    auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    auto tone = Clip("tone");
    engine::Resources::SetRoot(previous);
    ASSERT_NE(tone, nullptr);
    EXPECT_NEAR(tone->Length(), 33075.0 / 22050.0, 1e-9);
}

TEST_F(AudioSystemTest, ClosingTheDeviceLeavesPlayingSourcesRunningSilently)
{
    auto* source = MakeSource("sfx_win");
    source->Play();
    ASSERT_GE(source->Channel(), 0);
    AudioSystem::Close();
    EXPECT_EQ(source->Channel(), -1);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(source->Clip()->Length() + FRAME);
    EXPECT_FALSE(source->IsPlaying());

    // The next play opens the device again and the clip decoded earlier still plays.
    source->Play();
    EXPECT_TRUE(AudioSystem::HasDevice());
    EXPECT_TRUE(Sounding(source->Channel()));
}

TEST_F(AudioSystemTest, PausingEverySoundHoldsEachWhereItIsAndResumesIt)
{
    auto* music = MakeSource("bgm_main");
    music->SetLoop(true);
    music->Play();
    auto* effect = MakeSource("sfx_win");
    const double length = effect->Clip()->Length();
    effect->Play();
    auto* ownPause = MakeSource("bgm_main");
    ownPause->Play();
    StepSeconds(0.25);
    ownPause->Pause();
    const double kept = effect->Time();

    AudioSystem::SetPaused(true);
    auto* later = MakeSource("sfx_select");
    later->Play();
    // Longer than the effect, which would have ended had its time gone on during the pause.
    StepSeconds(2 * length);
    EXPECT_TRUE(music->IsStreaming());
    EXPECT_TRUE(Held(Voice(music)));
    EXPECT_TRUE(Held(Voice(effect)));
    EXPECT_TRUE(effect->IsPlaying()) << "held, not ended";
    EXPECT_NEAR(effect->Time(), kept, 1e-9);
    EXPECT_EQ(later->Channel(), -1) << "a play asked for meanwhile waits";
    // The two pauses are separate: lifting the source's own one doesn't break the general one. It
    // is set again here to show the reverse further down.
    ownPause->UnPause();
    EXPECT_TRUE(Held(Voice(ownPause))) << "resumed with every sound, not before";
    ownPause->Pause();

    AudioSystem::SetPaused(false);
    Step();
    EXPECT_FALSE(Held(Voice(music)));
    EXPECT_FALSE(Held(Voice(effect)));
    EXPECT_TRUE(Sounding(later->Channel()));
    EXPECT_TRUE(Held(Voice(ownPause))) << "its own pause outlasts the other";
    // An effect of 1 s held at 0.25 s has 0.75 s left, so it still plays after 0.7 s and is over
    // after 0.8 s.
    StepSeconds(length - kept - 0.05);
    EXPECT_TRUE(effect->IsPlaying()) << "its end moved by the pause";
    StepSeconds(0.1);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST(VibrationTest, DesktopVibrationOnlyCountsCalls)
{
    // The count is static, so calls made earlier in the same run would add to the 2 expected
    // below.
    engine::Vibration::ResetCount();
    engine::Vibration::Vibrate();
    EXPECT_EQ(engine::Vibration::LastSeconds(), engine::Vibration::DEFAULT_SECONDS);
    engine::Vibration::Vibrate(1.5f);
    EXPECT_EQ(engine::Vibration::CallCount(), 2);
    EXPECT_EQ(engine::Vibration::LastSeconds(), 1.5f);
}
