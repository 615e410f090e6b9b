/*
 * Drives audio sources through play, delay, pause, loop, stop and removal, and compares what the
 * source reports with what the mixer is doing. Time moves only when a test calls Step() or
 * StepSeconds(), so ends are checked by stepping to just before them and then just past. A play
 * sounds either on a mixer channel or on the single music stream, where Channel() is -1; Voice()
 * covers both. Play() returns an id that StopIfPlaying() later matches, so an old id can't end a
 * newer play.
 */
#include "AudioTest.h"

#include "engine/Template.h"

#include <functional>

using engine::AudioSource;
using engine::AudioSystem;
using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenStopsAtTimeZero)
{
    auto* source = MakeSource("sfx_right_pair");
    double length = source->Clip()->Length();
    uint64_t id = source->Play();
    EXPECT_NE(id, 0u);
    EXPECT_EQ(source->PlayId(), id);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Sounding(source->Channel()));

    StepSeconds(length - 0.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), length - 0.1, FRAME);

    // Steps past the end by one FRAME, since the end may fall between two steps.
    StepSeconds(0.1 + FRAME);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_EQ(source->Channel(), -1);
}

TEST_F(AudioSourceTest, StopEndsThePlayAtOnce)
{
    auto* source = MakeSource("sfx_win");
    source->Play();
    StepSeconds(0.2);
    // Read before Stop(), because a source whose play has ended reports -1 and the mixer could no
    // longer be asked about the right channel.
    int channel = source->Channel();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_FALSE(Sounding(channel));
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndTheEndMovesByThePause)
{
    auto* source = MakeSource("sfx_win");
    double length = source->Clip()->Length();
    source->Play();
    StepSeconds(0.5);
    source->Pause();
    double kept = source->Time();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_GT(kept, 0.0);
    EXPECT_TRUE(engine::MixerLibrary::Get()->Paused(source->Channel()));

    // Longer than the whole clip, so a pause that left the end where it was would show up as a
    // finished play.
    StepSeconds(2 * length);
    EXPECT_EQ(source->Time(), kept);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(engine::MixerLibrary::Get()->Paused(source->Channel()));

    // What is left is length - kept. For a 2 s clip paused at 0.5 s, the source still plays after
    // 1.45 s more and has ended after 1.55 s.
    StepSeconds(length - kept - 0.05);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayDelayedWaitsPlayingThenRunsItsFullLength)
{
    auto* source = MakeSource("sfx_select");
    double length = source->Clip()->Length();
    source->PlayDelayed(0.5);
    // Waiting counts as playing, so a pool of sources never hands this one out meanwhile.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_EQ(source->Channel(), -1);

    StepSeconds(0.45);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_EQ(source->Channel(), -1);

    StepSeconds(0.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(source->Time(), 0.0);
    EXPECT_TRUE(Sounding(source->Channel()));

    // The steps so far add up to 0.55 s, which is 0.05 s into the sound. This one reaches length -
    // 0.05, still playing, and the next reaches length + 0.05, ended. A delay counted as part of
    // the length would end the play 0.5 s early.
    StepSeconds(length - 0.1);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopingWrapsTimeAndEndsAfterThePassWhenSwitchedOff)
{
    auto* source = MakeSource("sfx_select");
    double length = source->Clip()->Length();
    source->SetLoop(true);
    source->Play();
    StepSeconds(3.5 * length);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), length);
    // Three passes are over and the fourth is half done. Switching the loop off lets that pass
    // finish, so half a length remains from here.
    EXPECT_NEAR(source->Time(), 0.5 * length, 2 * FRAME);

    source->SetLoop(false);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.5 * length - 0.05);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AStaleIdNeverStopsALaterPlay)
{
    struct Case {
        const char* How;
        // A std::function rather than a plain function pointer, because the "finished first" case
        // captures the fixture to step time.
        std::function<void(AudioSource*)> EndFirst;
    };
    const Case cases[] = {
        { "replaced while playing", [](AudioSource*) {} },
        { "finished first", [this](AudioSource* s) { StepSeconds(s->Clip()->Length() + 0.1); } },
        { "stopped first", [](AudioSource* s) { s->Stop(); } },
        { "paused first", [](AudioSource* s) { s->Pause(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        auto* source = MakeSource("sfx_select");
        uint64_t first = source->Play();
        c.EndFirst(source);
        source->SetClip(Clip("sfx_win"));
        uint64_t second = source->Play();
        EXPECT_NE(first, second);

        EXPECT_FALSE(source->StopIfPlaying(first));
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_TRUE(Sounding(source->Channel()));
        // Matters for the "paused first" case: the new play must not inherit the pause of the one
        // it replaces.
        EXPECT_FALSE(engine::MixerLibrary::Get()->Paused(source->Channel()));

        EXPECT_TRUE(source->StopIfPlaying(second));
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_FALSE(source->StopIfPlaying(second));
    }
}

TEST_F(AudioSourceTest, IdsAreNeverSharedBetweenSources)
{
    auto* a = MakeSource();
    auto* b = MakeSource();
    uint64_t idA = a->Play();
    uint64_t idB = b->Play();
    EXPECT_NE(idA, idB);
    // Ids are unique across sources, so one handed to the wrong source matches nothing there and
    // leaves its play alone.
    EXPECT_FALSE(b->StopIfPlaying(idA));
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheMixerWhilePlaying)
{
    for (const char* name : { "sfx_win", "bgm_main" }) {
        SCOPED_TRACE(name);
        auto* source = MakeSource(name);
        source->SetVolume(0.5f);
        source->Play();
        int voice = Voice(source);
        EXPECT_EQ(source->IsStreaming(), source->Clip()->IsStreamed());
        EXPECT_EQ(Loudness(voice), 0.5f);
        source->SetMute(true);
        EXPECT_EQ(Loudness(voice), 0.0f);
        source->SetMute(false);
        // Out of range on purpose: the source keeps 1.0, not 1.7, and the mixer gets the limited
        // value.
        source->SetVolume(1.7f);
        EXPECT_EQ(source->Volume(), 1.0f);
        EXPECT_EQ(Loudness(voice), 1.0f);

        engine::AudioSystem::SetVolume(0.25f);
        EXPECT_EQ(Loudness(voice), 0.25f);
        source->SetVolume(0.5f);
        // Source and overall volume multiply: 0.5 x 0.25 = 0.125. The change of overall volume
        // above also reached a sound that was already playing.
        EXPECT_EQ(Loudness(voice), 0.125f);
        // The overall volume outlives the source, so without this the next name would start at
        // 0.125 instead of 0.5.
        engine::AudioSystem::SetVolume(1.0f);
        engine::DestroyImmediate(source->GetGameObject());
    }
}

TEST_F(AudioSourceTest, StreamedMusicLoopsPausesStopsAndHandsTheStreamOn)
{
    auto* music = MakeSource("bgm_main");
    ASSERT_TRUE(music->Clip()->IsStreamed());
    const double length = music->Clip()->Length();
    music->SetLoop(true);
    music->Play();
    EXPECT_TRUE(music->IsStreaming());
    EXPECT_EQ(music->Channel(), -1);
    StepSeconds(1.5 * length);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.5 * length, 2 * FRAME);
    EXPECT_TRUE(Sounding(AudioSystem::STREAM));

    // Meanwhile another play of it is decoded onto a channel rather than cutting the music.
    auto* other = MakeSource("bgm_main");
    other->Play();
    EXPECT_FALSE(other->IsStreaming());
    EXPECT_TRUE(Sounding(other->Channel()));
    EXPECT_TRUE(music->IsStreaming());
    other->Stop();

    music->Pause();
    EXPECT_TRUE(Held(AudioSystem::STREAM));
    StepSeconds(1.0);
    music->UnPause();
    EXPECT_FALSE(Held(AudioSystem::STREAM));
    EXPECT_NEAR(music->Time(), 0.5 * length, 2 * FRAME);

    music->SetLoop(false);
    // Half a pass is left, as the pause didn't move the position. With 20 s of music, the stream
    // still sounds after 9.9 s and must be silent after 10.1 s, though it was started as a loop.
    StepSeconds(0.5 * length - 0.1);
    EXPECT_TRUE(Sounding(AudioSystem::STREAM));
    StepSeconds(0.2);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(Sounding(AudioSystem::STREAM)) << "a mixer loop is cut at the pass's end";

    other->Play();
    EXPECT_TRUE(other->IsStreaming()) << "the stream is free again";
    other->Stop();
    EXPECT_FALSE(Sounding(AudioSystem::STREAM));
}

TEST_F(AudioSourceTest, LeavingTheLiveWorldSilencesTheSource)
{
    struct Case {
        const char* How;
        // Each way out acts on the source alone; "parent deactivated" relies on the parent that
        // the loop below gives every source.
        void (*Leave)(AudioSource*);
        bool SourceSurvives;
    };
    const Case cases[] = {
        { "object destroyed", [](AudioSource* s) { engine::Destroy(s->GetGameObject()); }, false },
        { "object destroyed at once", [](AudioSource* s) { engine::DestroyImmediate(s->GetGameObject()); }, false },
        { "component destroyed", [](AudioSource* s) { engine::Destroy(s); }, false },
        { "object deactivated", [](AudioSource* s) { s->GetGameObject()->SetActive(false); }, true },
        { "parent deactivated", [](AudioSource* s) { s->GetGameObject()->Parent()->SetActive(false); }, true },
        { "component disabled", [](AudioSource* s) { s->SetEnabled(false); }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        auto* parent = engine::GameObject::Create("Parent");
        auto* source = MakeSource("bgm_main", parent);
        source->Play();
        int voice = Voice(source);
        engine::Handle<AudioSource> handle(source);
        ASSERT_TRUE(Sounding(voice));

        c.Leave(source);
        // Checked before the Step(), so the sound must stop in the call itself, even for
        // Destroy(), whose object may last until the step. Only after it does the handle tell
        // whether the source survived.
        EXPECT_FALSE(Sounding(voice));
        Step();
        EXPECT_EQ(static_cast<bool>(handle), c.SourceSurvives);
        if (handle) {
            EXPECT_FALSE(handle->IsPlaying());
            // A disabled source refuses to play: the id is 0, meaning no play began, and the log
            // names its object.
            EXPECT_EQ(handle->PlayDelayed(0), 0u);
            EXPECT_TRUE(Logs.Contains("[Audio] Play(): the audio source on \"Source\" is disabled"));
        }
        engine::DestroyImmediate(parent);
    }
}

TEST_F(AudioSourceTest, TemplateSourcePlaysOnAwakeAndCopiesKeepTheirFields)
{
    engine::Template music;
    music.Root = nlohmann::json::parse(R"({
        "name": "Music",
        "components": [{ "type": "AudioSource", "clip": "Sounds/bgm_main", "loop": true, "volume": 0.5, "playOnAwake": true }]
    })");
    auto* go = engine::Instantiate(music);
    auto* source = go->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "bgm_main");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Loudness(Voice(source)), 0.5f);

    auto* copy = engine::Instantiate(source);
    EXPECT_EQ(copy->Clip(), source->Clip());
    EXPECT_TRUE(copy->Loop());
    EXPECT_TRUE(copy->IsPlaying());
    // The first source has the music stream, so the copy, which started by its own copied
    // playOnAwake, needs a voice of its own.
    EXPECT_NE(Voice(copy), Voice(source));
    EXPECT_TRUE(Sounding(Voice(copy)));
    EXPECT_TRUE(Sounding(Voice(source)));
}
