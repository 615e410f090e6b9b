#pragma once
#include "engine/Resources.h"
#include "engine/SdlHandles.h"

#include <memory>
#include <string>

namespace engine {

// A sound (WAV or OGG), loaded by resource path ("Sounds/sfx_select"). Short sounds are decoded
// whole; a long one (music) is played from its file as it goes, since decoded to the device's
// format it would take several times its file's size. Without an audio device the clip carries only
// its length, which is all a silent source needs.
class AudioClip : public Asset {
public:
    // Files above this size are streamed rather than decoded.
    static constexpr uintmax_t STREAM_FILE_BYTES = uintmax_t(1) << 20;

    // Decodes (or, for a long sound, opens) through the mixer when the device is open, else reads only
    // the length; null when unreadable.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, const std::string& path);

    // The asset's name: the last part of its path ("sfx_select").
    std::string Name() const;
    double Length() const { return _length; }
    // Whether plays stream the clip from its file rather than from memory.
    bool IsStreamed() const { return !_streamFile.empty(); }
    const std::filesystem::path& StreamFile() const { return _streamFile; }
    // The decoded sound; null without a device. A streamed clip is decoded on the first call, made
    // only for a play that cannot have the mixer's one stream.
    Mix_Chunk* Chunk() const;

private:
    AudioClip() = default;

    mutable ChunkPtr _chunk;
    std::filesystem::path _streamFile;
    double _length { 0 };
};

} // namespace engine
