#pragma once
#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

// Plays one clip at a time. Every start gets a new play id, so a caller that kept the id of an
// earlier play can stop that play without cutting whatever the source plays since.
// Stops when disabled, deactivated or destroyed; plays its clip on enable when playOnAwake is set.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A different clip stops the current play.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Starts the clip from the beginning, restarting a current play; the new play's id, or 0 when
    // nothing can play (no clip, source disabled).
    uint64_t Play() { return PlayDelayed(0); }
    // Same, `seconds` from now; the source counts as playing while it waits.
    uint64_t PlayDelayed(double seconds);
    void Pause();
    void UnPause();
    void Stop();
    // Stops only while `playId` is still the current play (waiting, playing or paused); true when it did.
    bool StopIfPlaying(uint64_t playId);

    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }
    // Seconds into the clip; 0 once stopped or finished, kept while paused.
    double Time() const;
    // The current or latest play; 0 before the first.
    uint64_t PlayId() const { return _playId; }
    // The mixer channel sounding this source, -1 when none (or when it streams).
    int Channel() const { return _channel >= 0 ? _channel : -1; }
    // Whether the current play streams its clip through the mixer's music stream.
    bool IsStreaming() const;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    double Position() const;
    bool Finished() const;
    // Applies a finish the clock has reached and starts a delayed play whose time has come.
    void Advance();
    void StartMixer();
    void EndPlay(bool halt);
    void ApplyVolume() const;
    void DropChannel() { _channel = -1; }

    std::shared_ptr<AudioClip> _clip;
    bool _loop { false };
    float _volume { 1.0f };
    bool _mute { false };
    bool _playOnAwake { true };

    State _state { State::Stopped };
    uint64_t _playId { 0 };
    double _startedAt { 0 }; // clock time at which the clip's first sample plays
    double _pausedAt { 0 }; // position kept while paused
    int _channel { -1 }; // or AudioSystem::STREAM
    bool _mixerStarted { false };
    bool _mixerLooping { false };
};

} // namespace engine
