/*
 * Saves six pictures, three popups at each of two screen shapes, with names such as
 * inventory_popup_16x9.png. Judging the look is left to a person; the checks cover only booting,
 * opening, saving and the language label.
 */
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
} // namespace

// Each popup drawn in full at both screen shapes, for a person to look at.
TEST_F(MenuPopupTest, EachPopupIsDrawnAtPhoneAndTabletShapes)
{
    for (const Look look : { Look { "16x9", 1920, 1080 }, Look { "4x3", 1440, 1080 } }) {
        SCOPED_TRACE(look.Name);
        // The framework has already run SetUp once, so each pass ends that state before starting
        // its own, and the framework's final TearDown matches the last SetUp.
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(look.Width, look.Height));
        const std::string suffix = std::string("_") + look.Name;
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
}
