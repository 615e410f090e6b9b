#pragma once
#include "engine/Resources.h"
#include "engine/SdlHandles.h"

#include <memory>
#include <string>

namespace engine {

// A decoded sound (WAV or OGG), loaded by resource path ("Sounds/sfx_select"). Without an audio
// device the clip carries only its length, which is all a silent source needs.
class AudioClip : public Asset {
public:
    // Decodes through the mixer when the device is open, else reads only the length; null when unreadable.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, const std::string& path);

    // The asset's name: the last part of its path ("sfx_select").
    std::string Name() const;
    double Length() const { return _length; }
    Mix_Chunk* Chunk() const { return _chunk.get(); }

private:
    AudioClip() = default;

    ChunkPtr _chunk;
    double _length { 0 };
};

} // namespace engine
