#pragma once
#include "engine/Asset.h"

#include <nlohmann/json.hpp>

namespace engine {

// A configuration record or any JSON document, loaded from "<path>.json" or "<path>.asset".
class JsonAsset : public Asset {
public:
    nlohmann::json Data;
};

} // namespace engine
