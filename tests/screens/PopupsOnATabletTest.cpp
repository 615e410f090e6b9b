/*
 * Takes the lock rules and the treasure popup through their normal steps at 1440 by 1080 and saves
 * a picture of each. The assertions cover state and progress; the layout itself is left to the
 * screenshots.
 */
#include "screens/PopupFixture.h"

#include "game/TreasuryBoxView.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/RulePopup.h"

using MyClasses::UI::EBaseState;
using MyClasses::UI::EPopupID;

// The popups laid out for the 16:9 design on a 4:3 window, where the canvas grows taller.
TEST_F(PopupTest, RulesAndTreasureFitATabletScreen)
{
    ASSERT_NO_FATAL_FAILURE(Boot(1440, 1080));
    auto rules = Show<Tandeo::RulePopup>(EPopupID::LockRulePopup);
    ASSERT_TRUE(UntilState(rules, EBaseState::Update));
    Step(10);
    Shot("lock_rule_popup_4x3");
    PressBack();
    ASSERT_TRUE(UntilState(rules, EBaseState::Idle));

    auto treasure = std::dynamic_pointer_cast<Tandeo::RewardPopup>(Gui()->ShowRepeatablePopup(EPopupID::RewardPopup));
    ASSERT_NE(treasure, nullptr);
    treasure->SetData(Tandeo::ETreasure::Large, { { 150, Tandeo::EItemId::None }, { 2, Tandeo::EItemId::Hourglass }, { 3, Tandeo::EItemId::HourglassLicense },
                                                    { 1, Tandeo::EItemId::Stopwatch }, { 2, Tandeo::EItemId::RocketG2 }, { 10, Tandeo::EItemId::RocketB1License } });
    ASSERT_TRUE(UntilState(treasure, EBaseState::Update));
    ASSERT_EQ(treasure->Boxes().size(), 6u);
    Step(20);
    Tap(treasure->Boxes()[1]->ButtonOpen()->GetGameObject());
    // Six seconds at 60 frames each let the picked box finish opening. By then the remaining boxes
    // pass taps through to the close area, so the next tap reveals them instead of making a second
    // pick.
    Step(60 * 6);
    Tap(treasure->Boxes()[3]->ButtonOpen()->GetGameObject());
    Step(30);
    ASSERT_TRUE(treasure->IsFirstRewardCollected());
    Shot("reward_popup_revealed_4x3");
}
