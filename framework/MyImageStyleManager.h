#pragma once
#include "engine/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "framework/MyComponentSingleton.h"

#include <glm/glm.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MyClasses {

class MyImageStyleConfig;

// The table of named image looks, read from "Configs/MyImageStyleConfig.asset" unless one is set on
// the component. Without a table every style is unknown, so styled images stay as they are.
class MyImageStyleManager : public engine::Behaviour {
public:
    enum class EStyle {
        UNDEFINED = 0, COLOR_AQUA = 1, COLOR_BLACK = 2, COLOR_BLUE = 3, COLOR_BROWN = 4, COLOR_FUCHSIA = 5, COLOR_GOLD = 6, COLOR_GRAY = 7,
        COLOR_GREEN = 8, COLOR_MAROON = 9, COLOR_NAVY = 10, COLOR_OLIVE = 11, COLOR_ORANGE = 12, COLOR_PURPLE = 13, COLOR_RED = 14,
        COLOR_SILVER = 15, COLOR_TEAL = 16, COLOR_YELLOW = 17, COLOR_WHITE = 18, CUSTOM_COLOR_RED = 19, CUSTOM_COLOR_GREEN = 20,
        CUSTOM_COLOR_BLUE = 21, CUSTOM_COLOR_GOLD = 22, CUSTOM_COLOR_SILVER = 23, CUSTOM_COLOR_BROWN = 24, CUSTOM_COLOR_YELLOW = 25,
        CUSTOM_COLOR_ORANGE = 26, CUSTOM_COLOR_PURPLE = 27, CUSTOM_COLOR_GRAY = 28, SCENE_BACKGROUND_1 = 29, SCENE_BACKGROUND_2 = 30,
        SCENE_BACKGROUND_3 = 31, SCENE_BACKGROUND_4 = 32, SCENE_BACKGROUND_5 = 33, SCENE_HEADER_1 = 34, SCENE_HEADER_2 = 35,
        SCENE_HEADER_3 = 36, SCENE_HEADER_4 = 37, SCENE_HEADER_5 = 38, SCENE_BUTTON_1 = 39, SCENE_BUTTON_2 = 40, SCENE_BUTTON_3 = 41,
        SCENE_BUTTON_4 = 42, SCENE_BUTTON_5 = 43, POPUP_BACKGROUND_1 = 44, POPUP_BACKGROUND_2 = 45, POPUP_BACKGROUND_3 = 46,
        POPUP_BACKGROUND_4 = 47, POPUP_BACKGROUND_5 = 48, POPUP_HEADER_1 = 49, POPUP_HEADER_2 = 50, POPUP_HEADER_3 = 51,
        POPUP_HEADER_4 = 52, POPUP_HEADER_5 = 53, POPUP_BUTTON_1 = 54, POPUP_BUTTON_2 = 55, POPUP_BUTTON_3 = 56, POPUP_BUTTON_4 = 57,
        POPUP_BUTTON_5 = 58, SMALL_BUTTON_1 = 59, SMALL_BUTTON_2 = 60, SMALL_BUTTON_3 = 61, SMALL_BUTTON_4 = 62, SMALL_BUTTON_5 = 63,
        MEDIUM_BUTTON_1 = 64, MEDIUM_BUTTON_2 = 65, MEDIUM_BUTTON_3 = 66, MEDIUM_BUTTON_4 = 67, MEDIUM_BUTTON_5 = 68, LARGE_BUTTON_1 = 69,
        LARGE_BUTTON_2 = 70, LARGE_BUTTON_3 = 71, LARGE_BUTTON_4 = 72, LARGE_BUTTON_5 = 73, CUSTOM_BUTTON_1 = 74, CUSTOM_BUTTON_2 = 75,
        CUSTOM_BUTTON_3 = 76, CUSTOM_BUTTON_4 = 77, CUSTOM_BUTTON_5 = 78, CUSTOM_BUTTON_6 = 79, CUSTOM_BUTTON_7 = 80, CUSTOM_BUTTON_8 = 81,
        CUSTOM_BUTTON_9 = 82, CUSTOM_BUTTON_10 = 83, CUSTOM_1 = 84, CUSTOM_2 = 85, CUSTOM_3 = 86, CUSTOM_4 = 87, CUSTOM_5 = 88,
        CUSTOM_6 = 89, CUSTOM_7 = 90, CUSTOM_8 = 91, CUSTOM_9 = 92, CUSTOM_10 = 93, CUSTOM_11 = 94, CUSTOM_12 = 95, CUSTOM_13 = 96,
        CUSTOM_14 = 97, CUSTOM_15 = 98, CUSTOM_16 = 99, CUSTOM_17 = 100, CUSTOM_18 = 101, CUSTOM_19 = 102, CUSTOM_20 = 103, Length = 104
    };

    // How the picture is drawn; NO_OVERRIDE leaves the image's own setting.
    enum class EImageType { NO_OVERRIDE = 0, SIMPLE = 1, SIMPLE_PRESERVE_ASPECT = 2, SLICED = 3, SLICED_FILL_CENTER = 4 };

    struct MyImageStyleInfo {
        EStyle Style { EStyle::UNDEFINED };
        EImageType Type { EImageType::NO_OVERRIDE };
        std::shared_ptr<engine::Sprite> Image;
        std::shared_ptr<engine::Material> Material;
        engine::Color Color { 1.0f, 1.0f, 1.0f, 1.0f };
        // Applied only when both are above 0.
        glm::vec2 Size { 0.0f, 0.0f };
        std::string Note;
    };

    static constexpr std::string_view CONFIG_DIRECTORY = "Configs/";

    static MyImageStyleManager* Instance();

    const std::shared_ptr<MyImageStyleConfig>& Config() const { return mConfig; }
    void SetConfig(std::shared_ptr<MyImageStyleConfig> config) { mConfig = std::move(config); }
    // Index n holds the record of style n, where the table has one.
    const std::vector<std::optional<MyImageStyleInfo>>& Infos() const;
    void LoadConfig();
    // None for UNDEFINED, Length, numbers outside the styles and styles the table leaves out.
    const MyImageStyleInfo* GetInfo(EStyle style) const;

    // Style names for tables: "COLOR_AQUA" is 1; none for UNDEFINED, Length and unknown names.
    static std::optional<EStyle> StyleFromName(std::string_view name);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override { LoadConfig(); }

private:
    std::shared_ptr<MyImageStyleConfig> mConfig;

    static inline std::recursive_mutex mSingletonLock;
    static inline engine::Handle<MyImageStyleManager> mInstance;
};

} // namespace MyClasses
