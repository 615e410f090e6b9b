/*
 * Fills a table of SDL_mixer functions from a shared library opened at run time. Get() runs Load
 * once and returns the same table, or null, from then on, while IfLoaded() only reads the pointer
 * that a successful load has published.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

#include <atomic>

namespace engine {

namespace {
// Atomic because the load may run on a background thread while another thread asks IfLoaded().
std::atomic<const MixerLibrary*> sLoaded { nullptr };

const MixerLibrary* Load()
{
    // Static, as the functions bound below lie inside the library and are called long after this
    // returns.
    static SharedLibrary library(TANDEO_MIXER_LIBRARY);
    static MixerLibrary mixer;
    library.Bind(mixer.OpenAudioDevice, "Mix_OpenAudioDevice");
    library.Bind(mixer.CloseAudio, "Mix_CloseAudio");
    library.Bind(mixer.Init, "Mix_Init");
    library.Bind(mixer.Quit, "Mix_Quit");
    library.Bind(mixer.QuerySpec, "Mix_QuerySpec");
    library.Bind(mixer.AllocateChannels, "Mix_AllocateChannels");
    library.Bind(mixer.MasterVolume, "Mix_MasterVolume");
    library.Bind(mixer.Volume, "Mix_Volume");
    library.Bind(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
    library.Bind(mixer.FreeChunk, "Mix_FreeChunk");
    library.Bind(mixer.FreeMusic, "Mix_FreeMusic");
    library.Bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed");
    library.Bind(mixer.HaltChannel, "Mix_HaltChannel");
    library.Bind(mixer.Pause, "Mix_Pause");
    library.Bind(mixer.Resume, "Mix_Resume");
    library.Bind(mixer.Playing, "Mix_Playing");
    library.Bind(mixer.Paused, "Mix_Paused");
    library.Bind(mixer.LoadMUS, "Mix_LoadMUS");
    library.Bind(mixer.MusicDuration, "Mix_MusicDuration");
    library.Bind(mixer.PlayMusic, "Mix_PlayMusic");
    library.Bind(mixer.HaltMusic, "Mix_HaltMusic");
    library.Bind(mixer.PauseMusic, "Mix_PauseMusic");
    library.Bind(mixer.ResumeMusic, "Mix_ResumeMusic");
    library.Bind(mixer.PlayingMusic, "Mix_PlayingMusic");
    library.Bind(mixer.PausedMusic, "Mix_PausedMusic");
    library.Bind(mixer.VolumeMusic, "Mix_VolumeMusic");
    if (!library.IsOpen()) {
        Log::Warning("[Audio] The mixer library could not be loaded, sounds are silent: " + library.Error());
        return nullptr;
    }
    // Published only after every bind, so IfLoaded() never gives out a half-filled table.
    sLoaded = &mixer;
    return &mixer;
}
} // namespace

const MixerLibrary* MixerLibrary::Get()
{
    // A static's initialiser runs once: threads arriving meanwhile wait for it, and a failed load
    // is kept as null rather than tried again.
    static const MixerLibrary* mixer = Load();
    return mixer;
}

const MixerLibrary* MixerLibrary::IfLoaded() { return sLoaded; }

} // namespace engine
