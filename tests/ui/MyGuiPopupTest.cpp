/*
 * Drives popups through the manager frame by frame and checks when a popup is reused, replaced,
 * parked or destroyed. A test shows a popup by id, steps until it reaches a given state, then
 * hides it, taps it or switches scene and looks at the result. A popup settles in Update; once
 * hidden it passes through Exit and Invisible and, if it is kept, rests in Idle. The journal of
 * lifecycle calls and the captured logs are shared evidence, so a test that counts entries depends
 * on what ran before it.
 */
#include "GuiTest.h"

#include "engine/Log.h"

using namespace guitest;
using namespace MyClasses::UI;

namespace {
class MyGuiPopupTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        BootToSceneA();
    }

    // A failed ASSERT_TRUE returns from this helper alone. A timeout marks the test as failed, but
    // the caller carries on with its next line, so later failures may only be the result of this
    // one.
    void UntilState(MyGuiPopup* popup, EBaseState state) { ASSERT_TRUE(StepUntil([&] { return popup->State() == state; })); }

    int LayerChildren() { return Manager()->CanvasOnTopPopup()->ChildCount(); }
};
} // namespace

TEST_F(MyGuiPopupTest, DialogsGetANewCopyEachTimeOthersReuseTheirs)
{
    auto first = Manager()->ShowPopup(DIALOG);
    auto second = Manager()->ShowPopup(DIALOG);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->RootObject()->Name().starts_with("PlainPopup_Reaptable ("));
    EXPECT_NE(first->RootObject()->Name(), second->RootObject()->Name());
    auto repeated = Manager()->ShowRepeatablePopup(PLAIN);
    EXPECT_TRUE(repeated->IsRepeatable());
    UntilState(second.get(), EBaseState::Update);
    for (auto& popup : { first, second, repeated })
        popup->Hide();
    // Hiding takes several frames, so the root objects are looked at only after these steps, not
    // straight after Hide().
    Step(4);
    EXPECT_FALSE(first->RootObject()) << "a repeatable copy is destroyed after hiding";
    EXPECT_FALSE(second->RootObject());
    EXPECT_TRUE(Manager()->ListPopup().empty()) << "emptied slots go from the list";

    // The repeatable PLAIN copy above uses the same journal, so it is emptied here to let the
    // later Init count cover the kept popup alone.
    Journal().clear();
    auto kept = Manager()->ShowPopup(PLAIN);
    // The pointer is still read after HideAndDestroy() and compared with the next copy's address,
    // so kept has to stay in scope until the end of the test.
    auto* plain = kept.get();
    UntilState(plain, EBaseState::Update);
    plain->Hide();
    UntilState(plain, EBaseState::Idle);
    EXPECT_EQ(Show(PLAIN), plain) << "parked and reused";
    // Two shows with a single Init: the second show took the parked object instead of building
    // another.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "PlainPopup:Init"), 1);
    UntilState(plain, EBaseState::Update);

    plain->HideAndDestroy();
    // A popup that is to be destroyed is awaited in Invisible, not in Idle as a parked one is, and
    // its root object is gone within the next two frames.
    UntilState(plain, EBaseState::Invisible);
    Step(2);
    EXPECT_FALSE(plain->RootObject());
    TestPopup* fresh = Show(PLAIN);
    EXPECT_NE(fresh, plain) << "a destroyed popup is made again";
    EXPECT_TRUE(std::find(Manager()->ListPopup().begin(), Manager()->ListPopup().end(), kept) == Manager()->ListPopup().end());
    EXPECT_TRUE(fresh->RootObject());
}

TEST_F(MyGuiPopupTest, ShowingAShownPopupAgainKeepsOneListenerAndOneCloseCallback)
{
    int firstClosed = 0, secondClosed = 0;
    TestPopup* popup = Show(PLAIN, [&] { ++firstClosed; });
    UntilState(popup, EBaseState::Update);
    EXPECT_EQ(Show(PLAIN, [&] { ++secondClosed; }), popup);
    // Checked with no frame in between: the second Show() itself makes the shown popup exit before
    // it enters anew. Without that exit, the listeners added on entry would pile up, which the
    // count of one below guards against.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "PlainPopup:Exit"), 1) << "left before it enters again";
    UntilState(popup, EBaseState::Update);
    EXPECT_EQ(popup->CloseButton()->OnClick.ListenerCount(), 1u);

    Tap(popup->CloseButton()->GetGameObject());
    EXPECT_EQ(popup->TapCount, 1);
    UntilState(popup, EBaseState::Idle);
    EXPECT_EQ(firstClosed, 0) << "the replaced callback is dropped";
    EXPECT_EQ(secondClosed, 1);
    // Further frames would reveal a close callback that fires again once the popup is parked.
    Step(3);
    EXPECT_EQ(secondClosed, 1);
}

TEST_F(MyGuiPopupTest, ACloseCallbackMayShowItsOwnPopupAgain)
{
    int closed = 0;
    TestPopup* popup = nullptr;
    // The counter lets just the first close show the popup again; without it, this callback would
    // not tell a first close from a later one. The popup shown from inside gets a different
    // callback, which would raise closed to 2.
    std::function<void()> reopenOnce = [&] {
        if (++closed == 1)
            Show(PLAIN, [&] { ++closed; });
    };
    popup = Show(PLAIN, reopenOnce);
    UntilState(popup, EBaseState::Update);
    popup->Hide();
    // The popup was in Update before Hide() too, so this wait proves little alone. That closed is
    // 1 afterwards shows that the popup really closed and came back.
    UntilState(popup, EBaseState::Update);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(popup->RootObject()->ActiveSelf()) << "shown again, not parked";
    EXPECT_EQ(Manager()->CurrentPopup(), popup);
    // This show passes no callback and so drops the one set during the reopening. That is why
    // closed stays at 1 after the last hide.
    EXPECT_EQ(Show(PLAIN), popup) << "still the one copy of its id";

    popup->Hide();
    UntilState(popup, EBaseState::Idle);
    EXPECT_EQ(closed, 1) << "showing it again replaced the second callback";
}

TEST_F(MyGuiPopupTest, HidingBeforeTheEntryLeavesWithoutEntering)
{
    int closed = 0;
    TestPopup* popup = Show(PLAIN, [&] { ++closed; });
    popup->Hide();
    // Hide() comes before a single frame has run, so the first frame brings the exit and the
    // second the invisible step, with no entry journalled. The close callback still runs once.
    EXPECT_EQ(Frame("PlainPopup"), std::vector<std::string>({ "PlainPopup:Exit" }));
    EXPECT_EQ(Frame("PlainPopup"), std::vector<std::string>({ "PlainPopup:Invisible=1" }));
    EXPECT_EQ(popup->State(), EBaseState::Idle);
    EXPECT_EQ(closed, 1);
}

TEST_F(MyGuiPopupTest, MissingPopupsAreReportedAndRunWithAStandIn)
{
    // An id without configuration gives null and a log line, for normal and float popups alike. A
    // configured popup whose template file is absent, tested further down, is still created and
    // goes through its usual states.
    EXPECT_EQ(Manager()->ShowPopup(UNCONFIGURED), nullptr);
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _ShowPopup(): Could not create popup LevelPopup. Please re-check popup config."));
    EXPECT_EQ(Manager()->ShowFloatPopup(UNCONFIGURED), nullptr);
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _ShowFloatPopup(): Could not create float popup LevelPopup. Please re-check popup config."));

    int closed = 0;
    TestPopup* popup = Show(NO_TEMPLATE, [&] { ++closed; });
    EXPECT_TRUE(Logs.Contains("[MyGuiPopup] OnGuiInit(): Could not find file \"Templates/Gui/Popups/MissingPopup\"."));
    ASSERT_TRUE(popup->RootObject());
    // The created root takes the last part of the template path as its name:
    // "Templates/Gui/Popups/MissingPopup" gives "MissingPopup".
    EXPECT_EQ(popup->RootObject()->Name(), "MissingPopup");
    UntilState(popup, EBaseState::Update);
    EXPECT_TRUE(Manager()->Back());
    UntilState(popup, EBaseState::Idle);
    EXPECT_EQ(closed, 1);
}

TEST_F(MyGuiPopupTest, OverlayLiesDirectlyBelowTheTopPopupAndGoesWithTheLast)
{
    // Directly below means one sibling index less: with the popup at index 3, the overlay has to
    // be at 2. An inactive overlay fails whatever its position.
    auto below = [&](MyGuiPopup* popup) {
        return Overlay()->ActiveSelf() && Overlay()->SiblingIndex() + 1 == popup->RootObject()->SiblingIndex();
    };
    ASSERT_TRUE(Overlay());
    EXPECT_FALSE(Overlay()->ActiveSelf());
    TestPopup* lower = Show(PLAIN);
    Step(2);
    EXPECT_TRUE(below(lower));
    TestPopup* upper = Show(OTHER);
    Step(2);
    EXPECT_TRUE(below(upper));

    upper->Hide();
    UntilState(upper, EBaseState::Idle);
    // The overlay is checked one frame after the popup has reached Idle, which gives the manager
    // time to move it below the next popup or switch it off.
    Step();
    EXPECT_TRUE(below(lower));
    lower->Hide();
    UntilState(lower, EBaseState::Idle);
    Step();
    EXPECT_FALSE(Overlay()->ActiveSelf());
    EXPECT_EQ(Overlay()->SiblingIndex(), 0);
}

TEST_F(MyGuiPopupTest, EnteringScreenHidesPopupsButNotFloatPopupsOrOnesStillLoading)
{
    TestPopup* popup = Show(PLAIN);
    UntilState(popup, EBaseState::Update);
    auto floating = Manager()->ShowFloatPopup(OTHER);
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->RootObject()->GetTransform()->Parent()->GetGameObject(), Manager()->CanvasOnTopFloatPopup());
    UntilState(floating.get(), EBaseState::Update);

    Manager()->ShowScene(SCENE_B);
    ASSERT_TRUE(StepUntil([&] { return Scene(SCENE_B)->State() == EBaseState::Update; }));
    EXPECT_EQ(popup->State(), EBaseState::Idle);
    EXPECT_EQ(floating->State(), EBaseState::Update);

    // The scene switch left the float popup in Update, while this call with these arguments does
    // take it away.
    Manager()->HideAllPopups(false, true);
    UntilState(floating.get(), EBaseState::Invisible);
}

TEST_F(MyGuiPopupTest, ATapOnTheOverlayClosesTheCurrentPopupOnlyWhenAskedAndSettled)
{
    TestPopup* popup = Show(ANIMATED);
    Step(2);
    // Two frames in, the animated popup is still in Visible. The test needs this moment, so it
    // asserts the state before tapping.
    ASSERT_EQ(popup->State(), EBaseState::Visible);
    Manager()->SetIsClosePopupByClickingOutside(true);
    Tap({ 60, 60 });
    EXPECT_NE(popup->State(), EBaseState::Exit) << "still showing itself";
    UntilState(popup, EBaseState::Update);

    Manager()->SetIsClosePopupByClickingOutside(false);
    Tap({ 60, 60 });
    EXPECT_EQ(popup->State(), EBaseState::Update);
    Manager()->SetIsClosePopupByClickingOutside(true);
    Tap({ 60, 60 });
    // The exit may already have moved on to the next state by the time Tap() returns, so both
    // states count as closing.
    EXPECT_TRUE(popup->State() == EBaseState::Exit || popup->State() == EBaseState::Invisible);
}
