/*
 * Owns the device, the mixer's channels and the clock for every source, with the state they share
 * behind S(). A source gets a channel from AcquireFor, plays on it with Start and gives it back
 * with ReleaseChannel; it is handed out again only when it is neither held nor sounding. Poll
 * advances the sources by Now(), which needs no device. The state has no lock and belongs to the
 * main thread; only sIsMixerComing is shared with the loading thread.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SdlHandles.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Missing is remembered, so a failed opening is neither tried nor logged again until Close() sets
// Unopened.
enum class Device { Unopened, Open, Missing };

struct AudioState {
    Device Status { Device::Unopened };
    float Volume { 1.0f };
    // One entry for each mixer channel, true while a source holds it. A channel no longer held may
    // still be sounding a tail.
    std::vector<bool> Held;
    // Not owned: a source adds itself in its constructor and removes itself in its destructor.
    std::vector<AudioSource*> Sources;
    bool Paused { false };
    double PausedAt { 0 }; // unscaled time at which the pause began
    double PausedFor { 0 }; // unscaled seconds spent paused before it
    std::vector<int> PausedChannels; // what the pause holds, to be resumed with it
    MusicPtr Stream; // opened for the latest streamed play
    bool IsStreamHeld { false };
    float StreamVolume { 1.0f }; // the holder's; the master volume does not reach the stream
};

// Set from the hand-over of the mixer's loading to a background thread until that load is done.
std::atomic<bool> sIsMixerComing { false };

// Built on the first call, so it can be used while other statics are still being initialised.
AudioState& S()
{
    static AudioState state;
    return state;
}

// Scales to the mixer's whole steps: 0.5 gives 64 of 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void ApplyStreamVolume()
{
    const auto& s = S();
    // The master volume is multiplied in here: 0.5 under a master volume of 0.5 gives 0.25, or 32
    // of 128.
    MixerLibrary::Get()->VolumeMusic(MixerVolume(s.StreamVolume * s.Volume));
}

bool TakeStream(const std::filesystem::path& file)
{
    auto& s = S();
    const MixerLibrary* mix = MixerLibrary::Get();
    // A stream released without a halt may still be playing its tail, and its music must not be
    // freed under it.
    if (s.IsStreamHeld || mix->PlayingMusic())
        return false;
    s.Stream.reset();
    s.Stream.reset(mix->LoadMUS(file.c_str()));
    // A file that does not open leaves the stream free, and AcquireFor falls back to a decoded
    // chunk.
    s.IsStreamHeld = static_cast<bool>(s.Stream);
    return s.IsStreamHeld;
}

bool IsPlayingIn(const MixerLibrary& mix, int channel) { return (channel == AudioSystem::STREAM ? mix.PlayingMusic() : mix.Playing(channel)) != 0; }
bool IsPausedIn(const MixerLibrary& mix, int channel) { return (channel == AudioSystem::STREAM ? mix.PausedMusic() : mix.Paused(channel)) != 0; }

void PauseIn(const MixerLibrary& mix, int channel)
{
    if (channel == AudioSystem::STREAM)
        mix.PauseMusic();
    else
        mix.Pause(channel);
}

void ResumeIn(const MixerLibrary& mix, int channel)
{
    if (channel == AudioSystem::STREAM)
        mix.ResumeMusic();
    else
        mix.Resume(channel);
}

// Stands before the mixer calls made for a source's channel. It turns down -1, and every number
// once the device is closed, as Held is then empty.
bool IsKnown(int channel) { return channel == AudioSystem::STREAM ? S().IsStreamHeld : channel >= 0 && static_cast<size_t>(channel) < S().Held.size(); }

const bool sHooked = [] {
    App::AddSystemHook(EngineSystem::Audio, &AudioSystem::Poll);
    // The clock starts again from 0 with the next session.
    App::AddShutdownHook([] {
        auto& s = S();
        s.Paused = false;
        s.PausedAt = s.PausedFor = 0;
        s.PausedChannels.clear();
    });
    return true;
}();
} // namespace

bool AudioSystem::EnsureOpen()
{
    auto& s = S();
    if (s.Status != Device::Unopened)
        return s.Status == Device::Open;
    const MixerLibrary* mix = MixerLibrary::Get();
    if (!mix) {
        s.Status = Device::Missing;
        return false;
    }
    bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // A fixed format keeps decoded clips valid when the device is closed and opened again.
    if (!subsystem || mix->OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("[Audio] No audio device, sounds are silent: ") + SDL_GetError());
        // SDL counts the starts of a subsystem, so one that worked is undone when the device then
        // fails to open.
        if (subsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.Status = Device::Missing;
        return false;
    }
    mix->Init(MIX_INIT_OGG);
    // The mixer marks a paused channel with the tick count, so a pause within the first
    // millisecond after start-up would not hold.
    if (SDL_GetTicks64() == 0)
        SDL_Delay(1);
    // Sized by the count the mixer reports, so that Held and the mixer's channels match.
    s.Held.assign(mix->AllocateChannels(CHANNEL_STEP), false);
    // Applies a volume set while no device was open.
    mix->MasterVolume(MixerVolume(s.Volume));
    s.Status = Device::Open;
    return true;
}

std::function<void()> AudioSystem::MixerLoadJob()
{
    // Set by the caller rather than in the job, so clips loaded before the thread gets going
    // already put off their decoding.
    sIsMixerComing = true;
    return [] {
        MixerLibrary::Get();
        sIsMixerComing = false;
    };
}

bool AudioSystem::IsMixerComing() { return sIsMixerComing && S().Status == Device::Unopened; }

bool AudioSystem::HasDevice() { return S().Status == Device::Open; }

void AudioSystem::Close()
{
    auto& s = S();
    if (s.Status == Device::Open) {
        const MixerLibrary* mix = MixerLibrary::Get();
        // The order matters: playback halts, the music is freed while the mixer is still up, and
        // only then do the mixer and SDL's audio close.
        mix->HaltChannel(-1);
        mix->HaltMusic();
        s.Stream.reset();
        mix->CloseAudio();
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A play already handed to the mixer is not started again if the device reopens; it runs out
    // silently on the clock.
    for (auto* source : s.Sources)
        source->DropChannel();
    s.Held.clear();
    s.IsStreamHeld = false;
    s.PausedChannels.clear();
    s.Status = Device::Unopened;
}

float AudioSystem::Volume() { return S().Volume; }

void AudioSystem::SetVolume(float volume)
{
    S().Volume = std::clamp(volume, 0.0f, 1.0f);
    if (!HasDevice())
        return;
    MixerLibrary::Get()->MasterVolume(MixerVolume(S().Volume));
    if (S().IsStreamHeld)
        ApplyStreamVolume();
}

int AudioSystem::AcquireChannel()
{
    if (!EnsureOpen())
        return -1;
    auto& held = S().Held;
    for (size_t i = 0; i < held.size(); ++i)
        if (!held[i] && !MixerLibrary::Get()->Playing(static_cast<int>(i))) {
            held[i] = true;
            return static_cast<int>(i);
        }
    // With all 16 channels busy the mixer is asked for 32, and channel 16, the first new one, is
    // handed out. If the count did not grow there is none to give.
    int first = static_cast<int>(held.size());
    held.resize(MixerLibrary::Get()->AllocateChannels(first + CHANNEL_STEP), false);
    if (static_cast<int>(held.size()) <= first)
        return -1;
    held[first] = true;
    return first;
}

int AudioSystem::AcquireFor(const AudioClip& clip)
{
    if (!EnsureOpen())
        return -1;
    if (clip.IsStreamed() && TakeStream(clip.StreamFile()))
        return STREAM;
    return clip.Chunk() ? AcquireChannel() : -1;
}

bool AudioSystem::Start(int channel, const AudioClip& clip, bool loop)
{
    const MixerLibrary* mix = MixerLibrary::Get();
    if (channel == STREAM)
        return mix->PlayMusic(S().Stream.get(), loop ? -1 : 0) == 0;
    // A loop count of -1 repeats without end and 0 plays one pass; the last -1 sets no time limit.
    // Success here is a channel number, while PlayMusic returns 0.
    return mix->PlayChannelTimed(channel, clip.Chunk(), loop ? -1 : 0, -1) >= 0;
}

bool AudioSystem::IsSounding(int channel) { return IsKnown(channel) && IsPlayingIn(*MixerLibrary::Get(), channel); }

void AudioSystem::ReleaseChannel(int channel, bool halt)
{
    auto& s = S();
    if (!IsKnown(channel))
        return;
    if (channel == STREAM) {
        // Without a halt the music stays open for its tail, and the next TakeStream frees it.
        s.IsStreamHeld = false;
        if (halt) {
            MixerLibrary::Get()->HaltMusic();
            s.Stream.reset();
        }
        return;
    }
    if (halt)
        MixerLibrary::Get()->HaltChannel(channel);
    s.Held[channel] = false;
}

int AudioSystem::ChannelCount() { return static_cast<int>(S().Held.size()); }

void AudioSystem::SetChannelVolume(int channel, float volume)
{
    if (!IsKnown(channel))
        return;
    if (channel == STREAM) {
        S().StreamVolume = volume;
        ApplyStreamVolume();
    } else {
        MixerLibrary::Get()->Volume(channel, MixerVolume(volume));
    }
}

void AudioSystem::SetPaused(bool paused)
{
    auto& s = S();
    // A repeated pause must not move PausedAt, or the time already spent paused would count as
    // played.
    if (s.Paused == paused)
        return;
    if (paused) {
        s.PausedAt = Time::UnscaledSeconds();
        s.Paused = true;
        if (!HasDevice())
            return;
        // Tails of finished plays too: their channels are not handed out again while paused.
        const MixerLibrary& mix = *MixerLibrary::Get();
        auto hold = [&](int channel) {
            // A channel its own source has paused stays off the list, so the resume below does not
            // wake it.
            if (IsPlayingIn(mix, channel) && !IsPausedIn(mix, channel)) {
                PauseIn(mix, channel);
                s.PausedChannels.push_back(channel);
            }
        };
        hold(STREAM);
        for (int channel = 0; channel < ChannelCount(); ++channel)
            hold(channel);
        return;
    }
    s.PausedFor += Time::UnscaledSeconds() - s.PausedAt;
    s.Paused = false;
    // The list is emptied as it is taken, so the next pause starts a fresh one.
    for (int channel : std::exchange(s.PausedChannels, {}))
        if (HasDevice())
            ResumeIn(*MixerLibrary::Get(), channel);
}

bool AudioSystem::Paused() { return S().Paused; }

void AudioSystem::PauseChannel(int channel)
{
    if (!HasDevice() || !IsKnown(channel))
        return;
    PauseIn(*MixerLibrary::Get(), channel);
    // Taken off the list, or the end of the overall pause would resume a source that has since
    // paused itself.
    std::erase(S().PausedChannels, channel);
}

void AudioSystem::ResumeChannel(int channel)
{
    if (!HasDevice() || !IsKnown(channel))
        return;
    // During the overall pause the channel is only listed, and sounds once SetPaused(false) goes
    // through the list.
    if (S().Paused)
        S().PausedChannels.push_back(channel);
    else
        ResumeIn(*MixerLibrary::Get(), channel);
}

// Paused from 10 to 15, the clock reads 10 throughout; PausedFor then becomes 5, so at 16 it reads
// 11, with no jump at either end.
double AudioSystem::Now()
{
    const auto& s = S();
    return (s.Paused ? s.PausedAt : Time::UnscaledSeconds()) - s.PausedFor;
}

void AudioSystem::Register(AudioSource* source) { S().Sources.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(S().Sources, source); }

void AudioSystem::Poll()
{
    // Nothing reached from Advance may create or destroy a source, since that changes the vector
    // being walked.
    for (auto* source : S().Sources)
        source->Advance();
}

} // namespace engine
