/*
 * Builds text labels from in-memory templates and checks what MyLocalization puts into their Text
 * and which child pictures it switches on. The fixture writes a small configuration and a CSV
 * table, from which MyLocalizationManager supplies the texts that labels ask for by key. A label
 * takes the current language when it is enabled, and Refresh reaches active labels that have
 * already started. So a test either changes the language before making a label, or makes the
 * label, steps a frame and then changes it.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/text/Text.h"
#include "framework/MyLocalization.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyUtilities.h"

#include <nlohmann/json.hpp>
#include <optional>

using engine::GameObject;
using MyClasses::MyLocalization;
using MyClasses::MyLocalizationManager;
using MyClasses::MyUtilities;
using ELanguage = MyLocalizationManager::ELanguage;
using EFormat = MyLocalization::EFormat;

namespace {

constexpr engine::Color BLUE { 0.2f, 0.4f, 0.6f, 0.8f };

class LabelTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The folder is made after the base SetUp and dropped before the base TearDown, so it
        // exists only while the base fixture is set up. The optional stays empty until this point.
        resources.emplace(DataDir / "Resources");
        resources->Write("Configs/MyLocalizationConfig.json", R"({"Mode": "CACHE_ONLY"})");
        // The first row names the languages and each later row starts with its key. NAME is in
        // lower case, and its French text starts with a letter that takes two bytes in UTF-8, so
        // capitalising it byte by byte would fail.
        resources->Write("Configs/localization.csv", "Key,English,French,Arabic\n"
                                                     "HELLO,Hello,Bonjour,مرحبا\n"
                                                     "NAME,ada,élodie,آدا\n");
    }

    void TearDown() override
    {
        resources.reset();
        EngineTest::TearDown();
    }

    // A text object with a label; `label` holds the label's fields over a key of "HELLO".
    static GameObject* MakeLabel(const nlohmann::json& label = nlohmann::json::object(), bool active = true)
    {
        // update() overwrites a field of the same name, so a test that passes its own "key"
        // replaces HELLO.
        nlohmann::json fields = { { "type", "MyClasses::MyLocalization" }, { "key", "HELLO" } };
        fields.update(label);
        engine::Template source;
        source.Root = {
            { "name", "Label" },
            { "active", active },
            { "components", { { { "type", "RectTransform" } }, { { "type", "Text" }, { "color", { BLUE.r, BLUE.g, BLUE.b, BLUE.a } } }, fields } },
            { "children", { { { "name", "PictureA" } }, { { "name", "PictureB" } } } },
        };
        // An active label localizes during this call, so its text can be read without stepping a
        // frame.
        return engine::Instantiate(source);
    }

    static std::string Shown(GameObject* label) { return label->GetComponent<engine::Text>()->GetText(); }
    static bool Visible(GameObject* label, const char* picture) { return MyUtilities::FindObjectInFirstLayer(label, picture)->ActiveSelf(); }

    static void ChangeLanguage(ELanguage language)
    {
        MyLocalizationManager* manager = MyLocalizationManager::Instance();
        manager->SetLanguage(language);
        // The texts are loaded before Refresh, so that the labels it updates find the new
        // language's entries.
        manager->LoadLanguage(manager->Language(), false);
        manager->Refresh();
    }

    std::optional<ResourceDir> resources;
};

} // namespace

TEST_F(LabelTest, ShowsTheKeysTextOnEnable)
{
    GameObject* label = MakeLabel();
    EXPECT_EQ(Shown(label), "Hello");
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetColor(), BLUE);
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(LabelTest, CaseAppliesAfterPrefixAndSuffix)
{
    ChangeLanguage(ELanguage::French);
    struct Case {
        EFormat Format;
        const char* Shown;
    };
    // Prefix, text and suffix are joined first and the format then runs over the whole string.
    // Capitalization raises the first letter and lowers the rest: "le " + "élodie" + " ÉTÉ" gives
    // "Le élodie été", where the name itself keeps its small letter.
    const Case cases[] = {
        { EFormat::None, "le élodie ÉTÉ" },
        { EFormat::Uppercase, "LE ÉLODIE ÉTÉ" },
        { EFormat::Lowercase, "le élodie été" },
        { EFormat::Capitalization, "Le élodie été" },
    };
    for (const Case& c : cases) {
        GameObject* label = MakeLabel({ { "key", "NAME" }, { "prefix", "le " }, { "suffix", " ÉTÉ" }, { "formatText", static_cast<int>(c.Format) } });
        EXPECT_EQ(Shown(label), c.Shown) << static_cast<int>(c.Format);
    }

    EXPECT_EQ(MyLocalization::ApplyFormat("", EFormat::Capitalization), "");
    EXPECT_EQ(MyLocalization::ApplyFormat("ÉCOLE d'été", EFormat::Capitalization), "École d'été");
    // ß has no single-letter capital in the simple Unicode case mapping, so it stays as it is.
    EXPECT_EQ(MyLocalization::ApplyFormat("straße", EFormat::Uppercase), "STRAßE");
}

TEST_F(LabelTest, PrefixAndSuffixSettersRelabelAtOnce)
{
    auto* label = MakeLabel()->GetComponent<MyLocalization>();
    label->SetPrefix("[");
    EXPECT_EQ(Shown(label->GetGameObject()), "[Hello");
    label->SetSuffix("]");
    EXPECT_EQ(Shown(label->GetGameObject()), "[Hello]");
    label->SetPrefix("");
    label->SetSuffix("");
    EXPECT_EQ(Shown(label->GetGameObject()), "Hello");

    // A new key shows from the next relabelling on.
    label->SetKey("NAME");
    EXPECT_EQ(Shown(label->GetGameObject()), "Hello");
    label->Localize();
    EXPECT_EQ(Shown(label->GetGameObject()), "ada");
}

TEST_F(LabelTest, ALanguageChangeRelabelsActiveLabelsAndInactiveOnesWhenEnabled)
{
    GameObject* shown = MakeLabel();
    GameObject* hidden = MakeLabel();
    GameObject* destroyed = MakeLabel();
    Step(); // labels register when they start
    hidden->SetActive(false);
    // This label has registered too, so the language changes below also check that a destroyed
    // label is passed over without a log line.
    engine::Destroy(destroyed);

    ChangeLanguage(ELanguage::French);
    EXPECT_EQ(Shown(shown), "Bonjour");
    EXPECT_EQ(Shown(hidden), "Hello");
    hidden->SetActive(true);
    EXPECT_EQ(Shown(hidden), "Bonjour");

    Step();
    ChangeLanguage(ELanguage::Arabic);
    // The expected text comes from the manager, because Arabic is reshaped before it reaches the
    // label and no longer equals the CSV string.
    EXPECT_EQ(Shown(shown), MyLocalizationManager::Instance()->LoadKey("HELLO"));
    EXPECT_NE(Shown(shown), "مرحبا") << "shaped for display";
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(LabelTest, RelabellingRestoresTheColourFoundOnTheFirstEnable)
{
    GameObject* label = MakeLabel();
    auto* text = label->GetComponent<engine::Text>();
    // Red is set after the first enable, so it is not the colour the label remembers, and the next
    // enable puts BLUE back.
    text->SetColor({ 1, 0, 0, 1 });
    label->SetActive(false);
    label->SetActive(true);
    EXPECT_EQ(text->GetColor(), BLUE);
}

TEST_F(LabelTest, PicturesShowForTheLanguageOneAboveTheirEntry)
{
    struct Case {
        ELanguage Language;
        bool A, B;
        float Alpha;
        const char* Shown;
    };
    // The lists are matched by position: entry 0 belongs to PictureA and entry 1 to PictureB. Only
    // entry 0 has an invisible text, so Arabic makes the text transparent while French leaves its
    // alpha alone.
    nlohmann::json pictures = {
        { "key", "" },
        { "imageLanguages", { "Afrikaans", 13 } }, // Arabic (1) and French (14)
        { "imageObjects", { { { "ref", "PictureA" } }, { { "ref", "PictureB" } } } },
        { "imageInvisibleTexts", { "arabic picture" } },
    };
    const Case cases[] = {
        { ELanguage::Arabic, true, false, 0.0f, "arabic picture" },
        // No invisible text for this picture: the text is emptied and keeps its colour.
        { ELanguage::French, false, true, BLUE.a, "" },
        { ELanguage::English, false, false, BLUE.a, "" },
    };
    for (const Case& c : cases) {
        ChangeLanguage(c.Language);
        GameObject* label = MakeLabel(pictures);
        EXPECT_EQ(Visible(label, "PictureA"), c.A) << static_cast<int>(c.Language);
        EXPECT_EQ(Visible(label, "PictureB"), c.B) << static_cast<int>(c.Language);
        EXPECT_EQ(label->GetComponent<engine::Text>()->GetColor().a, c.Alpha) << static_cast<int>(c.Language);
        EXPECT_EQ(Shown(label), c.Shown) << static_cast<int>(c.Language);
    }

    // With a key as well, the key's text ends up shown in the label's colour.
    ChangeLanguage(ELanguage::Arabic);
    // The key's text replaces the invisible one, and the alpha goes back from 0 to BLUE's 0.8.
    pictures["key"] = "NAME";
    GameObject* both = MakeLabel(pictures);
    EXPECT_TRUE(Visible(both, "PictureA"));
    EXPECT_EQ(Shown(both), MyLocalizationManager::Instance()->LoadKey("NAME"));
    EXPECT_EQ(both->GetComponent<engine::Text>()->GetColor(), BLUE);
}

TEST_F(LabelTest, WithoutATextComponentOnlyThePicturesSwitch)
{
    ChangeLanguage(ELanguage::Arabic);
    engine::Template source;
    source.Root = { { "name", "Bare" },
        { "components", { { { "type", "MyClasses::MyLocalization" }, { "key", "HELLO" }, { "imageLanguages", { 0 } }, { "imageObjects", { { { "ref", "Picture" } } } } } } },
        { "children", { { { "name", "Picture" }, { "active", false } } } } };
    // The picture starts inactive, so finding it active shows that the label switched it on even
    // though it had no Text to fill.
    GameObject* bare = engine::Instantiate(source);
    EXPECT_TRUE(MyUtilities::FindObjectInFirstLayer(bare, "Picture")->ActiveSelf());
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(LabelTest, AnUnreadablePictureLanguageMatchesNothingAndKeepsThePicturesInStep)
{
    ChangeLanguage(ELanguage::French);
    // "Klingon" has to keep position 0. If it were dropped, "German" would move up and Greek would
    // show PictureA instead of PictureB.
    GameObject* label = MakeLabel({ { "key", "" }, { "imageLanguages", { "Klingon", "German" } },
        { "imageObjects", { { { "ref", "PictureA" } }, { { "ref", "PictureB" } } } } });
    EXPECT_TRUE(Logs.Contains("[MyLocalization] VisitFields(): \"Klingon\" in \"imageLanguages\" is not a language"));
    EXPECT_FALSE(Visible(label, "PictureA"));
    EXPECT_FALSE(Visible(label, "PictureB"));
    // Without this frame the label would not have registered, and the change to Greek would not
    // reach it.
    Step();
    ChangeLanguage(ELanguage::Greek); // German (15) + 1
    EXPECT_TRUE(Visible(label, "PictureB"));
}
