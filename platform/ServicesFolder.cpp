#include "platform/ServicesFolder.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"

#include <fstream>
#include <sstream>

namespace platform {

nlohmann::json ServicesFolder::ReadJson(const std::filesystem::path& file)
{
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    if (size > MAX_FILE_SIZE) {
        engine::Log::Warning("ServicesFolder: " + file.string() + " is too large to read");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded())
        engine::Log::Warning("ServicesFolder: " + file.string() + " is not JSON");
    return document;
}

bool ServicesFolder::WriteJson(const std::filesystem::path& file, const nlohmann::json& document)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(4) << '\n';
        if (!out)
            return false;
    }
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

bool ServicesFolder::AppendLine(const std::filesystem::path& file, const std::string& line)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line << '\n';
    return static_cast<bool>(out);
}

std::string ServicesFolder::Behaviour(const std::filesystem::path& folder, std::string_view section, std::string_view key, std::string fallback)
{
    std::error_code ec;
    if (!std::filesystem::exists(folder / "behaviour.json", ec))
        return fallback;
    auto document = ReadJson(folder / "behaviour.json");
    if (!document.is_object())
        return fallback;
    auto it = document.find(section);
    return it == document.end() ? fallback : engine::JsonString(*it, key, std::move(fallback));
}

} // namespace platform
