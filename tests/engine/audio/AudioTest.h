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

    static bool Sounding(int channel) { return channel >= 0 && engine::MixerLibrary::Get()->Playing(channel) != 0; }
};
