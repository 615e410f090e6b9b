/*
 * Checks how MyReactionController turns parameter changes into running reactions. A setter that
 * really changes a value leads to an evaluation of the conditions, and a stepped frame runs the
 * action of a reaction that passes. Such a reaction runs again on later frames until an evaluation
 * fails it, whereas one fired by a trigger runs once. The fixture supplies a controller with one
 * parameter of each kind, and the tests count runs or read the active state.
 */
#include "framework/MyReactionController.h"
#include "support/EngineTest.h"

using namespace MyClasses;
using EType = MyReactionParameter::EType;
using Compared = EReactionComparedType;

namespace {

// The ids are the keys of the controller's parameters and must differ from each other. The log
// checks expect SPEED to be 1, and 42 and 99 must stay unused because the tests treat them as
// unknown.
constexpr int SPEED = 1;
constexpr int LIVES = 2;
constexpr int GROUNDED = 3;
constexpr int JUMP = 4;

} // namespace

class MyReactionControllerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Controller = engine::GameObject::Create("Rules")->AddComponent<MyReactionController>();
        Controller->AddParameter(SPEED, EType::Float, "speed");
        Controller->AddParameter(LIVES, EType::Int, "lives", 3);
        Controller->AddParameter(GROUNDED, EType::Bool, "grounded", true);
        Controller->AddParameter(JUMP, EType::Trigger, "jump");
    }

    // A reaction that counts its runs.
    std::shared_ptr<MyReaction> Counting(int& runs)
    {
        auto reaction = std::make_shared<MyReaction>();
        // The counter is captured by reference, so it must outlive the last frame in which the
        // reaction can run.
        reaction->SetAction([&runs] { ++runs; });
        return reaction;
    }

    MyReactionController* Controller {};
};

TEST_F(MyReactionControllerTest, ActiveReactionRunsEveryFrameUntilItsConditionsFail)
{
    int runs = 0;
    auto reaction = Counting(runs);
    reaction->AddCondition(SPEED, Compared::FloatGreater, 2.0f);
    reaction->AddCondition(GROUNDED, Compared::BoolTrue);
    Controller->AddReaction(reaction);

    Step(2);
    EXPECT_EQ(runs, 0); // nothing changed, nothing evaluated
    Controller->SetFloat(SPEED, 5.0f);
    Step(3);
    EXPECT_EQ(runs, 3);
    // The conditions are evaluated before the action runs, so the first of the next two frames
    // already adds nothing and the count stays at 3.
    Controller->SetBool(GROUNDED, false);
    Step(2);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(reaction->IsActive());
}

TEST_F(MyReactionControllerTest, UnchangedValueRaisesNoEvaluation)
{
    int runs = 0;
    Controller->AddReaction(Counting(runs)); // no conditions: active at the first evaluation
    // Both calls repeat the values from SetUp, so they count as no change. Setting LIVES to 2
    // below is a change, and it is enough to start a reaction that has no condition on LIVES.
    Controller->SetBool(GROUNDED, true);
    Controller->SetInt(LIVES, 3);
    Step(2);
    EXPECT_EQ(runs, 0);
    Controller->SetInt(LIVES, 2);
    Step(2);
    EXPECT_EQ(runs, 2);
}

TEST_F(MyReactionControllerTest, TriggerFiresOnceAndFallsBack)
{
    int runs = 0;
    auto reaction = Counting(runs);
    reaction->AddCondition(JUMP, Compared::Trigger);
    Controller->AddReaction(reaction);
    Controller->SetTrigger(JUMP);
    // A trigger that is already set gains nothing from a second call before the frame; the two
    // calls give one run.
    Controller->SetTrigger(JUMP);
    Step(4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Controller->DictionaryParameter().at(JUMP)->Value(), MyReactionValue(false));
    Controller->SetTrigger(JUMP);
    Step(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(MyReactionControllerTest, ValuesOfTheWrongKindNeverPass)
{
    Controller->SetFloat(LIVES, 7.0f); // an int parameter takes its zero
    EXPECT_EQ(Controller->DictionaryParameter().at(LIVES)->Value(), MyReactionValue(0));

    struct Case {
        int Parameter;
        Compared Type;
        MyReactionValue Value;
        bool Passes;
    };
    Controller->SetFloat(SPEED, 1.5f);
    // The kinds must match as well as the numbers. SPEED is 1.5, which is above 1, yet
    // FloatGreater fails against the int 1 and passes against 1.0f. In the same way Trigger fails
    // on GROUNDED although its value is true.
    const Case cases[] = {
        { SPEED, Compared::FloatGreater, 1, false },
        { SPEED, Compared::FloatGreater, 1.0f, true },
        { SPEED, Compared::FloatLess, 2.0f, true },
        { SPEED, Compared::IntGreater, 1.0f, false },
        { LIVES, Compared::IntEquals, 0, true },
        { LIVES, Compared::IntNotEqual, 0, false },
        { LIVES, Compared::IntLess, 0.5f, false },
        { GROUNDED, Compared::BoolTrue, {}, true },
        { GROUNDED, Compared::BoolFalse, {}, false },
        { GROUNDED, Compared::Trigger, {}, false },
        { JUMP, Compared::BoolTrue, {}, false },
    };
    for (const Case& c : cases) {
        int runs = 0;
        auto reaction = Counting(runs);
        reaction->AddCondition(c.Parameter, c.Type, c.Value);
        Controller->AddReaction(reaction);
        // The conditions are evaluated directly, with no frame stepped, so the test reads the
        // active state and not the run count.
        reaction->CheckConditionsAndActive();
        EXPECT_EQ(reaction->IsActive(), c.Passes) << c.Parameter << " " << int(c.Type);
    }
}

TEST_F(MyReactionControllerTest, MisuseWarnsAndChangesNothing)
{
    auto lone = engine::GameObject::Create("Lone")->AddComponent<MyReactionController>();
    int runs = 0;
    lone->AddReaction(Counting(runs));
    EXPECT_TRUE(Logs.Contains("[MyReactionController] AddReaction(): You must setup parameters first."));

    // The id is taken, so the second definition is refused and SPEED stays a Float.
    Controller->AddParameter(SPEED, EType::Int);
    EXPECT_TRUE(Logs.Contains("[MyReactionController] AddParameter(): Duplicate parameterID=1."));
    EXPECT_EQ(Controller->DictionaryParameter().at(SPEED)->Type(), EType::Float);
    Controller->AddReaction(nullptr);
    EXPECT_TRUE(Logs.Contains("[MyReactionController] AddReaction(): Null reaction."));
    Controller->SetInt(99, 1);
    EXPECT_TRUE(Logs.Contains("[MyReactionController] _SetParameterValue(): Could not find parameterID=99"));

    // A condition on an unknown parameter stays unbound and keeps its reaction inactive.
    auto reaction = Counting(runs);
    reaction->AddCondition(42, Compared::IntEquals, 0);
    Controller->AddReaction(reaction);
    EXPECT_TRUE(Logs.Contains("[MyReactionController] AddReaction(): Could not find parameterID=42"));
    // This change raises an evaluation and so gives the unbound reaction its chance to run;
    // without it a count of 0 would prove nothing.
    Controller->SetInt(LIVES, 9);
    Step(2);
    EXPECT_EQ(runs, 0);
}

TEST(MyReactionTest, RemoveConditionTakesEveryConditionOfTheId)
{
    MyReaction reaction;
    reaction.AddCondition(1, Compared::IntEquals, 1);
    reaction.AddCondition(2, Compared::BoolTrue);
    reaction.AddCondition(1, Compared::IntLess, 4);
    // An id that no condition uses leaves the three in place. Removing id 1 then takes the first
    // and the third, so the one left has id 2.
    reaction.RemoveCondition(7);
    EXPECT_EQ(reaction.ListCondition().size(), 3u);
    reaction.RemoveCondition(1);
    ASSERT_EQ(reaction.ListCondition().size(), 1u);
    EXPECT_EQ(reaction.ListCondition()[0].ParameterID(), 2);
    reaction.RemoveAllConditions();
    EXPECT_TRUE(reaction.ListCondition().empty());
}
