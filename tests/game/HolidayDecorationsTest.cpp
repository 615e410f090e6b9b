/*
 * Runs the holiday decorations frame by frame against scripted random numbers and checks what they
 * show at chosen moments. A script supplies the values in the order the code asks for them, and
 * the recorded draws give back the kind and range of each request, so adding, removing or
 * reordering a draw in a decoration breaks these tests even when the picture looks right. Each
 * decoration is started by activating its object and stopped by deactivating it. Expected times
 * are sums of the scripted waits and lengths, measured from the clock reading taken just before
 * activation.
 */
#include "support/EngineTest.h"
#include "support/ScriptedRandom.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "framework/MyUtilities.h"
#include "game/LunarNewYearApricot.h"
#include "game/LunarNewYearLenterns.h"
#include "game/LunarNewYearLionEye.h"
#include "game/ValentineHeartAlpha.h"
#include "game/ValentineHeartFly.h"
#include "game/ValentineHeartScale.h"
#include "game/WomenDayFlower.h"
#include "game/WomenDayGirl.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Tandeo;

namespace {

// Frame counts below are seconds times this, so it has to match the length of a default Step.
constexpr int FPS = 60;

// Degrees about z in (-180, 180], however the rotation reads back.
float Angle(engine::GameObject* go)
{
    // fmod keeps the sign of its input, so both corrections are needed: 356 becomes -4, and -350
    // becomes 10. Without them a small lean to the negative side could read as nearly a full turn.
    float z = std::fmod(go->GetTransform()->LocalEulerAngles().z, 360.0f);
    if (z > 180)
        z -= 360;
    if (z <= -180)
        z += 360;
    return z;
}

glm::vec3 Position(engine::GameObject* go) { return go->GetTransform()->LocalPosition(); }

float Alpha(engine::GameObject* go) { return go->GetComponent<engine::Image>()->Alpha(); }

// Loads a fresh set of decorations for each test and finds them by path. The tests switch on only
// the ones they need, so the random draws recorded in a test belong to those alone.
class HolidayDecorationsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        _root = engine::Instantiate(engine::Resources::Load<engine::Template>("Tests/Holiday/Decorations"));
        ASSERT_NE(_root, nullptr);
        // Loading must log nothing, so a decoration set up without its parts shows here. A fatal
        // failure in SetUp keeps the test body from running on a missing root.
        ASSERT_TRUE(Logs.Lines().empty()) << Logs.Lines().front().Text;
    }

    engine::GameObject* Child(const std::string& path) const { return MyClasses::MyUtilities::FindObject(_root, path); }
    // Frames until `seconds` since the start of the test's clock.
    static void SecondsTo(double seconds)
    {
        // Stops on the frame nearest the target. The half frame absorbs rounding in the clock: for
        // 0.7 s it steps to frame 42, not 43, even if the sum falls a hair short. A target already
        // passed takes no step, so moments must be visited in rising order.
        while (engine::Time::Seconds() + 0.5 / FPS < seconds)
            Step();
    }

private:
    engine::GameObject* _root { nullptr };
};

// The kinds and bounds of a run of draws: one whole number or one float per entry, in order.
std::vector<RandomDraw> Bounds(std::initializer_list<RandomDraw> draws) { return draws; }

} // namespace

TEST_F(HolidayDecorationsTest, PulsesRiseTurnFallAndTurnAgainOnTheirDrawnTimes)
{
    struct Checkpoint {
        // Counted from activation, not from the checkpoint before.
        int Steps;
        float Value;
        bool IsIncrease;
    };
    struct Case {
        const char* Name;
        // What the random source returns, in order; the list after it holds the kind and range
        // with which each value must have been requested.
        std::vector<RandomDraw> Script;
        std::vector<RandomDraw> Draws;
        // The value after that many steps of a quarter second since activation.
        std::vector<Checkpoint> Checkpoints;
    };
    // The first three draws are the phase's length, the time already spent in it and the
    // direction, where odd means rising; one more length is drawn at each turn. HeartAlpha starts
    // at 0.5 of 2 s, so after one step it stands at 0.2 + 0.6 * 0.75 / 2 = 0.425. It reaches 0.8
    // at step 6 and turns at step 7 with the value unchanged. Five steps later, halfway through
    // the 2.5 s fall, it is at 0.5.
    const Case cases[] = {
        // 0.2 to 0.8, rising from half a second into two; then 2.5 s down and 1.5 s up.
        { "HeartAlpha",
            { RandomDraw::Float(2), RandomDraw::Float(0.5f), RandomDraw::Int(1), RandomDraw::Float(2.5f), RandomDraw::Float(1.5f) },
            { RandomDraw::FloatIn(2, 3), RandomDraw::FloatIn(0, 1), RandomDraw::IntIn(0, 100), RandomDraw::FloatIn(2.5f, 3), RandomDraw::FloatIn(1.5f, 2) },
            { { 1, 0.425f, true }, { 6, 0.8f, true }, { 7, 0.8f, false }, { 12, 0.5f, false }, { 17, 0.2f, false }, { 18, 0.2f, true }, { 21, 0.5f, true } } },
        // 0.8 to 1.2, an even draw starts it shrinking; every phase takes 4 to 5 s.
        { "HeartScale",
            { RandomDraw::Float(4), RandomDraw::Float(1), RandomDraw::Int(2), RandomDraw::Float(4), RandomDraw::Float(5) },
            { RandomDraw::FloatIn(4, 5), RandomDraw::FloatIn(0, 2), RandomDraw::IntIn(0, 100), RandomDraw::FloatIn(4, 5), RandomDraw::FloatIn(4, 5) },
            { { 1, 1.075f, false }, { 12, 0.8f, false }, { 13, 0.8f, true }, { 21, 1.0f, true }, { 29, 1.2f, true }, { 30, 1.2f, false } } },
        // 0.3 to 1, from the bottom; then 2 s down and 1.5 s up.
        { "Flower",
            { RandomDraw::Float(1), RandomDraw::Float(0), RandomDraw::Int(99), RandomDraw::Float(2), RandomDraw::Float(1.5f) },
            { RandomDraw::FloatIn(1, 2), RandomDraw::FloatIn(0, 1), RandomDraw::IntIn(0, 100), RandomDraw::FloatIn(1.75f, 2.25f), RandomDraw::FloatIn(1.25f, 1.75f) },
            { { 2, 0.65f, true }, { 4, 1.0f, true }, { 5, 1.0f, false }, { 9, 0.65f, false }, { 13, 0.3f, false }, { 14, 0.3f, true }, { 17, 0.65f, true } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedRandomScope random(c.Script);
        auto* go = Child(c.Name);
        go->SetActive(true);
        EXPECT_EQ(random.Draws().size(), 3u) << "length, time into it and direction are drawn at once";
        const bool isScale = std::string(c.Name) == "HeartScale";
        // Picks the component by which one the object has, falling through to the flower. The
        // spelled-out return type keeps this a reference to the live timer; a plain auto would
        // copy it.
        auto timer = [go, isScale]() -> const PingPongTimer& {
            if (isScale)
                return go->GetComponent<ValentineHeartScale>()->Timer();
            if (auto* heart = go->GetComponent<ValentineHeartAlpha>())
                return heart->Timer();
            return go->GetComponent<WomenDayFlower>()->Timer();
        };
        int steps = 0;
        for (const Checkpoint& point : c.Checkpoints) {
            // Steps only the difference from the last checkpoint, because checkpoints hold totals.
            Step(point.Steps - steps, 0.25);
            steps = point.Steps;
            SCOPED_TRACE(steps);
            EXPECT_NEAR(isScale ? go->GetTransform()->LocalScale().x : Alpha(go), point.Value, 1e-4f);
            EXPECT_EQ(timer().IsIncrease(), point.IsIncrease);
        }
        // Compared after the last checkpoint, when both turns have added their new lengths to the
        // first three draws.
        EXPECT_EQ(random.Draws(), c.Draws);
        go->SetActive(false);
    }
}

namespace {

// One flight's draws after its wait: bottom x, bottom y, (turn,) rise x, rise y, time, scale, scale time, alpha.
const std::vector<RandomDraw> HEART_FLIGHT = { RandomDraw::Int(-10), RandomDraw::Int(-30), RandomDraw::Float(3), RandomDraw::Int(5),
    RandomDraw::Int(80), RandomDraw::Float(2), RandomDraw::Float(1), RandomDraw::Float(0.5f), RandomDraw::Float(0.7f) };

// Builds the draws of a whole run: each wait followed by the same flight. Five heart waits with
// nine draws per flight make 50 entries.
std::vector<RandomDraw> FlightsScript(const std::vector<float>& waits, const std::vector<RandomDraw>& flight)
{
    std::vector<RandomDraw> script;
    for (float wait : waits) {
        script.push_back(RandomDraw::Float(wait));
        script.insert(script.end(), flight.begin(), flight.end());
    }
    return script;
}

} // namespace

TEST_F(HolidayDecorationsTest, RisingFlightsAreDrawnAtOnceWaitingInANarrowingWindow)
{
    struct Case {
        const char* Name;
        std::vector<float> Waits;
        std::vector<RandomDraw> Flight;
        std::vector<RandomDraw> FlightBounds;
        // The ranges the waits were drawn from, one for each entry in Waits.
        std::vector<RandomDraw> Windows;
    };
    // A wait near one end of the window pulls that end in for the flights after it, and one in the
    // middle leaves it alone. For the apricot, 0.5 out of 0 to 6 makes the next window 2 to 6, 5.5
    // out of that makes it 2 to 4, and 3 changes nothing. The heart's window closes in less, from
    // 0 to 6 down to 0.5 to 5.5.
    const Case cases[] = {
        // The first heart's wait is its own; then near the low end, near the high end, in the middle.
        { "HeartFly", { 1, 0.5f, 5.5f, 3, 3 }, HEART_FLIGHT,
            { RandomDraw::IntIn(-40, 40), RandomDraw::IntIn(-50, -20), RandomDraw::FloatIn(-5, 5), RandomDraw::IntIn(-15, 15),
                RandomDraw::IntIn(50, 100), RandomDraw::FloatIn(2, 3), RandomDraw::FloatIn(0.5f, 1.5f), RandomDraw::FloatIn(0.3f, 1),
                RandomDraw::FloatIn(0.7f, 0.75f) },
            { RandomDraw::FloatIn(0, 4), RandomDraw::FloatIn(0, 6), RandomDraw::FloatIn(0.5f, 6), RandomDraw::FloatIn(0.5f, 5.5f),
                RandomDraw::FloatIn(0.5f, 5.5f) } },
        // Every blossom draws from the window, which narrows by 2; no turn.
        { "Apricot", { 0.5f, 5.5f, 3, 3 },
            { RandomDraw::Int(-10), RandomDraw::Int(-20), RandomDraw::Int(5), RandomDraw::Int(50), RandomDraw::Float(2),
                RandomDraw::Float(0.5f), RandomDraw::Float(0.3f), RandomDraw::Float(0.7f) },
            { RandomDraw::IntIn(-40, 40), RandomDraw::IntIn(-30, -15), RandomDraw::IntIn(-10, 10), RandomDraw::IntIn(45, 60),
                RandomDraw::FloatIn(2, 4), RandomDraw::FloatIn(0.4f, 0.8f), RandomDraw::FloatIn(0.1f, 0.5f), RandomDraw::FloatIn(0.6f, 0.8f) },
            { RandomDraw::FloatIn(0, 6), RandomDraw::FloatIn(2, 6), RandomDraw::FloatIn(2, 4), RandomDraw::FloatIn(2, 4) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto script = FlightsScript(c.Waits, c.Flight);
        ScriptedRandomScope random(script);
        auto* go = Child(c.Name);
        go->SetActive(true);
        // Fatal, because the loop below indexes the draws by position and would run past the end
        // of a shorter list.
        ASSERT_EQ(random.Draws().size(), script.size()) << "every flight is drawn when the run is built";
        // One wait plus the flight, so flight i starts at i times this and its own draws begin one
        // entry later.
        const size_t perFlight = c.Flight.size() + 1;
        std::vector<RandomDraw> windows;
        for (size_t i = 0; i < c.Waits.size(); ++i) {
            windows.push_back(random.Draws()[i * perFlight]);
            const auto first = random.Draws().begin() + static_cast<std::ptrdiff_t>(i * perFlight + 1);
            EXPECT_EQ(std::vector<RandomDraw>(first, first + static_cast<std::ptrdiff_t>(c.Flight.size())), c.FlightBounds) << "flight " << i;
        }
        EXPECT_EQ(windows, c.Windows);
        go->SetActive(false);
    }
}

TEST_F(HolidayDecorationsTest, AHeartRisesHiddenThenBrightThenGoneAndTheNextFollowsItsWait)
{
    // Every heart waits 1 s and rises for 2 s, so the first flies from 1 s to 3 s and the second
    // sets off at 4 s.
    ScriptedRandomScope random(FlightsScript({ 1, 1, 1, 1, 1 }, HEART_FLIGHT));
    auto* fly = Child("HeartFly");
    auto* picture = Child("HeartFly/Heart");
    // Made visible by hand first, so the check for 0 after activation proves that the component
    // hid it.
    picture->GetComponent<engine::Image>()->SetAlpha(1);
    const double start = engine::Time::Seconds();
    fly->SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(picture), 0) << "hidden as soon as it is shown";
    SecondsTo(start + 0.9f);
    EXPECT_FLOAT_EQ(Alpha(picture), 0);
    // Just over the second, which lands on the first frame after the wait. The heart has already
    // moved a little by then, hence the loose tolerance on its height.
    SecondsTo(start + 1.01f);
    EXPECT_NEAR(Position(picture).x, -10, 0.5f) << "off from its bottom point";
    EXPECT_NEAR(Position(picture).y, -30, 2.0f);
    EXPECT_NEAR(Angle(picture), 3, 0.01f);
    // The rise began at 1 s and lasts 2 s, so 0.35 of it is 0.7 s later.
    SecondsTo(start + 1.7f);
    EXPECT_NEAR(Alpha(picture), 0.7f, 0.01f) << "brightest at 0.35 of the rise";
    EXPECT_NEAR(picture->GetTransform()->LocalScale().x, 1, 0.01f);
    SecondsTo(start + 3.0f);
    // The rise draws are offsets from the bottom point, not end positions: -10 + 5 = -5 across and
    // -30 + 80 = 50 up.
    EXPECT_NEAR(Position(picture).x, -5, 0.1f);
    EXPECT_NEAR(Position(picture).y, 50, 0.1f);
    EXPECT_NEAR(Alpha(picture), 0, 0.01f) << "faded out at the top";
    SecondsTo(start + 4.01f);
    EXPECT_NEAR(Position(picture).y, -30, 2.0f) << "the next heart after its own wait";
    // Five hearts of 3 s each make a round of 15 s, so at 40 s the third round is under way on
    // values drawn only once.
    SecondsTo(start + 40);
    EXPECT_TRUE(fly->GetComponent<ValentineHeartFly>()->IsAnimating()) << "the five hearts fly again, with no new draws";
}

TEST_F(HolidayDecorationsTest, LanternsSwingTogetherAndStartOverWhenShownAgain)
{
    // An angle and a speed for the first lean, then an angle and a speed for each swing.
    auto script = [] {
        std::vector<RandomDraw> draws = { RandomDraw::Float(4), RandomDraw::Float(6) };
        for (int i = 0; i < LunarNewYearLenterns::SWINGS; ++i) {
            draws.push_back(RandomDraw::Float(4.5f));
            draws.push_back(RandomDraw::Float(6));
        }
        return draws;
    };
    const std::vector<engine::GameObject*> lanterns = { Child("Lanterns/L0"), Child("Lanterns/L1"), Child("Lanterns/L2") };
    // Checks every lantern, not just the first, since one of them falling out of step is what this
    // test is after.
    auto expectAll = [&lanterns](float angle, float tolerance, const char* what) {
        for (auto* lantern : lanterns)
            EXPECT_NEAR(Angle(lantern), angle, tolerance) << what << ", " << lantern->Name();
    };
    auto* go = Child("Lanterns");
    {
        ScriptedRandomScope random(script());
        const double start = engine::Time::Seconds();
        go->SetActive(true);
        EXPECT_EQ(random.Draws().size(), 2u) << "the swings are drawn once the first lean is done";
        // A lean of 4 degrees at 6 a second, then swings of 4.5 over 0.75 s with rests of 0.036 s.
        SecondsTo(start + 0.7f);
        expectAll(-4, 0.01f, "leaning");
        EXPECT_EQ(random.Draws().size(), script().size());
        // The lean takes 4 / 6 = 0.67 s and each quarter swing 4.5 / 6 = 0.75 s. With a short rest
        // at each side, the lanterns pass upright near 1.45 s, reach the far side near 2.2 s and
        // are back near 3.74 s. The upright check is looser because they are moving through the
        // middle at that moment.
        SecondsTo(start + 1.45f);
        expectAll(0, 0.1f, "upright");
        SecondsTo(start + 2.22f);
        expectAll(4.5f, 0.01f, "resting at the other side");
        SecondsTo(start + 3.75f);
        expectAll(-4.5f, 0.01f, "back at the first side");
        SecondsTo(start + 3.95f);
    }
    // Shown again mid-swing, then again mid-lean (turned by hand in between): each time every lantern
    // starts upright and leans in step with the first, none carrying on with an older turn.
    ScriptedRandomScope random(script());
    // Both times are shorter than the 0.67 s a lean needs, so each showing is cut off before the
    // first swing.
    for (float shownFor : { 0.5f, 0.35f }) {
        SCOPED_TRACE(shownFor);
        // A turn set from outside must be overwritten on showing; left at 30 degrees, this lantern
        // would fail the upright check.
        lanterns[2]->GetTransform()->SetLocalEulerAngles({ 0, 0, 30 });
        go->SetActive(false);
        const double start = engine::Time::Seconds();
        go->SetActive(true);
        expectAll(0, 1e-4f, "upright at once");
        SecondsTo(start + shownFor);
        const float angle = Angle(lanterns[0]);
        // The range shows that the lean is really under way, and the common angle then has to hold
        // for all lanterns to within rounding.
        EXPECT_LT(angle, -1.0f);
        EXPECT_GT(angle, -4.5f);
        expectAll(angle, 1e-4f, "every lantern in step with the first");
    }
}

TEST_F(HolidayDecorationsTest, TheLionBlinksOnceAfterALongLookOrTwiceQuickly)
{
    // The first look, then for each round a whole number that picks the kind of blink. Here 10 and
    // 49 give one long look before a single blink, while 70 gives a shorter look and a brief gap
    // between two blinks. The final look of 3 s outlasts the six seconds watched, so exactly four
    // blinks are seen.
    ScriptedRandomScope random({ RandomDraw::Float(1.5f), RandomDraw::Int(10), RandomDraw::Float(2), RandomDraw::Int(70),
        RandomDraw::Float(1), RandomDraw::Float(0.1f), RandomDraw::Int(49), RandomDraw::Float(3) });
    auto* go = Child("LionEye");
    auto* eye = go->GetComponent<LunarNewYearLionEye>();
    go->SetActive(true);
    Step();
    EXPECT_TRUE(eye->IsEyeOpen()) << "open from the start";
    // Frames at which the eye closed and opened again.
    std::vector<std::pair<int, int>> blinks;
    // Starts at 2 because one frame has already been stepped above. State is read before and after
    // each step, so a change is put down to the frame that made it.
    for (int frame = 2; frame <= 6 * FPS; ++frame) {
        const bool wasOpen = eye->IsEyeOpen();
        Step();
        if (wasOpen && !eye->IsEyeOpen())
            blinks.push_back({ frame, 0 });
        if (!wasOpen && eye->IsEyeOpen() && !blinks.empty())
            blinks.back().second = frame;
    }
    EXPECT_EQ(random.Draws(), Bounds({ RandomDraw::FloatIn(1, 2), RandomDraw::IntIn(0, 100), RandomDraw::FloatIn(1.5f, 3),
                                  RandomDraw::IntIn(0, 100), RandomDraw::FloatIn(1, 2.5f), RandomDraw::FloatIn(0.075f, 0.2f),
                                  RandomDraw::IntIn(0, 100), RandomDraw::FloatIn(1.5f, 3) }));
    // Fatal, because the checks below index the blinks.
    ASSERT_EQ(blinks.size(), 4u);
    EXPECT_NEAR(blinks[0].first, 1.5 * FPS, 1) << "the first look";
    // Open between blinks: a single blink after 2 s, then a pair 1 s later, 0.1 s apart.
    const double gaps[] = { 2, 1, 0.1 };
    for (size_t i = 0; i < blinks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(blinks[i].second - blinks[i].first, LunarNewYearLionEye::CLOSED_TIME * FPS, 1) << "closed for a moment";
        if (i > 0) {
            // Measured from opening to the next closing, so the closed time is not part of the
            // gap. Both ends are rounded to whole frames, which is why two frames are allowed
            // here.
            EXPECT_NEAR(blinks[i].first - blinks[i - 1].second, gaps[i - 1] * FPS, 2);
        }
    }
}

TEST_F(HolidayDecorationsTest, TheGirlBlinksWavesAndWinksInHerDrawnPasses)
{
    // Blinks in passes 0 and 3; winks in pass 2 and, the second draw repeating it, pass 3.
    std::vector<RandomDraw> script = Ints({ 0, 3, 2, 2 });
    // The first four draws choose passes: two for blinking, then two for winking.
    std::vector<RandomDraw> bounds(4, RandomDraw::IntIn(0, WomenDayGirl::PASSES));
    // Adds each value together with its expected range so the two lists cannot drift apart. The
    // order in a pass is fixed: the look, split in two around a blink if there is one; the raised
    // hand's angle; the time it is held, split in three around a wink if there is one; and the
    // lowered hand's angle.
    for (int pass = 0; pass < WomenDayGirl::PASSES; ++pass) {
        const bool isBlink = pass == 0 || pass == 3;
        const bool isWink = pass == 2 || pass == 3;
        auto add = [&](float value, float min, float max) {
            script.push_back(RandomDraw::Float(value));
            bounds.push_back(RandomDraw::FloatIn(min, max));
        };
        if (isBlink) {
            add(0.5f, 0.5f, 1);
            add(0.5f, 0.5f, 1);
        } else {
            add(1.5f, 1.5f, 2);
        }
        // Pass 1 gets its own angles, 22 and -8, so the hand checks can tell its wave from the
        // others.
        add(pass == 1 ? 22 : 20, 20, 25);
        if (isWink) {
            add(0.5f, 0.5f, 1);
            add(0.3f, 0.3f, 0.6f);
            add(0.2f, 0.2f, 0.4f);
        } else {
            add(1, 1, 2);
        }
        add(pass == 1 ? -8 : -10, -11, -7);
    }
    ScriptedRandomScope random(script);
    auto* go = Child("Girl");
    auto* hand = Child("Girl/Hand");
    const double start = engine::Time::Seconds();
    go->SetActive(true);
    EXPECT_EQ(random.Draws(), bounds) << "all six passes drawn when she is shown";
    EXPECT_NEAR(Angle(hand), WomenDayGirl::REST_ANGLE, 1e-4f);

    // Eyes as (left open, right open) at moments of the first four passes, which start at 0, 2.6, 5.6
    // and 8.6 s.
    struct Moment {
        float At;
        bool IsLeftOpen;
        bool IsRightOpen;
        float HandAngle;
    };
    // Worked example for the wink in pass 2: it starts at 5.6 s, looks for 1.5 s, raises the hand
    // in about 0.25 s and holds for 0.5 s, so the left eye closes near 7.85 s and opens 0.3 s
    // later. That puts 7.9 inside the wink and 8.2 just after it.
    const Moment moments[] = {
        { 0.4f, true, true, WomenDayGirl::REST_ANGLE },
        { 0.55f, false, false, WomenDayGirl::REST_ANGLE },
        { 0.7f, true, true, WomenDayGirl::REST_ANGLE },
        { 1.4f, true, true, 20 },
        { 2.65f, true, true, -10 },
        { 4.5f, true, true, 22 },
        { 5.7f, true, true, -8 },
        { 7.9f, false, true, 20 },
        { 8.2f, true, true, 20 },
        { 9.15f, false, false, -10 },
        { 10.5f, false, true, 20 },
        { 10.8f, true, true, 20 },
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.At);
        SecondsTo(start + m.At);
        EXPECT_EQ(Child("Girl/LeftEyeOpen")->ActiveSelf(), m.IsLeftOpen);
        // Open and closed eyes are separate objects; exactly one of each pair must be active, or
        // the eye would vanish or show both pictures.
        EXPECT_EQ(Child("Girl/LeftEyeClose")->ActiveSelf(), !m.IsLeftOpen);
        EXPECT_EQ(Child("Girl/RightEyeOpen")->ActiveSelf(), m.IsRightOpen);
        EXPECT_EQ(Child("Girl/RightEyeClose")->ActiveSelf(), !m.IsRightOpen);
        EXPECT_NEAR(Angle(hand), m.HandAngle, 0.01f);
    }
}

TEST_F(HolidayDecorationsTest, HidingStopsEverySequenceWhereItIs)
{
    // Moving names the object whose transform the sequence changes, which may be a child of the
    // one being switched off.
    struct Case {
        const char* Name;
        const char* Moving;
        std::function<bool(engine::GameObject*)> IsAnimating;
    };
    const Case cases[] = {
        { "HeartFly", "HeartFly/Heart", [](engine::GameObject* go) { return go->GetComponent<ValentineHeartFly>()->IsAnimating(); } },
        { "Apricot", "Apricot/Blossom", [](engine::GameObject* go) { return go->GetComponent<LunarNewYearApricot>()->IsAnimating(); } },
        { "Lanterns", "Lanterns/L2", [](engine::GameObject* go) { return go->GetComponent<LunarNewYearLenterns>()->IsAnimating(); } },
        { "Girl", "Girl/Hand", [](engine::GameObject* go) { return go->GetComponent<WomenDayGirl>()->IsAnimating(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* go = Child(c.Name);
        go->SetActive(true);
        EXPECT_TRUE(c.IsAnimating(go));
        Step(5 * FPS);
        // Still running after five seconds, so the stop seen next comes from hiding and not from a
        // sequence that had simply ended.
        EXPECT_TRUE(c.IsAnimating(go));
        go->SetActive(false);
        EXPECT_FALSE(c.IsAnimating(go));
        auto* moving = Child(c.Moving);
        // Taken after hiding and compared exactly: the picture must stay where it was caught,
        // neither moving on nor jumping back to its start.
        const auto position = Position(moving);
        const auto rotation = moving->GetTransform()->LocalEulerAngles();
        const auto scale = moving->GetTransform()->LocalScale();
        Step(3 * FPS);
        EXPECT_EQ(Position(moving), position);
        EXPECT_EQ(moving->GetTransform()->LocalEulerAngles(), rotation);
        EXPECT_EQ(moving->GetTransform()->LocalScale(), scale);
    }
}

TEST_F(HolidayDecorationsTest, ADecorationWithoutItsPictureSaysSoOnceAndStaysStill)
{
    struct Case {
        const char* Line;
        std::function<void(engine::GameObject*)> Add;
    };
    const Case cases[] = {
        { "[ValentineHeartAlpha] OnEnable(): no heart image, nothing to fade", [](engine::GameObject* go) { go->AddComponent<ValentineHeartAlpha>(); } },
        { "[WomenDayFlower] OnEnable(): no flower image, nothing to fade", [](engine::GameObject* go) { go->AddComponent<WomenDayFlower>(); } },
        { "[ValentineHeartFly] OnEnable(): no heart image, nothing to fly", [](engine::GameObject* go) { go->AddComponent<ValentineHeartFly>(); } },
        { "[LunarNewYearApricot] OnEnable(): no blossom image, nothing to fly", [](engine::GameObject* go) { go->AddComponent<LunarNewYearApricot>(); } },
        { "[LunarNewYearLenterns] OnEnable(): no lanterns, nothing to swing", [](engine::GameObject* go) { go->AddComponent<LunarNewYearLenterns>(); } },
        { "[LunarNewYearLionEye] Start(): no closed-eye image, the eye never blinks", [](engine::GameObject* go) { go->AddComponent<LunarNewYearLionEye>(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        // The script is empty because a decoration without its picture must give up before it asks
        // for a random number.
        ScriptedRandomScope random({});
        auto* go = engine::GameObject::CreateUI("Bare");
        c.Add(go);
        // Three seconds of frames, so a message repeated on every frame would push the count past
        // one.
        Step(3 * FPS);
        EXPECT_EQ(Logs.Count(c.Line), 1);
        EXPECT_TRUE(random.Draws().empty());
        // The bare object itself must be left untouched, with its default position and scale.
        EXPECT_EQ(Position(go), glm::vec3(0));
        EXPECT_EQ(go->GetTransform()->LocalScale(), glm::vec3(1));
        engine::DestroyImmediate(go);
    }
}
