#pragma once
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"

#include <cmath>
#include <string>

// Sources on plain objects, clips from the generated sounds, and time stepped in whole frames.
class AudioTest : public EngineTest {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void TearDown() override
    {
        engine::AudioSystem::SetVolume(1.0f);
        EngineTest::TearDown();
    }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name)
    {
        return engine::Resources::Load<engine::AudioClip>("Sounds/" + name);
    }

    static engine::AudioSource* MakeSource(const std::string& clip = "sfx_select", engine::GameObject* parent = nullptr)
    {
        auto* go = engine::GameObject::Create("Source", parent ? parent->GetTransform() : nullptr);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(Clip(clip));
        return source;
    }

    // Frames until `seconds` of game time have passed (rounded up to a whole frame).
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / FRAME - 1e-9))); }

    // Where the mixer sounds the source's play: its channel, or the music stream.
    static int Voice(const engine::AudioSource* source) { return source->IsStreaming() ? engine::AudioSystem::STREAM : source->Channel(); }
    static bool Sounding(int voice)
    {
        const auto* mix = engine::MixerLibrary::Get();
        return voice == engine::AudioSystem::STREAM ? mix->PlayingMusic() != 0 : voice >= 0 && mix->Playing(voice) != 0;
    }
    static bool Held(int voice)
    {
        const auto* mix = engine::MixerLibrary::Get();
        return (voice == engine::AudioSystem::STREAM ? mix->PausedMusic() : mix->Paused(voice)) != 0;
    }
    // The volume the mixer gives the voice, master volume included.
    static float Loudness(int voice)
    {
        const auto* mix = engine::MixerLibrary::Get();
        if (voice == engine::AudioSystem::STREAM)
            return static_cast<float>(mix->VolumeMusic(-1)) / MIX_MAX_VOLUME;
        return static_cast<float>(mix->Volume(voice, -1)) / MIX_MAX_VOLUME * mix->MasterVolume(-1) / MIX_MAX_VOLUME;
    }
};
