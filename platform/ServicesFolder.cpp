#include "platform/ServicesFolder.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "platform/ServiceBehaviour.h"

namespace platform {

namespace {
constexpr const char* WHO = "ServicesFolder";
} // namespace

nlohmann::json ServicesFolder::ReadJson(const std::filesystem::path& file)
{
    auto text = ServiceBehaviour::ReadSmallFile(file, WHO);
    if (!text)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    auto document = engine::ParseJson(*text);
    if (document.is_discarded())
        engine::Log::Warning(std::string("[") + WHO + "] \"" + file.string() + "\" is not JSON");
    return document;
}

bool ServicesFolder::WriteJson(const std::filesystem::path& file, const nlohmann::json& document)
{
    return ServiceBehaviour::WriteFile(file, document.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", WHO);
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
