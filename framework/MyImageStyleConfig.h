#pragma once
#include "engine/Resources.h"
#include "framework/MyImageStyleManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MyClasses {

// The image style table asset: { "Infos": [ { "Style": "POPUP_BACKGROUND_1", "Type": "SLICED_FILL_CENTER",
// "Image": "Sprites/Panel", "Material": "Materials/MyGrayscale", "Color": [1, 1, 1, 1], "Size": [600, 400],
// "Note": "" }, ... ] }. A record without "Style" is the style numbered by its place; a picture or
// material that cannot be found leaves the record without it, with a warning; an unreadable record
// is left out with an error line.
class MyImageStyleConfig : public engine::Asset {
public:
    using MyImageStyleInfo = MyImageStyleManager::MyImageStyleInfo;

    std::vector<std::optional<MyImageStyleInfo>> Infos;

    // Null, after an error line, when the document holds no "Infos" list.
    static std::shared_ptr<MyImageStyleConfig> FromJson(const nlohmann::json& data, const std::string& path);
};

} // namespace MyClasses
