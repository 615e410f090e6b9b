/*
 * Checks when a loading indicator is up and which time-out or cancel callbacks run. A simple
 * showing hands out an id, and the indicator stays up while such ids remain; a tips showing drops
 * them and switches to another layout. Hides can carry a minimum time on screen, which delays them
 * when the indicator has only just appeared. The tests move time with Wait, in frames of FRAME
 * seconds, and mostly check just before and just after a moment falls due.
 */
#include "engine/events/UiTest.h"

#include "engine/Resources.h"
#include "engine/Template.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiLoadingIndicator.h"

#include <cmath>
#include <memory>

using MyClasses::MyUtilities;
using MyClasses::UI::MyGuiButton;
using MyClasses::UI::MyGuiLoadingIndicator;
using ELoadingType = MyGuiLoadingIndicator::ELoadingType;

namespace {

constexpr double FRAME = 0.01;

class LoadingIndicatorTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = MakeCanvas("Canvas")->GetGameObject();
        Use(MyGuiLoadingIndicator::CreateTemplate());
    }

    // A fresh indicator on `root`, placed in the layer the way the manager places it.
    void Use(engine::GameObject* root)
    {
        root->GetTransform()->SetParent(Canvas->GetTransform(), false);
        // Inactive before Initialize, so the indicator starts out hidden and a later IsActive is
        // the result of a show.
        root->SetActive(false);
        // Replaces the previous indicator. A test that swaps layouts destroys the old root itself
        // before it calls Use.
        Indicator = std::make_unique<MyGuiLoadingIndicator>();
        Indicator->Initialize(root);
        Step(1, FRAME);
    }

    void TearDown() override
    {
        // The indicator goes first, while the scene that holds its root still exists.
        Indicator.reset();
        UiTest::TearDown();
    }

    // Rounds instead of truncating: a quotient a hair below 290 would otherwise lose a frame.
    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / FRAME)), FRAME); }

    MyGuiLoadingIndicator::Action Count(int& calls)
    {
        // Holds a reference, so the counter has to live for as long as a time-out or button may
        // still call.
        return [&calls] { ++calls; };
    }

    // A layout that is not found reads as inactive.
    bool LayoutActive(const char* name) const
    {
        auto* layout = MyUtilities::FindObjectInFirstLayer(Indicator->RootObject(), name);
        return layout && layout->ActiveSelf();
    }

    engine::GameObject* Canvas { nullptr };
    std::unique_ptr<MyGuiLoadingIndicator> Indicator;
};

} // namespace

TEST_F(LoadingIndicatorTest, StaysUpWhileAnyLoadingIdIsRegistered)
{
    EXPECT_EQ(Indicator->ShowSimple(), 1);
    EXPECT_EQ(Indicator->ShowSimple(), 2);
    EXPECT_TRUE(Indicator->IsActive());
    EXPECT_TRUE(LayoutActive("Simple"));
    EXPECT_FALSE(LayoutActive("Tips"));

    // A minimum time of 0 lets each hide act at once. Ids that are unknown or already dropped
    // change nothing, so id 2 alone holds the indicator up until it is hidden as well.
    Indicator->HideSimple(5, 0); // never given
    Indicator->HideSimple(1, 0);
    EXPECT_TRUE(Indicator->IsActive());
    Indicator->HideSimple(1, 0); // already dropped
    EXPECT_TRUE(Indicator->IsActive());
    Indicator->HideSimple(2, 0);
    EXPECT_FALSE(Indicator->IsActive());
    EXPECT_EQ(Indicator->ShowSimple(), 3) << "ids keep counting for the life of the indicator";
}

TEST_F(LoadingIndicatorTest, TimeOutHidesAndCallsBackOnceUnlessHiddenBefore)
{
    int calls = 0;
    Indicator->ShowSimple(3, Count(calls));
    // The checks at 2.9 s and 3.1 s enclose the time-out of 3 s.
    Wait(2.9);
    EXPECT_TRUE(Indicator->IsActive());
    EXPECT_EQ(calls, 0);
    Wait(0.2);
    EXPECT_FALSE(Indicator->IsActive());
    EXPECT_EQ(calls, 1);
    Wait(5);
    EXPECT_EQ(calls, 1);

    Indicator->ShowSimple(3, Count(calls));
    Wait(1);
    // After 1 s the minimum of 0.15 s has long passed, so this hides at once. The wait that
    // follows runs past the 3 s at which the cancelled time-out would have called.
    Indicator->Hide(0.15f);
    EXPECT_FALSE(Indicator->IsActive());
    Wait(5);
    EXPECT_EQ(calls, 1);

    // A time-out of one id while another still holds the indicator up calls back and leaves it up.
    int other = 0;
    Indicator->ShowSimple();
    Indicator->ShowSimple(1, Count(other));
    Wait(1.1);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(Indicator->IsActive());
}

TEST_F(LoadingIndicatorTest, HideWaitsForTheMinimumTimeCountedFromTheFirstShow)
{
    struct Case {
        const char* Name;
        double ShownFor;
        double StillUpFor;
    };
    // With a minimum of 0.15 s, 0.05 s on screen leaves 0.10 s to go, while 1.0 s leaves nothing.
    const Case cases[] = {
        { "young showing", 0.05, 0.10 },
        { "old showing", 1.0, 0.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Indicator->ShowSimple();
        // Half of 0.05 s is 2.5 frames, which rounds to 3, so both halves together take 0.06 s.
        // The check then falls at 0.14 s, still before the 0.15 s, and the next one at 0.18 s.
        Wait(c.ShownFor / 2);
        Indicator->ShowSimple(); // does not restart the minimum time
        Wait(c.ShownFor / 2);
        Indicator->Hide(0.15f);
        if (c.StillUpFor > 0) {
            Wait(c.StillUpFor - 0.02);
            EXPECT_TRUE(Indicator->IsActive());
            Wait(0.04);
        }
        EXPECT_FALSE(Indicator->IsActive());
    }

    // The same for one id.
    const int id = Indicator->ShowSimple();
    Wait(0.05);
    Indicator->HideSimple(id, 0.15f);
    // 0.05 + 0.08 = 0.13 s is still short of the minimum; another 0.04 s makes 0.17 s and passes
    // it.
    Wait(0.08);
    EXPECT_TRUE(Indicator->IsActive());
    Wait(0.04);
    EXPECT_FALSE(Indicator->IsActive());
}

TEST_F(LoadingIndicatorTest, DelayedHideLeavesALaterShowingAndItsTimeOutAlone)
{
    int first = 0;
    int second = 0;
    // On the clock of this test, the first show is at 0, the hide is asked for at 0.05 and due at
    // 0.15, and the second show comes at 0.10.
    Indicator->ShowSimple(3, Count(first));
    Wait(0.05);
    Indicator->Hide(0.15f); // the awaited event came early: hide once the indicator has been up 0.15 s
    Wait(0.05);
    Indicator->ShowSimple(3, Count(second)); // the next wait starts before that
    // Runs to 0.60, well past the moment at which the delayed hide was due.
    Wait(0.5);
    EXPECT_TRUE(Indicator->IsActive()) << "the hide asked for the first showing must not end the second";
    EXPECT_EQ(Indicator->ListSimpleID(), std::vector<int> { 2 });
    // 0.5 + 2.6 = 3.1 s after the second show, just past its own 3 s.
    Wait(2.6);
    EXPECT_EQ(second, 1) << "the flow waiting on the second time-out goes on";
    EXPECT_FALSE(Indicator->IsActive());
    EXPECT_EQ(first, 0) << "the first showing was hidden, so its time-out never calls back";
}

TEST_F(LoadingIndicatorTest, TimeOutRunsAlsoWithoutARootObject)
{
    MyGuiLoadingIndicator bare;
    bare.Initialize(nullptr);
    int calls = 0;
    const int id = bare.ShowSimple(1, Count(calls));
    EXPECT_GT(id, 0);
    // Without a root there is nothing to activate, yet an id is given out and the callback still
    // comes, so a caller waiting on it is not left hanging.
    EXPECT_FALSE(bare.IsActive());
    Wait(1.1);
    EXPECT_EQ(calls, 1);

    bare.ShowSimple(1, Count(calls));
    bare.Hide();
    Wait(1.1);
    EXPECT_EQ(calls, 1) << "a hide still cancels the time-out";
}

TEST_F(LoadingIndicatorTest, TipsLayoutDropsSimpleIdsAnimatesItsDotsAndCancelsOnce)
{
    auto shipped = engine::Resources::Load<engine::Template>("Templates/Gui/Specials/LoadingIndicator");
    ASSERT_NE(shipped, nullptr);
    // Captureless lambdas convert to this plain function pointer. The code-built case accepts the
    // template just to fit the signature.
    struct Case {
        const char* Name;
        engine::GameObject* (*Make)(const engine::Template&);
    };
    const Case cases[] = {
        { "code-built", [](const engine::Template&) { return MyGuiLoadingIndicator::CreateTemplate(); } },
        { "shipped template", [](const engine::Template& t) { return engine::Instantiate(t); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the root left by SetUp or by the previous round at once, so the canvas holds one
        // indicator at a time.
        engine::DestroyImmediate(Indicator->RootObject());
        Use(c.Make(*shipped));
        int simpleCalls = 0;
        int cancels = 0;
        Indicator->ShowSimple(3, Count(simpleCalls));
        EXPECT_TRUE(LayoutActive("Simple"));
        // Empties the simple list, which also has to cancel the 3 s time-out started just before.
        Indicator->ShowTips("Tip", "Loading", true, -1, nullptr, Count(cancels));
        EXPECT_TRUE(Indicator->ListSimpleID().empty());
        EXPECT_TRUE(LayoutActive("Tips"));
        EXPECT_FALSE(LayoutActive("Simple"));

        auto* tips = MyUtilities::FindObjectInFirstLayer(Indicator->RootObject(), "Tips");
        auto* description = MyUtilities::FindObject(tips, "Description")->GetComponent<engine::Text>();
        EXPECT_EQ(MyUtilities::FindObject(tips, "Tips")->GetComponent<engine::Text>()->GetText(), "Tip");
        std::vector<std::string> shown { description->GetText() };
        Wait(0.1); // reads halfway between two changes
        // The text changes every 0.2 s, and the reads fall at 0.3, 0.5 and 0.7 s. The last one
        // finds the dots back at one after three.
        for (int i = 0; i < 3; ++i) {
            Wait(0.2);
            shown.push_back(description->GetText());
        }
        EXPECT_EQ(shown, (std::vector<std::string> { "Loading.", "Loading..", "Loading...", "Loading." }));

        // Takes the clock to 3.7 s, past the time-out of the dropped simple showing.
        Wait(3);
        EXPECT_TRUE(Indicator->IsActive()) << "the dropped simple time-out neither hides";
        EXPECT_EQ(simpleCalls, 0) << "nor calls back";

        auto* cancel = MyUtilities::FindObject(tips, "ButtonCancel")->GetComponent<MyGuiButton>();
        cancel->SetSoundType(MyGuiButton::ESoundType::None);
        cancel->SelfClick();
        EXPECT_FALSE(Indicator->IsActive());
        // The indicator is already down here, so this second click must not reach the cancel
        // callback again.
        cancel->SelfClick();
        EXPECT_EQ(cancels, 1);
    }
}
