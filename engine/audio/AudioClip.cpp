/*
 * Loads sound clips and works out their length, by a route that depends on the audio device and
 * the file's size. Load either prepares a clip at once or, while the mixer is still coming, only
 * notes the file; Decoded finishes that work on first use. Prepare reads headers when there is no
 * device, opens long files as streams and decodes short ones whole. Chunk decodes a streamed clip
 * only when its samples are asked for.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>
#include <utility>

namespace engine {

namespace {

// Starts from the highest byte, so the bytes 44 AC 00 00 (hex) give 44100. The caller must make
// sure that `size` bytes exist at `at`.
uint64_t ReadLittleEndian(const std::string& bytes, size_t at, int size)
{
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

constexpr size_t OGG_PAGE_HEADER = 27;

// The last page carries the end-of-stream flag; the page pattern may also turn up inside audio data.
std::optional<size_t> LastOggPage(const std::string& bytes)
{
    constexpr char END_OF_STREAM = 4;
    // Searches backwards and stops after a match at 0, where at - 1 would wrap round. The header
    // must fit in the file, so callers can read its fields without another check.
    for (size_t at = bytes.rfind("OggS"); at != std::string::npos; at = at == 0 ? std::string::npos : bytes.rfind("OggS", at - 1))
        if (at + OGG_PAGE_HEADER <= bytes.size() && bytes[at + 4] == 0 && (bytes[at + 5] & END_OF_STREAM))
            return at;
    return std::nullopt;
}

// An Ogg Vorbis stream's length: the last page's sample position over the rate in the first packet.
std::optional<double> OggVorbisLength(const std::string& bytes)
{
    if (bytes.size() < OGG_PAGE_HEADER || bytes.compare(0, 4, "OggS") != 0)
        return std::nullopt;
    // Byte 26 counts the one-byte segment sizes that follow the fixed header, so with one segment
    // the first packet starts at 28.
    size_t packet = OGG_PAGE_HEADER + static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < packet + 16 || bytes[packet] != 1 || bytes.compare(packet + 1, 6, "vorbis") != 0)
        return std::nullopt;
    auto rate = ReadLittleEndian(bytes, packet + 12, 4);
    auto last = LastOggPage(bytes);
    if (rate == 0 || !last)
        return std::nullopt;
    auto samples = static_cast<int64_t>(ReadLittleEndian(bytes, *last + 6, 8));
    // A position of -1 means that no packet ends on the page, so it gives no length.
    if (samples < 0)
        return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
}

std::optional<double> WaveLength(const std::filesystem::path& file)
{
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &data, &size))
        return std::nullopt;
    SDL_FreeWAV(data);
    int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0)
        return std::nullopt;
    // Whole frames over the rate: 176400 bytes of 16-bit stereo are 44100 frames, one second at
    // 44100 Hz.
    return static_cast<double>(size / frameBytes) / wav.freq;
}

// Without a device nothing is decoded; the length is read from the file's headers.
std::optional<double> LengthFromFile(const std::filesystem::path& file)
{
    auto bytes = Resources::ReadText(file);
    if (!bytes)
        return std::nullopt;
    if (bytes->compare(0, 4, "OggS") == 0)
        return OggVorbisLength(*bytes);
    return WaveLength(file);
}

ChunkPtr Decode(const std::filesystem::path& file)
{
    // The last argument makes the mixer close the file handle itself.
    return ChunkPtr(MixerLibrary::Get()->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
}

bool IsLong(const std::filesystem::path& file)
{
    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    // A file whose size cannot be read counts as short and goes to Decode.
    return !error && size > AudioClip::STREAM_FILE_BYTES;
}

// Opening the stream reads only the file's headers.
std::optional<double> StreamLength(const std::filesystem::path& file)
{
    MusicPtr music(MixerLibrary::Get()->LoadMUS(file.c_str()));
    if (!music)
        return std::nullopt;
    double seconds = MixerLibrary::Get()->MusicDuration(music.get());
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

std::optional<double> ChunkLength(const Mix_Chunk& chunk)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!MixerLibrary::Get()->QuerySpec(&frequency, &format, &channels))
        return std::nullopt;
    // The mixer converts chunks to the device's format on loading, so the frame size comes from
    // the device, not the file.
    int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk.alen / frameBytes) / frequency;
}

const bool sRegistered = [] {
    Resources::RegisterLoader<AudioClip>({ ".wav", ".ogg" }, &AudioClip::Load);
    return true;
}();

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, const std::string& path)
{
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->SetPath(path);
    if (AudioSystem::IsMixerComing()) {
        // The file is not checked yet: an unreadable one still gives a clip here, and its error is
        // logged on first use.
        clip->_pendingFile = file;
        return clip;
    }
    return clip->Prepare(file) ? clip : nullptr;
}

bool AudioClip::Prepare(const std::filesystem::path& file) const
{
    std::optional<double> length;
    if (!AudioSystem::EnsureOpen()) {
        length = LengthFromFile(file);
    } else if (IsLong(file)) {
        length = StreamLength(file);
        _streamFile = file;
    } else {
        _chunk = Decode(file);
        if (_chunk)
            length = ChunkLength(*_chunk);
    }
    if (!length) {
        Log::Error("[Audio] Load(): \"" + Path() + "\" is not a readable sound");
        _streamFile.clear();
        return false;
    }
    _length = *length;
    return true;
}

const AudioClip& AudioClip::Decoded() const
{
    if (!_pendingFile.empty()) {
        // Clearing the pending file before preparing means that it is tried once, even when it
        // fails.
        const auto file = std::exchange(_pendingFile, {});
        Prepare(file);
    }
    return *this;
}

Mix_Chunk* AudioClip::Chunk() const
{
    Decoded();
    // The decoded chunk is kept, so a streamed clip pays for full decoding once; without a device
    // the result stays null.
    if (!_chunk && IsStreamed() && AudioSystem::HasDevice())
        _chunk = Decode(_streamFile);
    return _chunk.get();
}

std::string AudioClip::Name() const
{
    const auto& path = Path();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace engine
