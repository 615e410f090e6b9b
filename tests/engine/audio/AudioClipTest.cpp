/*
 * Checks how sound files become clips: how long each game sound runs, whether the music loop joins
 * smoothly, and what a load gives when the file is missing, unreadable or asked for before the
 * mixer is ready. Clip() takes a name under Sounds/; a source is made only where playing matters.
 * The resource root is set through a static call, so the tests that change it put it back before
 * checking anything.
 */
#include "AudioTest.h"

#include <fstream>

using AudioClipTest = AudioTest;

TEST_F(AudioClipTest, EveryGameSoundIsGeneratedWithAPlausibleLength)
{
    struct Case {
        const char* Name;
        // Seconds, both ends inclusive: sfx_click passes at 0.02 and at 0.3. The ranges catch a
        // sound that came out empty or runs on, not a small change in length.
        double Min, Max;
    };
    const Case cases[] = {
        { "sfx_click", 0.02, 0.3 }, { "sfx_select", 0.05, 0.6 }, { "sfx_right_pair", 0.2, 1.5 }, { "sfx_wrong_pair", 0.1, 1.0 },
        { "sfx_button", 0.05, 0.5 }, { "sfx_popup_show", 0.1, 0.8 }, { "sfx_popup_hide", 0.1, 0.8 }, { "sfx_win", 0.5, 3.0 },
        { "sfx_lose", 0.5, 3.0 }, { "sfx_coin", 0.1, 1.0 }, { "sfx_rocket", 0.2, 1.5 }, { "sfx_rocket_launch", 0.3, 2.0 },
        { "sfx_explosion", 0.2, 1.5 }, { "sfx_time", 0.1, 1.0 }, { "sfx_lock", 0.1, 1.0 }, { "sfx_hint", 0.2, 1.5 },
        { "sfx_shuffle", 0.2, 1.5 }, { "sfx_appear", 0.05, 0.8 }, { "sfx_whoosh", 0.2, 1.0 }, { "sfx_start", 0.3, 2.0 },
        { "sfx_crack", 0.1, 1.0 }, { "sfx_tick", 0.02, 0.3 }, { "sfx_tock", 0.02, 0.3 }, { "sfx_alert", 0.2, 1.5 },
        { "sfx_point_increase", 1.0, 4.0 }, { "sfx_yayyy", 1.0, 4.0 }, { "sfx_collect_1st_reward", 0.3, 2.0 },
        { "sfx_collect_2nd_reward", 0.5, 3.0 }, { "bgm_main", 16.0, 30.0 },
    };
    for (const auto& c : cases) {
        auto clip = Clip(c.Name);
        ASSERT_NE(clip, nullptr) << c.Name;
        EXPECT_EQ(clip->Name(), c.Name);
        EXPECT_GE(clip->Length(), c.Min) << c.Name;
        EXPECT_LE(clip->Length(), c.Max) << c.Name;
        // Only the music is long enough to be streamed rather than held decoded.
        EXPECT_EQ(clip->IsStreamed(), std::string(c.Name) == "bgm_main") << c.Name;
        if (!clip->IsStreamed()) {
            EXPECT_NE(clip->Chunk(), nullptr) << c.Name;
        }
    }
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(AudioClipTest, MusicLoopJoinsWithoutAJump)
{
    // Notes still ringing at the loop's end continue at its start, so the last sample leads into the first.
    auto file = engine::Resources::Resolve("Sounds/bgm_main", { ".wav" });
    ASSERT_TRUE(file);
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 size = 0;
    ASSERT_NE(SDL_LoadWAV(file->c_str(), &wav, &data, &size), nullptr);
    ASSERT_EQ(wav.format, AUDIO_S16LSB);
    ASSERT_EQ(wav.channels, 1);
    // The cast and the size / 2 below hold only for mono 16-bit data, which the two checks above
    // make sure of.
    const auto* samples = reinterpret_cast<const Sint16*>(data);
    size_t count = size / 2;
    ASSERT_GT(count, 0u);
    // Both samples widen to int first, so the difference can't overflow. The limit is 2% of full
    // scale, 655.34: an end at 300 and a start at -300 differ by 600 and pass, 400 and -300 differ
    // by 700 and fail.
    EXPECT_LT(std::abs(samples[count - 1] - samples[0]), 0.02 * 32767);
    SDL_FreeWAV(data);
}

TEST_F(AudioClipTest, PathWithExtensionLoadsTheSameClip)
{
    auto bare = Clip("sfx_select");
    auto withExtension = engine::Resources::Load<engine::AudioClip>("Sounds/sfx_select.wav");
    EXPECT_EQ(bare, withExtension);
    EXPECT_EQ(bare->Path(), "Sounds/sfx_select");
}

TEST_F(AudioClipTest, MissingPathGivesNullAndPlaysNothing)
{
    EXPECT_EQ(Clip("sfx_no_such_sound"), nullptr);
    // Climbing with ".." gives null too, though the last part names a sound that exists. Neither
    // miss logs anything.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("../Sounds/sfx_select"), nullptr);
    auto* source = MakeSource("sfx_no_such_sound");
    EXPECT_EQ(source->Play(), 0u);
    EXPECT_FALSE(source->IsPlaying());
    Step();
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(AudioClipTest, UnreadableFileGivesNullWithAnErrorLine)
{
    auto root = DataDir / "Resources";
    std::filesystem::create_directories(root / "Sounds");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(root / "Sounds" / "broken.wav") << "RIFF but not really a wave file";
    auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    auto clip = Clip("broken");
    engine::Resources::SetRoot(previous);
    EXPECT_EQ(clip, nullptr);
    EXPECT_EQ(Logs.Count("[Audio] Load(): \"Sounds/broken\" is not a readable sound"), 1);
}

TEST_F(AudioClipTest, AClipLoadedWhileTheMixerLoadsElsewhereDecodesOnItsFirstUse)
{
    auto root = DataDir / "Resources";
    std::filesystem::create_directories(root / "Sounds");
    std::ofstream(root / "Sounds" / "broken.wav") << "RIFF but not really a wave file";
    // As at start: no device open yet, and the mixer's loading handed to a background thread (here
    // run by the test).
    engine::AudioSystem::Close();
    // Taken before the clips are loaded and run after them: in between nothing is decoded, so even
    // the broken file gives a clip rather than null, and no error is logged yet.
    auto loadMixer = engine::AudioSystem::MixerLoadJob();
    auto clip = Clip("sfx_select");
    auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    auto broken = Clip("broken");
    engine::Resources::SetRoot(previous);
    loadMixer();
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(broken, nullptr);
    const std::string unreadable = "[Audio] Load(): \"Sounds/broken\" is not a readable sound";
    EXPECT_EQ(Logs.Count(unreadable), 0);

    EXPECT_NE(clip->Chunk(), nullptr);
    EXPECT_GT(clip->Length(), 0.05);
    // The failed decode is logged once; after it the clip answers as an empty one, and playing it
    // doesn't log again.
    EXPECT_EQ(broken->Length(), 0.0);
    EXPECT_FALSE(broken->IsStreamed());
    EXPECT_EQ(broken->Chunk(), nullptr);
    EXPECT_EQ(Logs.Count(unreadable), 1);
    auto* source = MakeSource("sfx_select");
    source->SetClip(broken);
    source->Play();
    Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Logs.Count(unreadable), 1);
}
