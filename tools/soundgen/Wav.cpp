/*
 * Builds a whole WAV file in memory, a 44-byte header followed by the samples, and writes it to
 * disk in one call. Put lays down the numeric fields and samples low byte first, as RIFF requires,
 * whatever the machine's own byte order.
 */
#include "Wav.h"

#include <fstream>
#include <string>

namespace soundgen {

namespace {
void Put(std::string& out, uint32_t value, int bytes)
{
    // 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}
} // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate)
{
    constexpr uint32_t CHANNELS = 1, BYTES_PER_SAMPLE = 2;
    auto dataBytes = static_cast<uint32_t>(samples.size() * BYTES_PER_SAMPLE);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4); // format chunk size
    Put(out, 1, 2); // PCM
    Put(out, CHANNELS, 2);
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate) * CHANNELS * BYTES_PER_SAMPLE, 4);
    Put(out, CHANNELS * BYTES_PER_SAMPLE, 2);
    Put(out, BYTES_PER_SAMPLE * 8, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (int16_t s : samples)
        Put(out, static_cast<uint16_t>(s), 2);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

} // namespace soundgen
