#pragma once
#include "engine/Resources.h"
#include "framework/MyTextStyleManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MyClasses {

// The text style table asset: { "Infos": [ { "Type": "SCENE_TITLE_1", "Font": "Fonts/Title",
// "FontSizeMin": 48, "FontSizeMax": 60, "Color": [1, 1, 1, 1], "Note": "" }, ... ] }. A record
// without "Type" is the style numbered by its place; an unreadable record is left out with an error line.
class MyTextStyleConfig : public engine::Asset {
public:
    using MyTextStyleInfo = MyTextStyleManager::MyTextStyleInfo;

    std::vector<std::optional<MyTextStyleInfo>> Infos;

    // Null, after an error line, when the document holds no "Infos" list.
    static std::shared_ptr<MyTextStyleConfig> FromJson(const nlohmann::json& data, const std::string& path);
};

} // namespace MyClasses
