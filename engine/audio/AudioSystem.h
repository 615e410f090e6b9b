#pragma once
#include <functional>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

// The mixer behind every audio source. The device opens on first use; mixer channels are added
// whenever all are busy, so a sound never waits or cuts another. A streamed clip plays through the
// mixer's one music stream while that is free, else decoded on a channel like any other. Sources run on the game's unscaled
// clock and are advanced once per frame on the main thread; the mixer only renders them, so without
// a device every source still plays for its clip's length, silently.
class AudioSystem {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int CHANNEL_STEP = 16;
    // Given for a channel, the mixer's music stream.
    static constexpr int STREAM = -2;

    // Opens the device on the first call; false, after one log line, when there is none.
    static bool EnsureOpen();
    // The mixer library's loading, for a background thread to run, so that the device opened later
    // need not wait for it; a use meanwhile waits for that load instead of starting its own. From this
    // call until the library is there, clips put off their decoding to their first use (AudioClip).
    static std::function<void()> MixerLoadJob();
    // Whether a clip loaded now should put off its decoding: the mixer is on its way and no device is open yet.
    static bool IsMixerComing();
    static bool HasDevice();
    // Closes the device; the next use opens it again. Playing sources carry on silently.
    static void Close();

    // The listener's volume over every source, 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    // A mixer channel that is neither held nor still sounding, adding channels when none is; -1 without a device.
    static int AcquireChannel();
    // `halt` cuts what the channel (or the stream) plays; otherwise its tail finishes before it is
    // handed out again.
    static void ReleaseChannel(int channel, bool halt);
    static int ChannelCount();

    // While paused (a full-screen ad is up) every sound holds: what plays is paused in the mixer, the clock
    // sources play by stands still, and a play started meanwhile waits. Resuming carries on from there;
    // a source paused on its own stays paused.
    static void SetPaused(bool paused);
    static bool Paused();

    // Seconds on the clock sources play by: unscaled time, less the time spent paused.
    static double Now();
    // Once per frame, from the app's frame: finishes plays whose time is up, starts delayed ones.
    static void Poll();

private:
    friend class AudioSource;
    // The stream for a streamed clip while it is neither held nor still sounding, else a channel;
    // -1 without a device or without a sound to play.
    static int AcquireFor(const AudioClip& clip);
    // Plays the clip from its start on what AcquireFor gave; false when the mixer refuses.
    static bool Start(int channel, const AudioClip& clip, bool loop);
    static bool IsSounding(int channel);
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void SetChannelVolume(int channel, float volume);
    // A source's own pause and resume of its channel, kept apart from the pause of every sound.
    static void PauseChannel(int channel);
    static void ResumeChannel(int channel);
};

} // namespace engine
