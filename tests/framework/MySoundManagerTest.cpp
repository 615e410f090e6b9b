/*
 * Drives the sound manager through its settings, sound effects and music. Settings are written to
 * the player preferences and read back from there, so tests change them both through the setters
 * and directly in the store. Effects play on channels that are taken again once free; a test
 * recognises a channel by comparing the Source() of the handles that PlaySFX returns. Music has
 * one looping source on the manager's own object. Clips run out and delays pass as the tests step
 * frames.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Vibration.h"
#include "framework/MySoundManager.h"

#include <cmath>

using engine::PlayerPrefs;
using MyClasses::MySoundManager;

namespace {
class SoundManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The count is kept outside the manager, so calls made by an earlier test would otherwise
        // be added to this one's.
        engine::Vibration::ResetCount();
        sound = MySoundManager::Instance();
    }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) { return engine::Resources::Load<engine::AudioClip>("Sounds/" + name); }

    // Rounds up to whole frames at 60 a second and adds one, so a clip of that length is over
    // afterwards: 0.5 seconds gives 30 + 1 = 31 steps.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60.0)) + 1); }

    MySoundManager* sound { nullptr };
};
} // namespace

TEST_F(SoundManagerTest, IsOnePersistentObjectWithTheFirstRunDefaults)
{
    EXPECT_EQ(sound->GetGameObject()->Name(), "MySoundManager");
    EXPECT_EQ(sound->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
    EXPECT_EQ(MySoundManager::Instance(), sound);

    EXPECT_EQ(sound->VolumeBGM(), 1.0f);
    EXPECT_EQ(sound->VolumeSFX(), 1.0f);
    EXPECT_FALSE(sound->IsMuteBGM());
    EXPECT_FALSE(sound->IsMuteSFX());
    EXPECT_TRUE(sound->IsEnableVibrate());
    EXPECT_TRUE(sound->IsEnableBGM());
    EXPECT_TRUE(sound->IsEnableSFX());
}

TEST_F(SoundManagerTest, SettingsAreStoredUnderTheirKeysAndReadBackEachTime)
{
    struct Case {
        float Given, Stored;
    };
    for (Case c : { Case { 1.7f, 1.0f }, Case { -0.2f, 0.0f }, Case { 0.35f, 0.35f } }) {
        sound->SetVolumeBGM(c.Given);
        sound->SetVolumeSFX(c.Given);
        // The setters limit the value to 0..1 before storing it, so 1.7 is stored as 1 and -0.2 as
        // 0. The default of -1 would show up if the key had not been written.
        EXPECT_EQ(PlayerPrefs::GetFloat("MyBGM_Volume", -1), c.Stored) << c.Given;
        EXPECT_EQ(PlayerPrefs::GetFloat("MySFX_Volume", -1), c.Stored) << c.Given;
        EXPECT_EQ(sound->IsEnableBGM(), c.Stored > 0);
    }

    sound->SetIsMuteBGM(true);
    sound->SetIsMuteSFX(true);
    sound->SetIsEnableVibrate(false);
    EXPECT_EQ(PlayerPrefs::GetInt("MyBGM_Mute"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MySFX_Mute"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MyVibrate", -1), 0);
    EXPECT_FALSE(sound->IsEnableSFX());

    // Only 1 means muted or on; the getters follow the store, not what was set through them.
    PlayerPrefs::SetInt("MyBGM_Mute", 2);
    PlayerPrefs::SetInt("MyVibrate", 2);
    PlayerPrefs::SetFloat("MySFX_Volume", 3.0f);
    EXPECT_FALSE(sound->IsMuteBGM());
    EXPECT_FALSE(sound->IsEnableVibrate());
    // The limit belongs to the setter alone: a 3 placed straight in the store comes back
    // unchanged.
    EXPECT_EQ(sound->VolumeSFX(), 3.0f);
}

TEST_F(SoundManagerTest, VibratesOnlyWhileTheSwitchIsOn)
{
    sound->Vibrate();
    EXPECT_EQ(engine::Vibration::CallCount(), 1);
    PlayerPrefs::SetInt("MyVibrate", 0);
    sound->Vibrate();
    EXPECT_EQ(engine::Vibration::CallCount(), 1);
}

TEST_F(SoundManagerTest, EffectsTakeAFreeChannelOrAddOne)
{
    auto first = sound->PlaySFX("Sounds/sfx_click");
    auto second = sound->PlaySFX("Sounds/sfx_win");
    auto third = sound->PlaySFX("Sounds/sfx_lose");
    EXPECT_EQ(sound->SFXChannelCount(), 3u);
    EXPECT_NE(first.Source(), second.Source());
    EXPECT_NE(second.Source(), third.Source());
    EXPECT_TRUE(first.IsPlaying());

    StepSeconds(first.Source()->Clip()->Length());
    ASSERT_FALSE(first.IsPlaying());
    // The rest relies on the second clip being longer than the first, so that just one channel is
    // free at this point.
    ASSERT_TRUE(second.IsPlaying());
    auto fourth = sound->PlaySFX("Sounds/sfx_select");
    EXPECT_EQ(fourth.Source(), first.Source());
    EXPECT_EQ(sound->SFXChannelCount(), 3u);

    // A paused effect keeps its channel.
    second.Source()->Pause();
    // The fourth effect runs on the first channel, so these two stops free the first and third
    // channels while the paused second stays taken. The next two effects take them in that order,
    // and the seventh finds none free and adds a channel.
    fourth.Source()->Stop();
    third.Source()->Stop();
    auto fifth = sound->PlaySFX("Sounds/sfx_coin");
    auto sixth = sound->PlaySFX("Sounds/sfx_coin");
    EXPECT_EQ(fifth.Source(), first.Source());
    EXPECT_EQ(sixth.Source(), third.Source());
    auto seventh = sound->PlaySFX("Sounds/sfx_coin");
    EXPECT_EQ(sound->SFXChannelCount(), 4u);
    EXPECT_NE(seventh.Source(), second.Source());
    EXPECT_TRUE(second.Source()->IsPaused());
}

TEST_F(SoundManagerTest, AnEffectPausedAtItsVeryStartIsNotTaken)
{
    auto paused = sound->PlaySFX("Sounds/sfx_win");
    // No frame has been stepped, so the effect is paused before it has moved on. Neither that nor
    // the fact that it is not playing may make its channel count as free.
    sound->PauseAllSFXs();
    auto next = sound->PlaySFX("Sounds/sfx_click");
    EXPECT_NE(next.Source(), paused.Source());
    sound->ResumeAllSFXs();
    EXPECT_TRUE(paused.IsPlaying());
}

TEST_F(SoundManagerTest, EffectVolumeIsTheSettingTimesTheLocalVolumeUntilTheSettingChanges)
{
    sound->SetVolumeSFX(0.8f);
    auto effect = sound->PlaySFX("Sounds/sfx_win", 0, 0.5f);
    EXPECT_FLOAT_EQ(effect.Source()->Volume(), 0.4f);
    // Setting the same value again still rewrites the channel: the local 0.5 that gave 0.8 * 0.5 =
    // 0.4 is dropped and the volume becomes the plain 0.8.
    sound->SetVolumeSFX(0.8f);
    EXPECT_FLOAT_EQ(effect.Source()->Volume(), 0.8f);

    sound->SetIsMuteSFX(true);
    EXPECT_EQ(effect.Source()->Volume(), 0.0f);
    auto muted = sound->PlaySFX("Sounds/sfx_lose");
    EXPECT_EQ(muted.Source()->Volume(), 0.0f);
    sound->SetIsMuteSFX(false);
    EXPECT_FLOAT_EQ(muted.Source()->Volume(), 0.8f);
}

TEST_F(SoundManagerTest, StoppingAKeptEffectNeverCutsTheEffectThatReusedItsChannel)
{
    auto counting = sound->PlaySFX("Sounds/sfx_click");
    StepSeconds(counting.Source()->Clip()->Length());
    auto cheer = sound->PlaySFX("Sounds/sfx_yayyy");
    // Both handles now share one source, so asking the source alone would report the old effect as
    // playing. A handle has to answer for its own play.
    ASSERT_EQ(cheer.Source(), counting.Source());

    EXPECT_FALSE(counting.IsPlaying());
    EXPECT_FALSE(counting.Stop());
    EXPECT_TRUE(cheer.IsPlaying());

    EXPECT_TRUE(cheer.Stop());
    EXPECT_FALSE(cheer.Source()->IsPlaying());
}

TEST_F(SoundManagerTest, AMissingEffectPlaysNothingAndLeavesItsChannelFree)
{
    auto missing = sound->PlaySFX("Sounds/sfx_nothing_here");
    // A play id of 0 marks a handle whose effect never started.
    EXPECT_EQ(missing.PlayId(), 0u);
    EXPECT_FALSE(missing.IsPlaying());
    EXPECT_FALSE(missing.Stop());
    auto next = sound->PlaySFX("Sounds/sfx_click");
    EXPECT_EQ(next.Source(), missing.Source());
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(SoundManagerTest, DelayedEffectHoldsItsChannelWhileItWaits)
{
    auto delayed = sound->PlaySFX("Sounds/sfx_click", 0.5f);
    Step(10);
    // Ten frames are well short of the half-second delay, yet the handle already counts as
    // playing, which keeps the channel from being given away.
    EXPECT_TRUE(delayed.IsPlaying());
    EXPECT_NE(sound->PlaySFX("Sounds/sfx_click").Source(), delayed.Source());
}

TEST_F(SoundManagerTest, MusicFollowsItsVolumeAndMuteAndComparesClipNames)
{
    sound->SetVolumeBGM(0.6f);
    sound->PlayBGM("Sounds/bgm_main");
    EXPECT_TRUE(sound->IsPlayingBGM());
    EXPECT_TRUE(sound->IsPlayingBGM("bgm_main"));
    // The text is compared with the clip's own name, which has no folder, and not with the path it
    // was loaded from.
    EXPECT_FALSE(sound->IsPlayingBGM("Sounds/bgm_main"));
    EXPECT_TRUE(sound->IsPlayingBGM(Clip("bgm_main")));
    EXPECT_FALSE(sound->IsPlayingBGM(Clip("sfx_win")));
    EXPECT_FALSE(sound->IsPlayingBGM(std::shared_ptr<engine::AudioClip>()));

    auto* music = sound->GetGameObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Loop());
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
    sound->SetIsMuteBGM(true);
    EXPECT_EQ(music->Volume(), 0.0f);
    sound->SetIsMuteBGM(false);
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);

    Step(30);
    sound->PauseBGM();
    EXPECT_FALSE(sound->IsPlayingBGM());
    double kept = music->Time();
    Step(30);
    sound->ResumeBGM();
    EXPECT_TRUE(sound->IsPlayingBGM());
    // Thirty frames passed during the pause and none since the resume, so an equal time shows that
    // the position stood still.
    EXPECT_DOUBLE_EQ(music->Time(), kept);
    sound->StopBGM();
    EXPECT_FALSE(sound->IsPlayingBGM());

    sound->PlayBGM("Sounds/no_such_music", false);
    EXPECT_FALSE(sound->IsPlayingBGM());
}
