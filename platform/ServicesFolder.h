#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// The desktop stand-ins keep their state as JSON files a person can read and edit under
// <data folder>/services/. Everything read from there is outside input.
class ServicesFolder {
public:
    // Files larger than this are not ours.
    static constexpr std::uintmax_t MAX_FILE_SIZE = 1024 * 1024;

    // The document in the file; discarded (is_discarded()) when missing, too large or not JSON.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    // Writes through a temporary file so that a crash never leaves half a document; false on failure.
    static bool WriteJson(const std::filesystem::path& file, const nlohmann::json& document);
    static bool AppendLine(const std::filesystem::path& file, const std::string& line);
    // The text under behaviour.json's section and key: how a person chooses outcomes by hand.
    static std::string Behaviour(const std::filesystem::path& folder, std::string_view section, std::string_view key, std::string fallback);
};

} // namespace platform
