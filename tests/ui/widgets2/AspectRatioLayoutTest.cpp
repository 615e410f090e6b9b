/*
 * Tests components that pick one of several settings by the screen's ratio, its orientation or the
 * running system, and apply it to their object. Most tests set a screen size, configure a
 * component on an inactive object, and then either call its apply method directly or activate the
 * object to go through its life cycle. The result is read back from the object: the pivot for
 * anchors, the scale for the scaler, the cell width for the grid. The screen size and time scale
 * are engine-wide, so each test that depends on the screen sets its size first.
 */
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/ui/MyGuiAnchor.h"
#include "framework/ui/MyGuiGridLayoutGroup.h"
#include "framework/ui/MyGuiOrientationAnchor.h"
#include "framework/ui/MyGuiScaler.h"

#include <string>

using namespace MyClasses::UI;
using ESetting = MyGuiRatioSelector::ESetting;
using ELevel = MyGuiRatioSelector::ELevel;
using EOrientation = MyGuiRatioSelector::EOrientation;
using ERoundingRatio = MyGuiRatioSelector::ERoundingRatio;

namespace {

constexpr ESetting ALL_SETTINGS[] = { ESetting::Highest, ESetting::High, ESetting::Default, ESetting::Low, ESetting::Lowest };

// Indexes by the enumerator's value, so the names must stay in the enum's order, with Highest at 0
// and Lowest at 4. Marker and the grid's cell widths rely on the same numbering.
const char* Name(ESetting s)
{
    static const char* names[] = { "Highest", "High", "Default", "Low", "Lowest" };
    return names[static_cast<int>(s)];
}

// Components are configured on an inactive object, so that their creation-time evaluation sees the settings.
class AspectRatioTest : public EngineTest {
protected:
    template<class T>
    T* MakeInactive()
    {
        auto* go = engine::GameObject::CreateUI("Adapted");
        go->SetActive(false);
        return go->AddComponent<T>();
    }

    // Pivot x that tells the settings apart, none of them the resting 0.5.
    static float Marker(ESetting s) { return 0.11f + 0.1f * static_cast<float>(static_cast<int>(s)); }

    // An anchor whose settings are told apart by the pivot's x.
    MyGuiAnchor* MakeAnchor()
    {
        auto* anchor = MakeInactive<MyGuiAnchor>();
        // The markers run 0.11, 0.21, 0.31, 0.41, 0.51 from Highest to Lowest, so the pivot alone
        // tells which setting was applied.
        for (ESetting s : ALL_SETTINGS)
            anchor->Setting(s).Pivot = { Marker(s), 0 };
        return anchor;
    }

    // The setting whose pivot the object has, "none" for the untouched pivot.
    static std::string Applied(engine::Component* c)
    {
        // The tolerance must stay well under 0.01, the distance between Lowest's marker 0.51 and
        // the resting pivot 0.5. With a wider one an untouched object would be reported as Lowest.
        float x = c->GetGameObject()->GetRectTransform()->Pivot().x;
        for (ESetting s : ALL_SETTINGS)
            if (std::abs(x - Marker(s)) < 1e-4f)
                return Name(s);
        return "none";
    }

    // Needed before each evaluation on a reused object. Without it the pivot of the previous case
    // would remain and could pass for a fresh result.
    static void ResetPivot(engine::Component* c) { c->GetGameObject()->GetRectTransform()->SetPivot({ 0.5f, 0.5f }); }
};

} // namespace

TEST_F(AspectRatioTest, RatioIsLongOverShortRoundedHalfToEven)
{
    struct Case {
        glm::vec2 Resolution;
        ERoundingRatio Digits;
        double Expected;
    };
    // The ties use values that binary floats hold exactly, so that the tie rule itself is tested:
    // 2.125 goes down to 2.12 and 2.375 up to 2.38, both to the even digit. The other rows are
    // ordinary rounding, such as 17.9 / 9 = 1.9889, which gives 1.99 with two digits and 2.0 with
    // one.
    const Case cases[] = {
        { { 16, 9 }, ERoundingRatio::TwoDigits, 1.78 },
        { { 9, 16 }, ERoundingRatio::TwoDigits, 1.78 },
        { { 5, 5 }, ERoundingRatio::TwoDigits, 1.0 },
        { { 2.125f, 1 }, ERoundingRatio::TwoDigits, 2.12 },
        { { 2.375f, 1 }, ERoundingRatio::TwoDigits, 2.38 },
        { { 1.25f, 1 }, ERoundingRatio::OneDigit, 1.2 },
        { { 1.75f, 1 }, ERoundingRatio::OneDigit, 1.8 },
        // The default thresholds of the anchor and the scaler, and of the grid.
        { { 19.9f, 9 }, ERoundingRatio::TwoDigits, 2.21 },
        { { 17.9f, 9 }, ERoundingRatio::TwoDigits, 1.99 },
        { { 16.1f, 10 }, ERoundingRatio::TwoDigits, 1.61 },
        { { 3.05f, 2 }, ERoundingRatio::TwoDigits, 1.52 },
        { { 19.9f, 9 }, ERoundingRatio::OneDigit, 2.2 },
        { { 17.9f, 9 }, ERoundingRatio::OneDigit, 2.0 },
        { { 3.05f, 2 }, ERoundingRatio::OneDigit, 1.5 },
        { { 19, 9 }, ERoundingRatio::TwoDigits, 2.11 },
        { { 4.2f, 3 }, ERoundingRatio::TwoDigits, 1.40 },
        { { 4.2f, 3 }, ERoundingRatio::OneDigit, 1.4 },
    };
    auto* anchor = MakeInactive<MyGuiAnchor>();
    for (const Case& c : cases) {
        anchor->SetRoundingRatio(c.Digits);
        // The comparison allows only a few units in the last place of a double, so a ratio rounded
        // in float precision would fail here.
        EXPECT_DOUBLE_EQ(anchor->GetRatio(c.Resolution), c.Expected) << c.Resolution.x << ":" << c.Resolution.y;
    }
}

TEST_F(AspectRatioTest, LevelPicksTheSettingByTheScreensRatio)
{
    struct Case {
        ELevel Level;
        int Width, Height;
        const char* Expected;
    };
    // The ratio is rounded before it is compared, and the level decides whether a threshold itself
    // counts. 1990 x 900 is 2.211, rounded to 2.21: level Three wants more than that and gives
    // Default, while level Five accepts it and gives Highest. At the lower end 1525 x 1000 rounds
    // to 1.52, which is Default at level Three and Lowest at level Five. A level outside the enum
    // applies nothing, so the pivot stays at rest.
    const Case cases[] = {
        { ELevel::Three, 2000, 900, "Highest" }, // 2.22
        { ELevel::Three, 1950, 900, "Default" }, // 2.17
        { ELevel::Three, 1600, 900, "Default" }, // 1.78
        { ELevel::Three, 1500, 1000, "Lowest" }, // 1.50
        { ELevel::Three, 1200, 900, "Lowest" }, // 1.33
        { ELevel::Three, 1990, 900, "Default" }, // 2.21, not above the threshold
        { ELevel::Three, 1525, 1000, "Default" }, // 1.52, not below it
        { ELevel::Three, 900, 2000, "Highest" }, // portrait gives the same ratio
        { ELevel::Five, 1800, 900, "High" }, // 2.00
        { ELevel::Five, 1600, 1000, "Low" }, // 1.60
        { ELevel::Five, 1990, 900, "Highest" }, // 2.21
        { ELevel::Five, 1790, 900, "High" }, // 1.99
        { ELevel::Five, 1610, 1000, "Low" }, // 1.61
        { ELevel::Five, 1525, 1000, "Lowest" }, // 1.52
        { ELevel::Five, 1600, 900, "Default" },
        { ELevel::One, 2000, 900, "Default" },
        { ELevel::One, 1200, 900, "Default" },
        { static_cast<ELevel>(7), 2000, 900, "none" },
    };
    auto* anchor = MakeAnchor();
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.Width, c.Height);
        anchor->SetLevel(c.Level);
        ResetPivot(anchor);
        // Called directly, so the evaluation runs although the object is still inactive.
        anchor->Anchor();
        EXPECT_EQ(Applied(anchor), c.Expected) << c.Width << "x" << c.Height << " level " << static_cast<int>(c.Level);
    }
}

TEST_F(AspectRatioTest, GridUsesItsOwnThresholdsAndSetsTheLayout)
{
    struct Case {
        ELevel Level;
        int Width, Height;
        float ExpectedCell;
    };
    // Cell widths 1 Highest ... 5 Lowest.
    const Case cases[] = {
        { ELevel::Five, 1900, 900, 1 }, // 2.11
        { ELevel::Five, 1800, 900, 2 }, // 2.00
        { ELevel::Three, 1900, 900, 3 }, // 2.11 is not above 2.11
        { ELevel::Three, 1950, 900, 1 }, // 2.17
    };
    auto* grid = MakeInactive<MyGuiGridLayoutGroup>();
    auto* layout = grid->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    for (ESetting s : ALL_SETTINGS) {
        auto& setting = grid->Setting(s);
        // The width carries the setting's number plus one, so Default, with value 2, shows as 3.
        // Spacing and constraint are the same in all settings and are therefore checked once after
        // the loop.
        setting.CellSize = { static_cast<float>(static_cast<int>(s) + 1), 10 };
        setting.Spacing = { 2, 3 };
        setting.Constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        setting.ConstraintCount = 4;
    }
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.Width, c.Height);
        grid->SetLevel(c.Level);
        grid->Layout();
        EXPECT_FLOAT_EQ(layout->CellSize().x, c.ExpectedCell) << c.Width << "x" << c.Height;
    }
    EXPECT_EQ(layout->Spacing(), glm::vec2(2, 3));
    EXPECT_EQ(layout->GetConstraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(layout->ConstraintCount(), 4);
}

TEST_F(AspectRatioTest, OperatingSystemFilterPassesOnlyAllAndTheMobileSystemWithTheRightNotchAnswer)
{
    using EOS = MyGuiAnchor::EOS;
    using EDeviceType = MyGuiAnchor::EDeviceType;
    // The rows differ in which filter stops the evaluation. All passes even with Notch, so the
    // notch answer is not asked there, while Mobile passes with Normal and is refused with Notch.
    // Android is accepted and iOS refused.
    struct Case {
        EOS Os;
        EDeviceType Device;
        bool Applied;
    };
    // This device has no notch.
    const Case cases[] = {
        { EOS::All, EDeviceType::Notch, true },
        { EOS::Web, EDeviceType::Normal, false },
        { EOS::Standalone, EDeviceType::Normal, false },
        { EOS::iOS, EDeviceType::Normal, false },
        { EOS::Mobile, EDeviceType::Notch, false },
        { EOS::Mobile, EDeviceType::Normal, true },
        { EOS::Android, EDeviceType::Normal, true },
    };
    // 1600 x 900 is 1.78, the Default range, so each row that passes must show Default.
    engine::Screen::SetSize(1600, 900);
    auto* anchor = MakeAnchor();
    for (const Case& c : cases) {
        anchor->SetOS(c.Os);
        anchor->SetDeviceType(c.Device);
        ResetPivot(anchor);
        anchor->Anchor();
        EXPECT_EQ(Applied(anchor), c.Applied ? "Default" : "none") << static_cast<int>(c.Os);
        // A stopped evaluation still records the orientation.
        EXPECT_EQ(anchor->DeviceOrientation(), static_cast<int>(engine::ScreenOrientation::LandscapeLeft));
    }
}

// No frequency is set here, so this also fixes one-time application as the default.
TEST_F(AspectRatioTest, OneTimeOnlyAppliesAtCreationOnly)
{
    engine::Screen::SetSize(1600, 900);
    auto* anchor = MakeAnchor();
    anchor->GetGameObject()->SetActive(true);
    EXPECT_EQ(Applied(anchor), "Default");

    ResetPivot(anchor);
    anchor->GetGameObject()->SetActive(false);
    anchor->GetGameObject()->SetActive(true);
    // 2000 / 900 is 2.22, so an evaluation at this point would show as Highest instead of none.
    engine::Screen::SetSize(900, 2000);
    Step(3);
    EXPECT_EQ(Applied(anchor), "none");
}

TEST_F(AspectRatioTest, EverytimeActiveAppliesAgainAtEachEnabling)
{
    engine::Screen::SetSize(1600, 900);
    auto* scaler = MakeInactive<MyGuiScaler>();
    scaler->SetFrequency(MyGuiRatioSelector::EFrequency::EverytimeActive);
    scaler->Setting(ESetting::Default) = { 2, 2, 1 };
    scaler->GetGameObject()->SetActive(true);
    EXPECT_EQ(scaler->GetTransform()->LocalScale(), glm::vec3(2, 2, 1));

    // Changing a setting does not touch an object that is already active. The scale stays at 2
    // through the next frame and becomes 3 only after the object is switched off and on.
    scaler->Setting(ESetting::Default) = { 3, 3, 1 };
    Step();
    EXPECT_EQ(scaler->GetTransform()->LocalScale(), glm::vec3(2, 2, 1));
    scaler->GetGameObject()->SetActive(false);
    scaler->GetGameObject()->SetActive(true);
    EXPECT_EQ(scaler->GetTransform()->LocalScale(), glm::vec3(3, 3, 1));
}

// A component limited to one orientation keeps waiting while the screen is turned the other way,
// so activation in landscape does not use up its single application.
TEST_F(AspectRatioTest, PortraitOnlyComponentAppliesOnTheFirstPortraitFrameAndKeepsItAfterTurningBack)
{
    engine::Screen::SetSize(2000, 900);
    auto* anchor = MakeAnchor();
    anchor->SetOrientation(EOrientation::Portrait);
    anchor->GetGameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(Applied(anchor), "none");

    engine::Screen::SetSize(900, 2000);
    Step();
    EXPECT_EQ(Applied(anchor), "Highest");

    // 1200 x 900 is 1.33, which would select Lowest if the landscape screen were evaluated, so an
    // unchanged Highest shows that nothing was applied.
    engine::Screen::SetSize(1200, 900);
    Step(2);
    EXPECT_EQ(Applied(anchor), "Highest");
}

TEST_F(AspectRatioTest, OrientationAnchorFollowsEachTurn)
{
    engine::Screen::SetSize(900, 1600);
    auto* anchor = MakeInactive<MyGuiOrientationAnchor>();
    anchor->Portrait().Pivot = { 0.1f, 0 };
    anchor->Portrait().OffsetMax = { 5, 6 };
    anchor->Landscape().Pivot = { 0.2f, 0 };
    anchor->GetGameObject()->SetActive(true);
    auto* rect = anchor->GetGameObject()->GetRectTransform();
    // Checked without a frame in between: the portrait values must be in place as soon as the
    // object is activated. The later turn to landscape needs one frame to be noticed.
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.1f);
    EXPECT_NEAR(rect->OffsetMax().x, 5, 1e-4f);
    EXPECT_NEAR(rect->OffsetMax().y, 6, 1e-4f);

    engine::Screen::SetSize(1600, 900);
    Step();
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.2f);
    EXPECT_EQ(anchor->DeviceOrientation(), static_cast<int>(engine::ScreenOrientation::LandscapeLeft));
}
