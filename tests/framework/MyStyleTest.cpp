/*
 * Checks how text and image styles are looked up in JSON tables and applied to components. A style
 * has a name and a number; the manager finds its record in the table, and the style component
 * copies that record to the text or image on the same object. One test reads the shipped tables,
 * while the table tests write small ones of their own before the manager is first asked for them.
 * They cover bad records, missing tables, styles that templates place, and what a record leaves
 * unchanged when it lacks a field.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/MyImageStyle.h"
#include "framework/MyImageStyleConfig.h"
#include "framework/MyTextStyle.h"
#include "framework/MyTextStyleConfig.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace MyClasses;
using TextStyle = MyTextStyleManager::EStyle;
using ImageStyle = MyImageStyleManager::EStyle;
using EImageType = MyImageStyleManager::EImageType;

// The numbers are part of the data format, since templates and tables may store a style as a plain
// number, such as 1 for SCENE_TITLE_1 or 94 for the text style CUSTOM_20. A name added in the
// middle of the enum would shift the meaning of every number after it.
TEST(StyleNames, NumberedInDeclaredOrder)
{
    EXPECT_EQ(MyTextStyleManager::StyleFromName("SCENE_TITLE_1"), TextStyle::SCENE_TITLE_1);
    EXPECT_EQ(static_cast<int>(*MyTextStyleManager::StyleFromName("CUSTOM_BUTTON_10")), 45);
    EXPECT_EQ(static_cast<int>(*MyTextStyleManager::StyleFromName("GIGANTIC_TEXT_4")), 74);
    EXPECT_EQ(static_cast<int>(*MyTextStyleManager::StyleFromName("CUSTOM_20")), 94);
    EXPECT_EQ(static_cast<int>(*MyImageStyleManager::StyleFromName("COLOR_WHITE")), 18);
    EXPECT_EQ(static_cast<int>(*MyImageStyleManager::StyleFromName("CUSTOM_COLOR_GRAY")), 28);
    EXPECT_EQ(static_cast<int>(*MyImageStyleManager::StyleFromName("SCENE_BACKGROUND_1")), 29);
    EXPECT_EQ(static_cast<int>(*MyImageStyleManager::StyleFromName("CUSTOM_20")), 103);
    // UNDEFINED and Length are enumerators but not styles. The rest are near misses: a number just
    // outside 1 to 20, a leading zero, a missing number and a trailing digit.
    for (std::string_view bad : { "UNDEFINED", "Length", "CUSTOM_21", "CUSTOM_0", "CUSTOM_01", "SCENE_TITLE_", "COLOR_AQUA1", "" }) {
        EXPECT_EQ(MyTextStyleManager::StyleFromName(bad), std::nullopt) << bad;
        EXPECT_EQ(MyImageStyleManager::StyleFromName(bad), std::nullopt) << bad;
    }
}

class StyleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The shipped tables and those written by the tests answer to the same paths, so a table
        // cached by one test would be served to the next; the cache is emptied on both sides.
        engine::Resources::ClearCache();
    }
    void TearDown() override
    {
        engine::Resources::ClearCache();
        EngineTest::TearDown();
    }
};

TEST_F(StyleTest, ShippedTablesLoad)
{
    const auto* title = MyTextStyleManager::Instance()->GetInfo(TextStyle::SCENE_TITLE_1);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Type, TextStyle::SCENE_TITLE_1);
    EXPECT_GT(title->FontSizeMin, 0);
    const auto* red = MyImageStyleManager::Instance()->GetInfo(ImageStyle::COLOR_RED);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Color, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(Logs.Lines().empty()) << Logs.Lines().front().Text;
    EXPECT_EQ(MyTextStyleManager::Instance(), MyTextStyleManager::Instance());
}

class StyleTableTest : public StyleTest {
protected:
    void SetUp() override
    {
        StyleTest::SetUp();
        dir = std::make_unique<ResourceDir>(DataDir / "Resources");
        // IMG_SavePNG does not create folders, so the one for test pictures has to exist
        // beforehand.
        std::filesystem::create_directories(DataDir / "Resources" / "Sprites");
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the resource directory goes before the base
        // fixture whose DataDir it was built on.
        dir.reset();
        StyleTest::TearDown();
    }
    std::unique_ptr<ResourceDir> dir;
};

TEST_F(StyleTableTest, RecordsArePlacedByStyleAndBadOnesLeftOut)
{
    // A record without a Type takes the style of its place in the list, so the second one, at
    // index 1, becomes SCENE_TITLE_1. A Type, as name or number, overrides the place. Of the seven
    // records three are kept; the other four leave their styles empty and account for three log
    // lines, and none of them stops the load.
    dir->Write("Configs/MyTextStyleConfig.asset", R"({ "Infos": [
        { "Note": "place 0 is no style" },
        { "FontSizeMin": 11 },
        { "Type": "POPUP_TITLE_2", "Font": "Fonts/Title", "FontSizeMin": 30, "Color": [0, 0.5, 1] },
        { "Type": 94, "FontSizeMin": 94 },
        { "Type": "Length", "FontSizeMin": 1 },
        { "Type": "SMALL_TEXT_1", "FontSizeMin": "big" },
        7
    ] })");
    auto* manager = MyTextStyleManager::Instance();
    ASSERT_NE(manager->Config(), nullptr);
    EXPECT_EQ(manager->GetInfo(TextStyle::SCENE_TITLE_1)->FontSizeMin, 11);
    const auto* popup = manager->GetInfo(TextStyle::POPUP_TITLE_2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Font, "Fonts/Title");
    // Three colour numbers are enough; the alpha is then 1.
    EXPECT_EQ(popup->Color, engine::Color(0, 0.5f, 1, 1));
    EXPECT_EQ(manager->GetInfo(TextStyle::CUSTOM_20)->FontSizeMin, 94);
    // SCENE_TITLE_2 has no record although something stands at index 2, because that record names
    // POPUP_TITLE_2. The numbers -3 and 500 lie outside the table and must give null, not a read
    // past its ends.
    for (auto none : { TextStyle::UNDEFINED, TextStyle::Length, TextStyle::SMALL_TEXT_1, TextStyle::SCENE_TITLE_2, static_cast<TextStyle>(-3),
             static_cast<TextStyle>(500) })
        EXPECT_EQ(manager->GetInfo(none), nullptr) << static_cast<int>(none);
    EXPECT_EQ(Logs.Count("[MyTextStyleConfig] Load(): \"Configs/MyTextStyleConfig\" has a record of no style"), 1);
    EXPECT_EQ(Logs.Count("[MyTextStyleConfig] Load(): \"Configs/MyTextStyleConfig\" has an unreadable record"), 2);
}

TEST_F(StyleTableTest, MissingTablesLeaveObjectsAlone)
{
    auto* go = engine::GameObject::CreateUI("Label");
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(13);
    go->AddComponent<MyTextStyle>()->SetStyle(TextStyle::SCENE_TITLE_1);
    EXPECT_EQ(text->FontSize(), 13);
    EXPECT_EQ(MyTextStyleManager::Instance()->Config(), nullptr);
    EXPECT_TRUE(Logs.Contains("[MyTextStyleManager] LoadConfig(): Could not find file \"Configs/MyTextStyleConfig.asset\""));

    // A file that exists but lacks the Infos list is reported differently from a missing file, and
    // leaves the image just as untouched.
    dir->Write("Configs/MyImageStyleConfig.asset", R"({ "NotInfos": [] })");
    auto* image = engine::GameObject::CreateUI("Picture")->AddComponent<engine::Image>();
    image->GetGameObject()->AddComponent<MyImageStyle>()->SetStyle(ImageStyle::COLOR_RED);
    EXPECT_EQ(image->GetColor(), engine::Color(1.0f));
    EXPECT_TRUE(Logs.Contains("[MyImageStyleConfig] Load(): \"Configs/MyImageStyleConfig\" has no Infos list"));
}

TEST_F(StyleTableTest, TextStyleSetsFontSizeAndColour)
{
    dir->Write("Configs/MyTextStyleConfig.asset", R"({ "Infos": [
        { "Type": "SCENE_TITLE_1", "Font": "Fonts/Title", "FontSizeMin": 48, "FontSizeMax": 60, "Color": [1, 0, 0, 1] },
        { "Type": "SMALL_TEXT_1", "FontSizeMin": 20, "Color": [0, 1, 0, 0.5] }
    ] })");
    auto* go = engine::GameObject::CreateUI("Label");
    auto* text = go->AddComponent<engine::Text>();
    text->SetFont("Plain.ttf");
    auto* style = go->AddComponent<MyTextStyle>();

    style->SetStyle(TextStyle::SCENE_TITLE_1);
    EXPECT_EQ(text->FontName(), "Fonts/Title");
    // The size comes from FontSizeMin; the FontSizeMax of 60 is not what the text is set to.
    EXPECT_EQ(text->FontSize(), 48);
    EXPECT_EQ(text->GetColor(), engine::Color(1, 0, 0, 1));

    // Without a font only the size and colour change.
    text->SetFont("Plain.ttf");
    style->SetStyle(TextStyle::SMALL_TEXT_1);
    EXPECT_EQ(style->Style(), TextStyle::SMALL_TEXT_1);
    EXPECT_EQ(text->FontName(), "Plain.ttf");
    EXPECT_EQ(text->FontSize(), 20);
    EXPECT_EQ(text->GetColor(), engine::Color(0, 1, 0, 0.5f));

    // An object without a text is left alone.
    engine::GameObject::CreateUI("Bare")->AddComponent<MyTextStyle>()->SetStyle(TextStyle::SCENE_TITLE_1);
}

TEST_F(StyleTableTest, StylesPlacedByTemplatesApplyWhenTheyStart)
{
    dir->Write("Configs/MyTextStyleConfig.asset", R"({ "Infos": [ { "Type": "SCENE_TITLE_1", "FontSizeMin": 48 } ] })");
    // The two tables use different keys: an image record names its style under Style and keeps
    // Type for the image mode, while a text record names its style under Type.
    dir->Write("Configs/MyImageStyleConfig.asset", R"({ "Infos": [ { "Style": "COLOR_RED", "Color": [1, 0, 0] } ] })");
    engine::Template source;
    source.Root = nlohmann::json::parse(R"({ "name": "Root", "components": [ { "type": "RectTransform" } ], "children": [
        { "name": "Label", "components": [ { "type": "RectTransform" }, { "type": "Text", "fontSize": 10 },
            { "type": "MyClasses::MyTextStyle", "style": 1 } ] },
        { "name": "Picture", "components": [ { "type": "RectTransform" }, { "type": "Image" },
            { "type": "MyClasses::MyImageStyle", "style": 14 } ] } ] })");
    auto* root = engine::Instantiate(source);
    ASSERT_NE(root, nullptr);
    auto* text = root->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>();
    auto* image = root->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<engine::Image>();
    // Creating the objects does not apply the style yet, so the size is still the template's 10;
    // the first frame starts the component and brings 48.
    EXPECT_EQ(text->FontSize(), 10);
    Step();
    EXPECT_EQ(text->FontSize(), 48);
    EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(StyleTableTest, ImageStyleSetsPictureMaterialColourSizeAndMode)
{
    // A tiny picture made on the spot gives the table one image that can be found, beside one that
    // cannot.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(pixels, (DataDir / "Resources" / "Sprites" / "Panel.png").string().c_str()), 0);
    SDL_FreeSurface(pixels);
    dir->Write("Configs/MyImageStyleConfig.asset", R"({ "Infos": [
        { "Style": "POPUP_BACKGROUND_1", "Type": "SLICED_FILL_CENTER", "Image": "Sprites/Missing", "Color": [0.5, 0.5, 0.5, 1], "Size": [120, 80] },
        { "Style": "POPUP_HEADER_1", "Type": "SIMPLE_PRESERVE_ASPECT", "Size": [0, 50] },
        { "Style": "SMALL_BUTTON_1", "Type": "SLICED", "Image": "Sprites/Panel" },
        { "Style": "MEDIUM_BUTTON_1", "Type": 1 },
        { "Style": "LARGE_BUTTON_1" }
    ] })");
    auto* go = engine::GameObject::CreateUI("Picture");
    auto* rect = go->GetRectTransform();
    // A size unlike any in the table, so that the change to 120 by 80 is visible.
    rect->SetSizeDelta({ 10, 20 });
    auto* image = go->AddComponent<engine::Image>();
    auto* style = go->AddComponent<MyImageStyle>();

    style->SetStyle(ImageStyle::POPUP_BACKGROUND_1);
    // A picture that cannot be found is logged and does not stop the record: its colour, size and
    // mode are still applied.
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(120, 80));
    EXPECT_EQ(image->GetType(), engine::Image::Type::Sliced);
    EXPECT_TRUE(image->FillCenter());
    EXPECT_TRUE(Logs.Contains("names Image \"Sprites/Missing\", which could not be found"));

    // The rows share one image and depend on their order, as a flag that a record's mode does not
    // cover keeps its last value. POPUP_HEADER_1 still has the filled centre left by
    // POPUP_BACKGROUND_1, and SMALL_BUTTON_1 still preserves the aspect as POPUP_HEADER_1 asked,
    // while its own SLICED mode turns the centre off.
    struct Case {
        ImageStyle Style;
        engine::Image::Type Type;
        bool PreserveAspect;
        bool FillCenter;
    } cases[] {
        { ImageStyle::POPUP_HEADER_1, engine::Image::Type::Simple, true, true },
        { ImageStyle::SMALL_BUTTON_1, engine::Image::Type::Sliced, true, false },
        { ImageStyle::MEDIUM_BUTTON_1, engine::Image::Type::Simple, false, false },
        { ImageStyle::LARGE_BUTTON_1, engine::Image::Type::Simple, false, false },
    };
    for (const auto& c : cases) {
        style->SetStyle(c.Style);
        // The picture, once set, stays where later records have none.
        EXPECT_EQ(image->GetSprite() != nullptr, c.Style != ImageStyle::POPUP_HEADER_1) << static_cast<int>(c.Style);
        EXPECT_EQ(image->GetType(), c.Type) << static_cast<int>(c.Style);
        EXPECT_EQ(image->PreserveAspect(), c.PreserveAspect) << static_cast<int>(c.Style);
        EXPECT_EQ(image->FillCenter(), c.FillCenter) << static_cast<int>(c.Style);
        // Colour is not carried over like the picture: a record without one sets white, replacing
        // the earlier grey.
        EXPECT_EQ(image->GetColor(), engine::Color(1.0f));
    }
    // A size with a zero side is not applied.
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(120, 80));
}
