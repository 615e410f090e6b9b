#pragma once
#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace MyClasses {

// Music on one channel and effects on a set of channels that grows to the most effects sounding
// (or paused) at once; all of them audio sources on the manager's object. The player's settings
// live in the preference store and are read there at every use, never cached here. Setters do not
// save the store.
class MySoundManager : public engine::Behaviour {
public:
    static constexpr const char* KEY_BGM_VOLUME = "MyBGM_Volume";
    static constexpr const char* KEY_BGM_MUTE = "MyBGM_Mute";
    static constexpr const char* KEY_SFX_VOLUME = "MySFX_Volume";
    static constexpr const char* KEY_SFX_MUTE = "MySFX_Mute";
    static constexpr const char* KEY_VIBRATE = "MyVibrate";

    // One effect started by PlaySFX. Its channel returns to the pool as soon as the effect ends and
    // may then carry another effect, so Stop and IsPlaying only ever concern this effect.
    class SFXChannel {
    public:
        SFXChannel() = default;
        SFXChannel(engine::AudioSource* source, uint64_t playId) : _source(source), _playId(playId) { }

        // The channel the effect was given; null once the manager is gone.
        engine::AudioSource* Source() const { return _source.Get(); }
        // 0 when nothing could play (no clip).
        uint64_t PlayId() const { return _playId; }
        // While the effect waits for its delay or sounds; false while it is paused.
        bool IsPlaying() const;
        // Stops the effect if it still holds its channel; true when it did.
        bool Stop() const;

    private:
        engine::Handle<engine::AudioSource> _source;
        uint64_t _playId { 0 };
    };

    static MySoundManager* Instance();

    float VolumeBGM() const;
    // Clamped to [0, 1].
    void SetVolumeBGM(float value);
    bool IsMuteBGM() const;
    void SetIsMuteBGM(bool value);
    bool IsEnableBGM() const { return VolumeBGM() > 0 && !IsMuteBGM(); }

    float VolumeSFX() const;
    // Clamped to [0, 1]. Sets every effect channel to the plain effects volume, dropping the local
    // volume an effect was started with.
    void SetVolumeSFX(float value);
    bool IsMuteSFX() const;
    void SetIsMuteSFX(bool value);
    bool IsEnableSFX() const { return VolumeSFX() > 0 && !IsMuteSFX(); }

    bool IsEnableVibrate() const;
    void SetIsEnableVibrate(bool value);

    // Replaces whatever the music channel plays. A path without a clip leaves the channel silent.
    void PlayBGM(const std::string& filename, bool isLoop = true, float delayTime = 0);
    void PlayBGM(std::shared_ptr<engine::AudioClip> audioClip, bool isLoop = true, float delayTime = 0);
    void PauseBGM();
    void ResumeBGM();
    void StopBGM();
    bool IsPlayingBGM() const;
    // Compares clip names ("bgm_main"), not resource paths.
    bool IsPlayingBGM(const std::string& filename) const;
    bool IsPlayingBGM(const std::shared_ptr<engine::AudioClip>& audioClip) const;

    // Plays at the effects volume (0 while muted) times `localVolume`, on a free channel or a new one.
    SFXChannel PlaySFX(const std::string& filename, float delayTime = 0, float localVolume = 1);
    SFXChannel PlaySFX(std::shared_ptr<engine::AudioClip> audioClip, float delayTime = 0, float localVolume = 1);
    void PauseAllSFXs();
    void ResumeAllSFXs();
    void StopAllSFXs();

    // One short vibration while the switch is on.
    void Vibrate();

    size_t SFXChannelCount() const { return mListAudioSourceSFX.size(); }

protected:
    void Awake() override;

private:
    engine::AudioSource* _GetAudioSourceSFX();
    void _ApplyVolumeBGM();
    void _ApplyVolumeSFX();
    template<class Fn>
    void _ForEachSFXFromLast(const Fn& fn);

    engine::Handle<engine::AudioSource> mAudioSourceBGM;
    std::vector<engine::Handle<engine::AudioSource>> mListAudioSourceSFX;

    static inline std::recursive_mutex mSingletonLock;
    static inline engine::Handle<MySoundManager> mInstance;
};

} // namespace MyClasses
