/*
 * Keeps each play as a state and a start time on the AudioSystem clock: its position is Now() less
 * _startedAt, and whether it has ended follows from that and the clip's length, not from the
 * mixer. PlayDelayed sets the state, Advance moves it on (from the per-frame poll, and first thing
 * in methods that need it current), StartMixer takes a channel and EndPlay gives it back. A
 * channel of -1 is an ordinary case: the play then runs its time in silence.
 */
#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource, "AudioSource");

namespace {
// Shared by every source, so an id never matches a play of another source either.
uint64_t sNextPlayId = 1;
} // namespace

AudioSource::AudioSource() { AudioSystem::Register(this); }

AudioSource::~AudioSource()
{
    // After a stop the channel is -1, which ReleaseChannel ignores, so this cuts only a play still
    // holding one.
    AudioSystem::ReleaseChannel(_channel, true);
    AudioSystem::Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == _clip)
        return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop)
{
    // Settles a finish already reached under the old setting; otherwise switching looping on would
    // revive a play that had ended.
    Advance();
    if (loop == _loop)
        return;
    // Looping ends after the current pass, so the position is brought back into it.
    double length = _clip ? _clip->Length() : 0;
    // A 3 s clip looping at 7.5 s gives a position of 1.5, so it ends 1.5 s from now; left at 7.5
    // it would count as finished at once.
    if (!loop && length > 0) {
        if (_state == State::Playing && Position() > 0)
            _startedAt = AudioSystem::Now() - std::fmod(Position(), length);
        else if (_state == State::Paused && _pausedAt > 0)
            _pausedAt = std::fmod(_pausedAt, length);
    }
    _loop = loop;
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    ApplyVolume();
}

uint64_t AudioSource::PlayDelayed(double seconds)
{
    if (!IsActiveAndEnabled()) {
        Log::Warning("[Audio] Play(): the audio source on \"" + GetGameObject()->Name() + "\" is disabled");
        return 0;
    }
    if (!_clip)
        return 0;
    EndPlay(true);
    _playId = sNextPlayId++;
    _state = State::Playing;
    _startedAt = AudioSystem::Now() + std::max(0.0, seconds);
    // Without a delay this reaches the mixer now rather than at the next poll. With a delay of 2 s
    // the position starts at -2, and nothing sounds until it reaches 0.
    Advance();
    return _playId;
}

void AudioSource::Pause()
{
    Advance();
    if (_state != State::Playing)
        return;
    // Read before the state changes, since Position() returns _pausedAt itself once paused. It is
    // negative for a play still waiting.
    _pausedAt = Position();
    _state = State::Paused;
    AudioSystem::PauseChannel(_channel);
}

void AudioSource::UnPause()
{
    if (_state != State::Paused)
        return;
    _state = State::Playing;
    // Paused at 2 s and resumed at clock time 10, the play gets a start of 8. One paused at -1
    // still has its second to wait.
    _startedAt = AudioSystem::Now() - _pausedAt;
    AudioSystem::ResumeChannel(_channel);
    Advance();
}

void AudioSource::Stop() { EndPlay(true); }

bool AudioSource::StopIfPlaying(uint64_t playId)
{
    Advance();
    // 0 is what a refused play returned, so it must not match a source that has never played.
    if (playId == 0 || playId != _playId || _state == State::Stopped)
        return false;
    Stop();
    return true;
}

bool AudioSource::IsStreaming() const { return _channel == AudioSystem::STREAM; }

// The state stays Playing until the next Advance, so the clock is asked as well.
bool AudioSource::IsPlaying() const { return _state == State::Playing && !Finished(); }

double AudioSource::Time() const
{
    if (_state == State::Stopped || Finished())
        return 0;
    double position = std::max(0.0, Position());
    double length = _clip ? _clip->Length() : 0;
    return _loop && length > 0 ? std::fmod(position, length) : position;
}

double AudioSource::Position() const
{
    switch (_state) {
    case State::Playing: return AudioSystem::Now() - _startedAt;
    case State::Paused: return _pausedAt;
    default: return 0;
    }
}

bool AudioSource::Finished() const
{
    double length = _clip ? _clip->Length() : 0;
    // A loop of no length would never end, so it finishes like a single pass.
    return _state != State::Stopped && (!_loop || length <= 0) && Position() >= length;
}

void AudioSource::Advance()
{
    if (_state == State::Stopped)
        return;
    if (Finished()) {
        // A clip played once finishes its own tail; a mixer loop has to be cut.
        EndPlay(_mixerLooping);
        return;
    }
    if (_state != State::Playing || Position() < 0)
        return;
    if (!_mixerStarted) {
        // A play asked for while every sound holds reaches the mixer once they go on.
        if (!AudioSystem::Paused())
            StartMixer();
    } else if (_loop && !_mixerLooping && _channel != -1 && !AudioSystem::IsSounding(_channel)) {
        // Looping was switched on after a single pass had been handed to the mixer.
        _mixerLooping = AudioSystem::Start(_channel, *_clip, true);
    }
}

void AudioSource::StartMixer()
{
    // Set even when no channel is found, so a silent play does not ask again every frame.
    _mixerStarted = true;
    _channel = AudioSystem::AcquireFor(*_clip);
    if (_channel == -1)
        return;
    // Set before the start, as the channel may still have the volume of its last holder.
    ApplyVolume();
    _mixerLooping = _loop;
    if (!AudioSystem::Start(_channel, *_clip, _loop)) {
        AudioSystem::ReleaseChannel(_channel, false);
        _channel = -1;
    }
}

// Leaves _playId as it is, so PlayId() goes on naming the latest play.
void AudioSource::EndPlay(bool halt)
{
    AudioSystem::ReleaseChannel(_channel, halt);
    _channel = -1;
    _state = State::Stopped;
    _pausedAt = 0;
    _mixerStarted = false;
    _mixerLooping = false;
}

// Muting leaves _volume alone, so unmuting brings it back. Without a channel nothing happens here.
void AudioSource::ApplyVolume() const { AudioSystem::SetChannelVolume(_channel, _mute ? 0.0f : _volume); }

void AudioSource::OnEnable()
{
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::VisitFields(FieldVisitor& v)
{
    Field(v, "clip", _clip);
    Field(v, "loop", _loop);
    Field(v, "volume", _volume);
    Field(v, "mute", _mute);
    Field(v, "playOnAwake", _playOnAwake);
}

} // namespace engine
