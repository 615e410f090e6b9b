#pragma once
#include "engine/Behaviour.h"
#include "engine/render/Texture.h"
#include "framework/MyComponentSingleton.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MyClasses {

class MyTextStyleConfig;

// The table of named text looks, read from "Configs/MyTextStyleConfig.asset" unless one is set on the
// component. Without a table every style is unknown, so styled texts stay as they are.
class MyTextStyleManager : public engine::Behaviour {
public:
    enum class EStyle {
        UNDEFINED = 0, SCENE_TITLE_1 = 1, SCENE_TITLE_2 = 2, SCENE_TITLE_3 = 3, SCENE_TITLE_4 = 4, SCENE_TITLE_5 = 5, SCENE_BUTTON_1 = 6,
        SCENE_BUTTON_2 = 7, SCENE_BUTTON_3 = 8, SCENE_BUTTON_4 = 9, SCENE_BUTTON_5 = 10, POPUP_TITLE_1 = 11, POPUP_TITLE_2 = 12,
        POPUP_TITLE_3 = 13, POPUP_TITLE_4 = 14, POPUP_TITLE_5 = 15, POPUP_BUTTON_1 = 16, POPUP_BUTTON_2 = 17, POPUP_BUTTON_3 = 18,
        POPUP_BUTTON_4 = 19, POPUP_BUTTON_5 = 20, SMALL_BUTTON_1 = 21, SMALL_BUTTON_2 = 22, SMALL_BUTTON_3 = 23, SMALL_BUTTON_4 = 24,
        SMALL_BUTTON_5 = 25, MEDIUM_BUTTON_1 = 26, MEDIUM_BUTTON_2 = 27, MEDIUM_BUTTON_3 = 28, MEDIUM_BUTTON_4 = 29, MEDIUM_BUTTON_5 = 30,
        LARGE_BUTTON_1 = 31, LARGE_BUTTON_2 = 32, LARGE_BUTTON_3 = 33, LARGE_BUTTON_4 = 34, LARGE_BUTTON_5 = 35, CUSTOM_BUTTON_1 = 36,
        CUSTOM_BUTTON_2 = 37, CUSTOM_BUTTON_3 = 38, CUSTOM_BUTTON_4 = 39, CUSTOM_BUTTON_5 = 40, CUSTOM_BUTTON_6 = 41, CUSTOM_BUTTON_7 = 42,
        CUSTOM_BUTTON_8 = 43, CUSTOM_BUTTON_9 = 44, CUSTOM_BUTTON_10 = 45, MONEY_TEXT_1 = 46, MONEY_TEXT_2 = 47, MONEY_TEXT_3 = 48,
        MONEY_TEXT_4 = 49, MONEY_TEXT_5 = 50, TINY_TEXT_1 = 51, TINY_TEXT_2 = 52, TINY_TEXT_3 = 53, TINY_TEXT_4 = 54, SMALL_TEXT_1 = 55,
        SMALL_TEXT_2 = 56, SMALL_TEXT_3 = 57, SMALL_TEXT_4 = 58, MEDIUM_TEXT_1 = 59, MEDIUM_TEXT_2 = 60, MEDIUM_TEXT_3 = 61,
        MEDIUM_TEXT_4 = 62, LARGE_TEXT_1 = 63, LARGE_TEXT_2 = 64, LARGE_TEXT_3 = 65, LARGE_TEXT_4 = 66, HUGE_TEXT_1 = 67, HUGE_TEXT_2 = 68,
        HUGE_TEXT_3 = 69, HUGE_TEXT_4 = 70, GIGANTIC_TEXT_1 = 71, GIGANTIC_TEXT_2 = 72, GIGANTIC_TEXT_3 = 73, GIGANTIC_TEXT_4 = 74,
        CUSTOM_1 = 75, CUSTOM_2 = 76, CUSTOM_3 = 77, CUSTOM_4 = 78, CUSTOM_5 = 79, CUSTOM_6 = 80, CUSTOM_7 = 81, CUSTOM_8 = 82,
        CUSTOM_9 = 83, CUSTOM_10 = 84, CUSTOM_11 = 85, CUSTOM_12 = 86, CUSTOM_13 = 87, CUSTOM_14 = 88, CUSTOM_15 = 89, CUSTOM_16 = 90,
        CUSTOM_17 = 91, CUSTOM_18 = 92, CUSTOM_19 = 93, CUSTOM_20 = 94, Length = 95
    };

    struct MyTextStyleInfo {
        EStyle Type { EStyle::UNDEFINED };
        // A font name or resource path, as texts take it; empty keeps the text's font.
        std::string Font;
        int FontSizeMin { 0 };
        int FontSizeMax { 0 }; // kept with the record, not applied
        engine::Color Color { 1.0f, 1.0f, 1.0f, 1.0f };
        std::string Note;
    };

    static constexpr std::string_view CONFIG_DIRECTORY = "Configs/";

    static MyTextStyleManager* Instance();

    const std::shared_ptr<MyTextStyleConfig>& Config() const { return mConfig; }
    void SetConfig(std::shared_ptr<MyTextStyleConfig> config) { mConfig = std::move(config); }
    // Index n holds the record of style n, where the table has one.
    const std::vector<std::optional<MyTextStyleInfo>>& Infos() const;
    void LoadConfig();
    // None for UNDEFINED, Length, numbers outside the styles and styles the table leaves out.
    const MyTextStyleInfo* GetInfo(EStyle type) const;

    // Style names for tables: "SCENE_TITLE_1" is 1; none for UNDEFINED, Length and unknown names.
    static std::optional<EStyle> StyleFromName(std::string_view name);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override { LoadConfig(); }

private:
    std::shared_ptr<MyTextStyleConfig> mConfig;

    static inline std::recursive_mutex mSingletonLock;
    static inline engine::Handle<MyTextStyleManager> mInstance;
};

} // namespace MyClasses
