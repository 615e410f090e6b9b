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
    // the length; null when unreadable. While the mixer is still loading off the main thread, all of
    // that waits for the clip's first use, so that loading a scene does not wait for the mixer; an
    // unreadable file then gives a silent clip of no length, with the same error line.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, const std::string& path);

    // The asset's name: the last part of its path ("sfx_select").
    std::string Name() const;
    double Length() const { return Decoded()._length; }
    // Whether plays stream the clip from its file rather than from memory.
    bool IsStreamed() const { return !Decoded()._streamFile.empty(); }
    const std::filesystem::path& StreamFile() const { return Decoded()._streamFile; }
    // The decoded sound; null without a device. A streamed clip is decoded on the first call, made
    // only for a play that cannot have the mixer's one stream.
    Mix_Chunk* Chunk() const;

private:
    AudioClip() = default;
    // Decodes, or opens, or reads the length, as the device allows; false when the file is unreadable.
    bool Prepare(const std::filesystem::path& file) const;
    // The clip once a put-off decoding has been done.
    const AudioClip& Decoded() const;

    // Filled in on loading, or on the first use when that is put off.
    mutable ChunkPtr _chunk;
    mutable std::filesystem::path _streamFile;
    mutable double _length { 0 };
    // Set while the decoding is put off: the file to decode.
    mutable std::filesystem::path _pendingFile;
};

} // namespace engine
