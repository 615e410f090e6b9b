/*
 * Checks a short text message that is shown on a canvas, plays for a set time and is then free to
 * be shown again. It covers a root built in code, the shipped template with its animator, and
 * roots that cannot show anything. Place binds a root to a message, Show starts it, and
 * SecondsUntilFree steps time until IsPlaying turns false.
 */
#include "engine/events/UiTest.h"

#include "engine/Resources.h"
#include "engine/Template.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiFlyingMessage.h"

using MyClasses::MyUtilities;
using MyClasses::UI::MyGuiFlyingMessage;
using EType = MyGuiFlyingMessage::EType;

namespace {

class FlyingMessageTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = MakeCanvas("CanvasOnTop")->GetGameObject();
    }

    // The message comes back by value, while its root stays in the scene under the canvas.
    MyGuiFlyingMessage Place(engine::GameObject* root)
    {
        root->GetTransform()->SetParent(Canvas->GetTransform(), false);
        MyGuiFlyingMessage message;
        message.SetRootObject(root);
        return message;
    }

    // Needs an object named Text with a Text component somewhere below the root, which both the
    // code-built and the template layout have.
    static std::string TextOf(const MyGuiFlyingMessage& message)
    {
        return MyUtilities::FindObjectInAllLayers(message.RootObject(), "Text")->GetComponent<engine::Text>()->GetText();
    }

    // Steps until the message is free again; the seconds that took, or -1 after `limit` seconds.
    double SecondsUntilFree(const MyGuiFlyingMessage& message, double limit = 5)
    {
        // IsPlaying is asked before each step, so a message that is already free gives 0. Results
        // are multiples of 0.05, rounded up: a flight of 1.42 s reads as about 1.45, which the
        // tolerance of 0.1 in the tests allows for.
        for (double t = 0; t < limit; t += 0.05) {
            if (!message.IsPlaying())
                return t;
            Step(1, 0.05);
        }
        return -1;
    }

    engine::GameObject* Canvas { nullptr };
};

} // namespace

TEST_F(FlyingMessageTest, CodeBuiltMessageFadesOutAndCanBeShownAgain)
{
    MyGuiFlyingMessage message = Place(MyGuiFlyingMessage::CreateTemplate());
    message.Show("Not enough coins");
    EXPECT_TRUE(message.IsPlaying());
    EXPECT_TRUE(message.RootObject()->ActiveSelf());
    EXPECT_EQ(TextOf(message), "Not enough coins");

    // Taken from the class constants, so the expected time follows a change to either duration.
    const double flight = MyGuiFlyingMessage::HOLD_DURATION + MyGuiFlyingMessage::FADE_DURATION;
    const double first = SecondsUntilFree(message);
    EXPECT_GE(first, flight - 0.1);
    EXPECT_LE(first, flight + 0.1);

    message.Show("Item used up", EType::ShortFlyFromMid);
    EXPECT_TRUE(message.IsPlaying());
    EXPECT_EQ(TextOf(message), "Item used up");
    // Shown again while it still flies, it starts over rather than fading out early.
    Step(10, 0.05);
    message.Show("Bought");
    // The 0.5 s already flown must not count. A flight that merely went on would come out about
    // 0.5 s short of the first one, far outside the tolerance.
    EXPECT_NEAR(SecondsUntilFree(message), first, 0.1);
}

TEST_F(FlyingMessageTest, TemplateMessageFliesByItsStateAndIsFreeAfterwards)
{
    auto source = engine::Resources::Load<engine::Template>("Templates/Gui/Specials/FlyingMessage");
    ASSERT_NE(source, nullptr);
    MyGuiFlyingMessage message = Place(engine::Instantiate(source));
    EXPECT_FALSE(message.IsPlaying()) << "a spare message counts as free";

    struct Case {
        EType Type;
        // Length of the flight in the shipped animation, which is independent of the hold and fade
        // durations of the code-built message.
        double Seconds;
    };
    for (const Case& c : { Case { EType::ShortFlyFromBot, 1.4 }, Case { EType::LongFlyFromMid, 2.0 } }) {
        SCOPED_TRACE(MyGuiFlyingMessage::StateName(c.Type));
        message.Show("Free gift not ready yet", c.Type);
        EXPECT_TRUE(message.IsPlaying()) << "busy from the call on, so that a second call in the same frame takes another message";
        EXPECT_EQ(message.RootObject()->GetComponent<engine::Animator>()->CurrentStateName(), MyGuiFlyingMessage::StateName(c.Type));
        EXPECT_NEAR(SecondsUntilFree(message), c.Seconds, 0.1);
        // Read after the flight has ended: becoming free does not clear the text.
        EXPECT_EQ(TextOf(message), "Free gift not ready yet");
    }
    EXPECT_FALSE(Logs.Contains("[Animator]"));
}

TEST_F(FlyingMessageTest, MessageWithoutCanvasGroupShowsNothing)
{
    auto* root = engine::GameObject::CreateUI("FlyingMessage");
    // Starts inactive, so the check below can tell that Show gave up without activating the root.
    root->SetActive(false);
    MyGuiFlyingMessage message = Place(root);
    message.Show("Hello");
    EXPECT_TRUE(Logs.Contains("[MyGuiFlyingMessage] Show(): Could not find Canvas Group component."));
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(message.IsPlaying());

    // A message that was never given a root has to take Show without failing.
    MyGuiFlyingMessage empty;
    empty.Show("Nothing to show it on");
    EXPECT_EQ(empty.Transform(), nullptr);
}
