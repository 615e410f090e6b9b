/*
 * Plays music through one audio source and effects through a pool of reusable ones, and keeps the
 * volume, mute and vibration settings in the preference store. The volume and mute setters write
 * the store first and then update the live sources, since the apply step reads the store again.
 * PlaySFX picks an idle source or adds one, and returns it paired with the id of that play, which
 * tells the caller's effect from a later one on the same source. Music playback calls do nothing
 * until Awake has created the music source.
 */
#include "framework/MySoundManager.h"

#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Vibration.h"
#include "framework/MyComponentSingleton.h"

#include <algorithm>

namespace MyClasses {

using engine::AudioClip;
using engine::AudioSource;
using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(MySoundManager, "MyClasses::MySoundManager");

// A reused source carries another play id, so an old SFXChannel reads false even while the source
// sounds; id 0 never counts as playing.
bool MySoundManager::SFXChannel::IsPlaying() const
{
    AudioSource* source = Source();
    return source && _playId != 0 && source->PlayId() == _playId && source->IsPlaying();
}

bool MySoundManager::SFXChannel::Stop() const
{
    AudioSource* source = Source();
    return source && source->StopIfPlaying(_playId);
}

MySoundManager* MySoundManager::Instance() { return detail::FindOrCreateComponent<MySoundManager>(mInstance, mSingletonLock, false); }

void MySoundManager::Awake() { mAudioSourceBGM = GetGameObject()->AddComponent<AudioSource>(); }

float MySoundManager::VolumeBGM() const { return PlayerPrefs::GetFloat(KEY_BGM_VOLUME, 1.0f); }

void MySoundManager::SetVolumeBGM(float value)
{
    PlayerPrefs::SetFloat(KEY_BGM_VOLUME, std::clamp(value, 0.0f, 1.0f));
    _ApplyVolumeBGM();
}

bool MySoundManager::IsMuteBGM() const { return PlayerPrefs::GetInt(KEY_BGM_MUTE, 0) == 1; }

// Mute is stored apart from the volume: with 0.7 stored, muting sets the source to 0 and unmuting
// brings 0.7 back.
void MySoundManager::SetIsMuteBGM(bool value)
{
    PlayerPrefs::SetInt(KEY_BGM_MUTE, value ? 1 : 0);
    _ApplyVolumeBGM();
}

float MySoundManager::VolumeSFX() const { return PlayerPrefs::GetFloat(KEY_SFX_VOLUME, 1.0f); }

void MySoundManager::SetVolumeSFX(float value)
{
    PlayerPrefs::SetFloat(KEY_SFX_VOLUME, std::clamp(value, 0.0f, 1.0f));
    _ApplyVolumeSFX();
}

bool MySoundManager::IsMuteSFX() const { return PlayerPrefs::GetInt(KEY_SFX_MUTE, 0) == 1; }

void MySoundManager::SetIsMuteSFX(bool value)
{
    PlayerPrefs::SetInt(KEY_SFX_MUTE, value ? 1 : 0);
    _ApplyVolumeSFX();
}

bool MySoundManager::IsEnableVibrate() const { return PlayerPrefs::GetInt(KEY_VIBRATE, 1) == 1; }

void MySoundManager::SetIsEnableVibrate(bool value) { PlayerPrefs::SetInt(KEY_VIBRATE, value ? 1 : 0); }

// Handles whose source is gone are skipped. fn must not start an effect, since a new channel can
// grow the list and invalidate the iterators.
template<class Fn>
void MySoundManager::_ForEachSFXFromLast(const Fn& fn)
{
    for (auto it = mListAudioSourceSFX.rbegin(); it != mListAudioSourceSFX.rend(); ++it)
        if (AudioSource* source = it->Get())
            fn(source);
}

void MySoundManager::_ApplyVolumeBGM()
{
    if (AudioSource* music = mAudioSourceBGM.Get())
        music->SetVolume(IsMuteBGM() ? 0.0f : VolumeBGM());
}

void MySoundManager::_ApplyVolumeSFX()
{
    float volume = IsMuteSFX() ? 0.0f : VolumeSFX();
    _ForEachSFXFromLast([volume](AudioSource* source) { source->SetVolume(volume); });
}

void MySoundManager::PlayBGM(const std::string& filename, bool isLoop, float delayTime)
{
    PlayBGM(engine::Resources::Load<AudioClip>(filename), isLoop, delayTime);
}

void MySoundManager::PlayBGM(std::shared_ptr<AudioClip> audioClip, bool isLoop, float delayTime)
{
    AudioSource* music = mAudioSourceBGM.Get();
    if (!music)
        return;
    // A null clip is set as well, so a failed load replaces the former music instead of letting it
    // go on.
    music->SetClip(std::move(audioClip));
    music->SetLoop(isLoop);
    music->SetVolume(IsMuteBGM() ? 0.0f : VolumeBGM());
    music->PlayDelayed(delayTime);
}

void MySoundManager::PauseBGM()
{
    if (AudioSource* music = mAudioSourceBGM.Get())
        music->Pause();
}

void MySoundManager::ResumeBGM()
{
    if (AudioSource* music = mAudioSourceBGM.Get())
        music->UnPause();
}

void MySoundManager::StopBGM()
{
    if (AudioSource* music = mAudioSourceBGM.Get())
        music->Stop();
}

// The name comparisons below dereference the clip right after this test, so it has to require one.
bool MySoundManager::IsPlayingBGM() const
{
    AudioSource* music = mAudioSourceBGM.Get();
    return music && music->Clip() && music->IsPlaying();
}

bool MySoundManager::IsPlayingBGM(const std::string& filename) const
{
    return IsPlayingBGM() && mAudioSourceBGM->Clip()->Name() == filename;
}

// Two clip objects with the same name count as the same music; a null clip matches nothing.
bool MySoundManager::IsPlayingBGM(const std::shared_ptr<AudioClip>& audioClip) const
{
    return IsPlayingBGM() && audioClip && mAudioSourceBGM->Clip()->Name() == audioClip->Name();
}

MySoundManager::SFXChannel MySoundManager::PlaySFX(const std::string& filename, float delayTime, float localVolume)
{
    return PlaySFX(engine::Resources::Load<AudioClip>(filename), delayTime, localVolume);
}

MySoundManager::SFXChannel MySoundManager::PlaySFX(std::shared_ptr<AudioClip> audioClip, float delayTime, float localVolume)
{
    AudioSource* source = _GetAudioSourceSFX();
    source->SetClip(std::move(audioClip));
    source->SetVolume((IsMuteSFX() ? 0.0f : VolumeSFX()) * localVolume);
    return SFXChannel(source, source->PlayDelayed(delayTime));
}

// A channel is free once its effect has finished or was stopped; one that waits, sounds or is
// paused is never taken, so an effect never cuts another.
AudioSource* MySoundManager::_GetAudioSourceSFX()
{
    // Nothing reserves the channel: until PlaySFX starts it, a second call would return the same
    // one.
    for (auto& handle : mListAudioSourceSFX)
        if (AudioSource* source = handle.Get(); source && !source->IsPlaying() && !source->IsPaused())
            return source;
    auto* source = GetGameObject()->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    mListAudioSourceSFX.emplace_back(source);
    return source;
}

// Paused effects hold on to their channels, so an effect started afterwards gets another one and
// is not paused with them.
void MySoundManager::PauseAllSFXs()
{
    _ForEachSFXFromLast([](AudioSource* source) { source->Pause(); });
}

void MySoundManager::ResumeAllSFXs()
{
    _ForEachSFXFromLast([](AudioSource* source) { source->UnPause(); });
}

void MySoundManager::StopAllSFXs()
{
    _ForEachSFXFromLast([](AudioSource* source) { source->Stop(); });
}

void MySoundManager::Vibrate()
{
    if (IsEnableVibrate())
        engine::Vibration::Vibrate();
}

} // namespace MyClasses
