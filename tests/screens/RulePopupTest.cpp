/*
 * Drives the rule popup through paging, closing and a template that has no pages. The first two
 * tests get the popup from the fixture's Show, wait for the Update state before using it and for
 * Idle before opening it again. The last test builds its own scene object and calls the popup's
 * lifecycle methods by hand. Results are read from the popup's own index and page count and from
 * the objects under its root, so a counter text that disagrees with the index is caught.
 */
#include "screens/PopupFixture.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/text/Text.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "game/screens/RulePopup.h"

using MyClasses::UI::EBaseState;
using MyClasses::UI::EPopupID;
using Tandeo::RulePopup;

namespace {
class RulePopupTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        // A failed ASSERT inside Boot leaves only Boot; the wrapper makes SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(Boot());
    }

    static engine::GameObject* Child(const std::shared_ptr<RulePopup>& popup, const char* path)
    {
        return MyClasses::MyUtilities::FindObject(popup->RootObject(), path);
    }
    static std::string Counter(const std::shared_ptr<RulePopup>& popup) { return Child(popup, "Container/Index/Text")->GetComponent<engine::Text>()->GetText(); }
    // Counts direct children of the board by their own active flag. A page left on beside the new
    // one would give 2.
    static int ActivePages(const std::shared_ptr<RulePopup>& popup)
    {
        auto* board = Child(popup, "Container/Board");
        int active = 0;
        for (int i = 0; i < board->ChildCount(); ++i)
            active += board->Child(i)->ActiveSelf() ? 1 : 0;
        return active;
    }
    // The step after the tap lets the click be handled before the caller reads the index or the
    // counter.
    void TapChild(const std::shared_ptr<RulePopup>& popup, const char* path)
    {
        Tap(Child(popup, path));
        Step();
    }
};
} // namespace

TEST_F(RulePopupTest, PagesWrapBothWaysAndTheCounterFollows)
{
    struct Case {
        EPopupID id;
        int pages;
        const char* shot;
    };
    for (const Case& c : { Case { EPopupID::NormalRulePopup, 5, "normal_rule_popup" }, Case { EPopupID::LockRulePopup, 3, "lock_rule_popup" } }) {
        SCOPED_TRACE(c.shot);
        auto popup = Show<RulePopup>(c.id);
        ASSERT_TRUE(UntilState(popup, EBaseState::Update));
        ASSERT_EQ(popup->PageCount(), c.pages);
        EXPECT_EQ(Counter(popup), "1/" + std::to_string(c.pages));
        EXPECT_EQ(ActivePages(popup), 1);
        Step(10);
        Shot(c.shot);
        // With 5 pages the counter goes 1/5, 5/5, 1/5, 2/5, which crosses the wrap in both
        // directions and then makes one plain move.
        TapChild(popup, "Container/ButtonPrevious");
        EXPECT_EQ(popup->Index(), c.pages - 1) << "previous from the first page shows the last";
        EXPECT_EQ(Counter(popup), std::to_string(c.pages) + "/" + std::to_string(c.pages));
        TapChild(popup, "Container/ButtonNext");
        EXPECT_EQ(popup->Index(), 0) << "next from the last page shows the first";
        TapChild(popup, "Container/ButtonNext");
        EXPECT_EQ(Counter(popup), "2/" + std::to_string(c.pages));
        EXPECT_EQ(ActivePages(popup), 1);

        // Closed while on the second page, so the index of 0 after reopening proves a reset and
        // not a page that had not changed.
        TapChild(popup, "Container/ButtonClose");
        ASSERT_TRUE(UntilState(popup, EBaseState::Idle));
        popup = Show<RulePopup>(c.id);
        ASSERT_TRUE(UntilState(popup, EBaseState::Update));
        EXPECT_EQ(popup->Index(), 0) << "every opening starts on the first page";
        TapChild(popup, "Container/ButtonClose");
        ASSERT_TRUE(UntilState(popup, EBaseState::Idle));
    }
}

TEST_F(RulePopupTest, CloseButtonAndBackKeyRunTheCloseActionOnceThenForgetIt)
{
    for (bool isBackKey : { false, true }) {
        SCOPED_TRACE(isBackKey ? "back key" : "close button");
        int runs = 0;
        auto popup = Show<RulePopup>(EPopupID::NormalRulePopup);
        // The action is set after Show on the popup it returned, so it belongs to this opening.
        popup->SetCallback([&runs] { ++runs; });
        ASSERT_TRUE(UntilState(popup, EBaseState::Update));
        if (isBackKey)
            PressBack();
        else
            Tap(Child(popup, "Container/ButtonClose"));
        ASSERT_TRUE(UntilState(popup, EBaseState::Idle));
        EXPECT_EQ(runs, 1);

        // The copy is reused: an opening that sets no action must not start the level a second time.
        popup = Show<RulePopup>(EPopupID::NormalRulePopup);
        ASSERT_TRUE(UntilState(popup, EBaseState::Update));
        PressBack();
        ASSERT_TRUE(UntilState(popup, EBaseState::Idle));
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(RulePopupTest, ATemplateWithoutPagesIsLoggedAndShowsNone)
{
    auto source = engine::Resources::Load<engine::Template>("Templates/Gui/Popups/NormalRulePopup");
    ASSERT_NE(source, nullptr);
    auto* root = engine::Instantiate(source, Gui()->CanvasOnTopPopup()->GetTransform());
    // The same name goes to the RulePopup constructor below, which ties that popup to this emptied
    // copy.
    root->SetName("EmptyRulePopup");
    auto* board = MyClasses::MyUtilities::FindObject(root, "Container/Board");
    // Each pass removes the first child at once, so the count falls to 0. A delayed destroy would
    // keep the count up and the loop would not end.
    while (board->ChildCount() > 0)
        engine::DestroyImmediate(board->Child(0));

    auto popup = std::make_shared<RulePopup>(EPopupID::NormalRulePopup, "EmptyRulePopup", false, false);
    // This popup did not come from Show, so the test makes the init, enter and exit calls itself.
    // The missing pages are logged at init, before the popup is entered.
    popup->OnGuiInit();
    EXPECT_TRUE(Logs.Contains("[RulePopup] The template EmptyRulePopup has no pages under Container/Board"));
    popup->OnGuiEnter();
    EXPECT_EQ(popup->PageCount(), 0);
    EXPECT_EQ(Counter(popup), "0/0");
    for (const char* button : { "Container/ButtonNext", "Container/ButtonPrevious" }) {
        // With a page count of 0 there is nothing to wrap to, and a remainder by the count would
        // divide by zero. The index has to stay 0 in both directions.
        Child(popup, button)->GetComponent<MyClasses::UI::MyGuiButton>()->SelfClick();
        Step();
        EXPECT_EQ(popup->Index(), 0);
    }
    popup->OnGuiExit();
}
