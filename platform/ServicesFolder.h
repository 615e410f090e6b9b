#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// JSON documents of the desktop stand-ins under a folder of their own, on top of ServiceBehaviour's
// size-checked reads and whole-file writes. Everything read from there is outside input.
class ServicesFolder {
public:
    // The document in the file; discarded (is_discarded()) when missing, too large or not JSON.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    // Written beside and renamed over, so a crash never leaves half a document; false on failure.
    static bool WriteJson(const std::filesystem::path& file, const nlohmann::json& document);
    // The text under the folder's behaviour.json section and key: how a person chooses outcomes by hand.
    static std::string Behaviour(const std::filesystem::path& folder, std::string_view section, std::string_view key, std::string fallback);
};

} // namespace platform
