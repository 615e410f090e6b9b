/*
 * Checks the score count of the result popup: how long a stage lasts, in what order the five lines
 * reach their values, and how a press during the count differs from one after it. Show opens the
 * popup over the running scene, gives it callbacks that tally into Calls and waits until it is
 * ready. A test then steps frames or taps, and compares Lines, the text on screen, with Finals,
 * the same numbers taken from the model. Further tests cover the pooled sound channel and a 4:3
 * defeat.
 */
#include "tests/screens/PlayScreenFixture.h"

#include "engine/text/Text.h"
#include "game/screens/ResultPopup.h"

using MyClasses::UI::EBaseState;
using MyClasses::UI::EPopupID;
using Tandeo::ResultModel;
using Tandeo::ResultPopup;

namespace {

class ResultPopupTest : public PlayScreenFixture {
protected:
    // Shows the popup as the play screen does, with callbacks that count their calls.
    ResultPopup* Show(const ResultModel& result, bool isWin = true)
    {
        auto popup = Manager()->ShowPopup(EPopupID::ResultPopup, result, nullptr);
        auto* shown = dynamic_cast<ResultPopup*>(popup.get());
        // Null covers both a missing popup and one of another type, so callers assert before using
        // the result.
        if (!shown)
            return nullptr;
        // The callbacks keep the bare name pointer, which is fine for string literals, and write
        // through the fixture, so they may run only while the test object lives.
        auto count = [this](const char* name) -> ResultPopup::Action { return [this, name] { ++Calls[name]; }; };
        shown->SetData(isWin, count("menu"), isWin ? nullptr : count("retry"), isWin ? count("next") : nullptr, count("share"));
        // Waits out the opening, so that the frame counts in the tests start from a popup that is
        // ready.
        StepUntil([shown] { return shown->State() == EBaseState::Update; });
        return shown;
    }

    // The line order is action, time, item, total, money. Finals must list its values in the same
    // order.
    static std::vector<std::string> Lines(const ResultPopup& popup)
    {
        std::vector<std::string> lines;
        for (size_t i = 0; i < 5; ++i)
            lines.push_back(popup.LineText(i)->GetText());
        return lines;
    }

    static std::vector<std::string> Finals(const ResultModel& r)
    {
        return { std::to_string(r.Action), std::to_string(r.Time), std::to_string(r.Item), std::to_string(r.Total), std::to_string(r.Money) };
    }

    std::map<std::string, int> Calls;
};

// The flag here goes into the model, while Show takes its own, so a defeat has to pass false to
// both.
ResultModel Model(int action, int time, int item, int total, int money, bool isWin = true)
{
    ResultModel model;
    model.IsWin = isWin;
    model.Action = action;
    model.Time = time;
    model.Item = item;
    model.Total = total;
    model.Money = money;
    return model;
}

} // namespace

// The time is value / 500 held between 0.5 and 2 s: 249 would take 0.498 s and is raised to 0.5,
// 9000 would take 18 s and is cut to 2.
TEST(ResultPopupCountTime, StagesLastTheirValueAtFiveHundredASecondWithinBounds)
{
    struct Case {
        float value;
        float seconds;
    };
    // Coins count at a fifth of the rate: 40 coins are 200 points.
    for (const Case& c : { Case { 0, 0.5f }, Case { 249, 0.5f }, Case { 750, 1.5f }, Case { 1000, 2 }, Case { 9000, 2 }, Case { 40 * 5, 0.5f },
             Case { 150 * 5, 1.5f }, Case { 200 * 5, 2 } })
        EXPECT_FLOAT_EQ(ResultPopup::CountTime(c.value), c.seconds) << c.value;
}

// Score 750 counts for 1.5 s from 0.5 s, the total 1000 for 2 s after another 0.5 s, the coins 150 for 1.5 s
// after another 0.5 s; the time and item lines take the score line's time.
TEST_F(ResultPopupTest, TheStagesCountUpOneAfterAnother)
{
    const auto result = Model(750, 200, 50, 1000, 150);
    auto* popup = Show(result);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Lines(*popup), (std::vector<std::string> { "0", "0", "0", "0", "0" }));
    EXPECT_TRUE(popup->PointSound().IsPlaying());
    // 126 frames are 2.1 s: the score stage ended at 2 s and the total does not start before 2.5
    // s.
    Step(60 * 2 + 6);
    EXPECT_EQ(Lines(*popup), (std::vector<std::string> { "750", "200", "50", "0", "0" }));
    // Now at 4.6 s: the total ended at 4.5 s and the coins wait until 5 s.
    Step(60 * 2 + 30);
    EXPECT_EQ(Lines(*popup), (std::vector<std::string> { "750", "200", "50", "1000", "0" }));
    // Now at 6.6 s, just past the end of the coins at 6.5 s.
    Step(60 * 2);
    EXPECT_EQ(Lines(*popup), Finals(result));
    EXPECT_FALSE(popup->PointSound().IsPlaying()) << "the point sound ends with the coins";
    EXPECT_TRUE(Calls.empty());
}

TEST_F(ResultPopupTest, NextDuringTheCountShowsTheFinalsAndTheSecondPressGoesOn)
{
    const auto result = Model(750, 200, 50, 1000, 150);
    auto* popup = Show(result);
    ASSERT_NE(popup, nullptr);
    // 45 frames are 0.75 s, a quarter second into the score stage, so the tap interrupts a running
    // count.
    Step(45);
    Tap(popup->ButtonNext()->GetGameObject());
    EXPECT_EQ(Lines(*popup), Finals(result));
    EXPECT_EQ(Calls["next"], 0);
    EXPECT_TRUE(popup->PointSound().IsPlaying()) << "the point sound is started once more, half a second later";
    Step(120);
    EXPECT_EQ(Lines(*popup), Finals(result)) << "no stage starts counting again";
    Tap(popup->ButtonNext()->GetGameObject());
    EXPECT_EQ(Calls["next"], 1);
    EXPECT_EQ(Manager()->CurrentPopup(), popup) << "the popup never hides itself";
}

TEST_F(ResultPopupTest, RetryDuringTheCountActsAtOnceOnlyWhenNothingWasScored)
{
    struct Case {
        int total;
        int retriesAfterFirstPress;
    };
    // With a total of 0 the first press already retries; with 1 it is spent on showing the final
    // numbers.
    for (const Case& c : { Case { 0, 1 }, Case { 1, 0 } }) {
        SCOPED_TRACE(c.total);
        Calls.clear();
        const auto result = Model(0, 0, c.total, c.total, 0, false);
        auto* popup = Show(result, false);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->ButtonNext()->GetGameObject()->ActiveSelf()) << "a defeat hides next";
        EXPECT_TRUE(popup->ButtonRetry()->GetGameObject()->ActiveSelf());
        // 40 frames are about 0.67 s, inside the first stage, which runs from 0.5 s to at least 1
        // s.
        Step(40);
        Tap(popup->ButtonRetry()->GetGameObject());
        EXPECT_EQ(Calls["retry"], c.retriesAfterFirstPress);
        EXPECT_EQ(Lines(*popup), Finals(result));
        // A press does not close the popup, so it is hidden here and left to become idle before
        // the next case opens it again.
        popup->Hide();
        StepUntil([popup] { return popup->State() == EBaseState::Idle; });
    }
}

TEST_F(ResultPopupTest, TheBackKeyIsTheMainMenuButton)
{
    auto* popup = Show(Model(10, 0, 0, 10, 1));
    ASSERT_NE(popup, nullptr);
    PressBack();
    EXPECT_EQ(Calls["menu"], 1);
    EXPECT_EQ(Manager()->CurrentPopup(), popup);
    EXPECT_EQ(popup->State(), EBaseState::Update);
    Tap(popup->ButtonShare()->GetGameObject());
    EXPECT_EQ(Calls["share"], 1);
}

// Its channel goes back to the pool when the point sound ends; stopping the popup's sounds later must
// leave whatever effect plays on that channel since.
TEST_F(ResultPopupTest, StoppingTheCountSoundNeverCutsAnotherSound)
{
    auto* popup = Show(Model(10, 0, 0, 10, 1));
    ASSERT_NE(popup, nullptr);
    // Both conditions matter: the coin line shows its final 1, and the sound has ended and given
    // up its channel.
    ASSERT_TRUE(StepUntil([popup] { return popup->LineText(4)->GetText() == "1" && !popup->PointSound().IsPlaying(); }, 600));
    const auto counted = popup->PointSound();
    const auto other = MyClasses::MySoundManager::Instance()->PlaySFX(Tandeo::DataManager::SFX_WIN, 0, 1);
    ASSERT_TRUE(other.IsPlaying());
    EXPECT_EQ(other.Source(), counted.Source()) << "the freed channel carries the next effect";
    // The count is over, so this press goes straight on. It must do so without stopping the effect
    // that now owns the channel.
    Tap(popup->ButtonNext()->GetGameObject());
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(Calls["next"], 1);
}

namespace {
class TabletResultPopupTest : public ResultPopupTest {
protected:
    // SetUp reads this before it creates the display and loads the scene, so the layout is 4:3
    // from the start.
    glm::ivec2 DisplaySize() const override { return { 1440, 1080 }; }
};
} // namespace

TEST_F(TabletResultPopupTest, ADefeatFitsATabletScreen)
{
    const auto result = Model(12340, 0, 600, 12940, 259, false);
    auto* popup = Show(result, false);
    ASSERT_NE(popup, nullptr);
    // The total is not 0, so this press skips the count instead of retrying, and the picture shows
    // final numbers.
    Tap(popup->ButtonRetry()->GetGameObject());
    ASSERT_EQ(Lines(*popup), Finals(result));
    Step(30);
    EXPECT_TRUE(SaveScreenshot("result_popup_defeat_4x3.png"));
}
