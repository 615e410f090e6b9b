#pragma once
#include <SDL_mixer.h>

namespace engine {

// SDL_mixer, loaded with its decoders when the first sound needs it rather than at start (the decoders
// bring a few dozen libraries of their own). Only the functions the engine calls.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice { nullptr };
    decltype(&Mix_CloseAudio) CloseAudio { nullptr };
    decltype(&Mix_Init) Init { nullptr };
    decltype(&Mix_Quit) Quit { nullptr };
    decltype(&Mix_QuerySpec) QuerySpec { nullptr };
    decltype(&Mix_AllocateChannels) AllocateChannels { nullptr };
    decltype(&Mix_MasterVolume) MasterVolume { nullptr };
    decltype(&Mix_Volume) Volume { nullptr };
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW { nullptr };
    decltype(&Mix_FreeChunk) FreeChunk { nullptr };
    decltype(&Mix_FreeMusic) FreeMusic { nullptr };
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed { nullptr };
    decltype(&Mix_HaltChannel) HaltChannel { nullptr };
    decltype(&Mix_Pause) Pause { nullptr };
    decltype(&Mix_Resume) Resume { nullptr };
    decltype(&Mix_Playing) Playing { nullptr };
    decltype(&Mix_Paused) Paused { nullptr };
    decltype(&Mix_LoadMUS) LoadMUS { nullptr };
    decltype(&Mix_MusicDuration) MusicDuration { nullptr };
    decltype(&Mix_PlayMusic) PlayMusic { nullptr };
    decltype(&Mix_HaltMusic) HaltMusic { nullptr };
    decltype(&Mix_PauseMusic) PauseMusic { nullptr };
    decltype(&Mix_ResumeMusic) ResumeMusic { nullptr };
    decltype(&Mix_PlayingMusic) PlayingMusic { nullptr };
    decltype(&Mix_PausedMusic) PausedMusic { nullptr };
    decltype(&Mix_VolumeMusic) VolumeMusic { nullptr };

    // Loads the library on the first call; null, after one log line, when it cannot be.
    static const MixerLibrary* Get();
    // Whether an earlier call loaded it (freeing a chunk never loads the library).
    static const MixerLibrary* IfLoaded();
};

} // namespace engine
