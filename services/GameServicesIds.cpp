/*
 * Turns a role key into its configured id through a map that is filled from a JSON asset on the
 * first lookup and then kept.
 */
#include "services/GameServicesIds.h"

#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <map>

namespace Tandeo {

namespace {

constexpr const char* CONFIG_PATH = "Configs/GameServicesIds";

// The transparent comparator lets Id() search by string_view without building a std::string.
const std::map<std::string, std::string, std::less<>>& ConfiguredIds()
{
    // A failed load is kept as an empty map, so it is neither retried nor warned about again.
    static const std::map<std::string, std::string, std::less<>> ids = [] {
        std::map<std::string, std::string, std::less<>> result;
        auto asset = engine::Resources::Load<engine::JsonAsset>(CONFIG_PATH);
        if (!asset || !asset->Data.is_object()) {
            engine::Log::Warning(std::string("[GameServicesIds] Id(): Could not find file \"") + CONFIG_PATH + "\"; role keys stand for the ids");
            return result;
        }
        // Non-string and empty ids are skipped, so Id() returns those role keys unchanged.
        for (const auto& [role, id] : asset->Data.items())
            if (id.is_string() && !id.get_ref<const std::string&>().empty())
                result[role] = id.get<std::string>();
        return result;
    }();
    return ids;
}

} // namespace

std::string GameServicesIds::Id(std::string_view roleKey)
{
    const auto& ids = ConfiguredIds();
    auto it = ids.find(roleKey);
    return it == ids.end() ? std::string(roleKey) : it->second;
}

} // namespace Tandeo
