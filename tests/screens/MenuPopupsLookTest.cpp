#include "screens/MenuPopupFixture.h"

#include "game/screens/ExtraMoneyPopup.h"
#include "game/screens/InventoryPopup.h"
#include "game/screens/SettingPopup.h"

using MyClasses::UI::EPopupID;

namespace {
struct Look {
    const char* Name;
    int Width, Height;
};

class MenuPopupLookTest : public MenuPopupTest, public ::testing::WithParamInterface<Look> { };
} // namespace

// Each popup drawn in full at one screen shape, for a person to look at.
TEST_P(MenuPopupLookTest, EachPopupIsDrawnInFull)
{
    ASSERT_NO_FATAL_FAILURE(Boot(GetParam().Width, GetParam().Height));
    const std::string suffix = std::string("_") + GetParam().Name;
    auto shop = Open<Tandeo::InventoryPopup>(EPopupID::InventoryPopup);
    Screenshot("inventory_popup" + suffix);
    shop->Hide();
    Step(30);
    auto extra = Open<Tandeo::ExtraMoneyPopup>(EPopupID::ExtraMoneyPopup);
    extra->SetData(nullptr);
    Screenshot("extra_money_popup" + suffix);
    extra->Hide();
    Step(30);
    auto settings = Open<Tandeo::SettingPopup>(EPopupID::SettingPopup);
    Screenshot("setting_popup" + suffix);
    EXPECT_EQ(TextAt(*settings, "Container/Lines/Language/Dropdown/Label"), "English");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuPopupLookTest, ::testing::Values(Look { "16x9", 1920, 1080 }, Look { "4x3", 1440, 1080 }),
    [](const ::testing::TestParamInfo<Look>& info) { return std::string("ratio_") + info.param.Name; });
