#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How the desktop stand-ins behave, chosen by hand in <data folder>/services/behaviour.json, one
// object per service ("ads", "consent", ...). A missing or malformed file, section or value gives
// the defaults, with a log line.
class ServiceBehaviour {
public:
    // <data folder>/services, where the desktop stand-ins keep their state.
    static std::filesystem::path Folder();
    // The service's section; an empty object when there is none.
    static nlohmann::json Section(std::string_view service);

    // Readers of one value at `path` (dotted, for the log line) in a section.
    static double Seconds(const nlohmann::json& object, std::string_view key, double fallback, std::string_view path);
    static bool Flag(const nlohmann::json& object, std::string_view key, bool fallback, std::string_view path);
    // One of `choices`; its index.
    static size_t Choice(const nlohmann::json& object, std::string_view key, const std::vector<std::string_view>& choices, size_t fallback, std::string_view path);
    static const nlohmann::json& Object(const nlohmann::json& object, std::string_view key, std::string_view path);

    // The file's bytes, at most `limit`; none (with a log line) when missing, unreadable or larger.
    static std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::string_view who);
    // Written beside and renamed over, so a crash never leaves half a file; false with a log line.
    static bool WriteFile(const std::filesystem::path& file, const std::string& text, std::string_view who);

    static constexpr size_t MAX_FILE_BYTES = 1 << 20;
    static constexpr double MAX_SECONDS = 3600.0;
};

} // namespace platform
