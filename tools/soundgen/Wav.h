#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

// Writes 16-bit mono PCM as a RIFF WAVE file; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate);

} // namespace soundgen
