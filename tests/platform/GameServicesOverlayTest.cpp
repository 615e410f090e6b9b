/*
 * Drives the achievement and leaderboard screens of the desktop client as a player would, with
 * taps and the back key. SignIn() puts a known service file in place, starts the client on it and
 * steps one frame. A test then asks for a screen, steps again and reads the title, body and
 * buttons from the overlay the client holds. The overlay layer and the engine's clock are checked
 * beside it, because an open screen has to stop game time and a closed one has to release it.
 */
#include "PlatformTest.h"

#include "engine/OverlayLayer.h"
#include "engine/Time.h"
#include "platform/DesktopGameServicesClient.h"
#include "platform/GameServicesOverlay.h"

#include <string>
#include <vector>

using platform::DesktopGameServicesClient;
using platform::GameServicesOverlay;
using Strings = std::vector<std::string>;

namespace {
class GameServicesOverlayTest : public PlatformTest {
protected:
    void SetUp() override
    {
        // The engine and its display come up first, because the client shows its screens in them;
        // TearDown() goes the other way round.
        PlatformTest::SetUp();
        Client = std::make_unique<DesktopGameServicesClient>();
    }

    void TearDown() override
    {
        Client.reset();
        PlatformTest::TearDown();
    }

    // A signed-in client over a file with `unlocked` unlocked achievements, one in progress and two scores.
    void SignIn(int unlocked)
    {
        // The ids count up from 10, so for up to 90 of them every number has two digits and text
        // order equals number order. With 9 the ids run from 10 to 18. Each entry ends in a comma,
        // which is valid JSON because the unfinished achievement always follows as the last one.
        std::string achievements;
        for (int i = 0; i < unlocked; ++i)
            achievements += "\"placeholder.achievement_" + std::to_string(10 + i) + "\": {\"completed\": true, \"steps\": 0}, ";
        achievements += "\"placeholder.achievement_real_gamer_10\": {\"completed\": false, \"steps\": 4}";
        WriteServiceFile("game_services.json", "{\"achievements\": {" + achievements
                + "}, \"leaderboards\": {\"placeholder.leaderboard_classic\": 41, \"placeholder.leaderboard_survival\": 7}}");
        Client->Initialize();
        Client->SignIn(true, nullptr);
        Step();
    }

    const GameServicesOverlay& Screen()
    {
        // Needs a screen to exist, which is why the tests assert IsUp() before they read from it.
        EXPECT_NE(Client->Screen(), nullptr);
        return *Client->Screen();
    }

    // The client can still hold a screen that has been closed, so having one is not enough: the
    // layer must be showing it too. The null test has to come first because the second half
    // dereferences the pointer.
    bool IsUp() { return Client->Screen() && engine::OverlayLayer::IsShowing(*Client->Screen()); }

    // Looks the button up by its label and returns its centre, ready for Tap(). An unknown label
    // fails the test, but the run goes on with a default position.
    glm::vec2 Button(const std::string& label)
    {
        const auto& screen = Screen();
        for (size_t i = 0; i < screen.Buttons.size(); ++i)
            if (screen.Buttons[i].Label == label)
                return screen.ButtonRect(i).Center();
        ADD_FAILURE() << "no button " << label;
        return {};
    }

    // Splits at line breaks and keeps what follows the last one, so n breaks give n + 1 strings:
    // "a\nb" gives two, and an empty body gives one empty string.
    static Strings Lines(const std::string& body)
    {
        Strings lines;
        size_t start = 0;
        for (size_t end; (end = body.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(body.substr(start, end - start));
        lines.push_back(body.substr(start));
        return lines;
    }

    std::unique_ptr<DesktopGameServicesClient> Client;
};
} // namespace

TEST_F(GameServicesOverlayTest, AchievementsShowAPageAtATimeOverTheFrozenGame)
{
    SignIn(9); // ten achievements: two pages
    Client->ShowAchievements();
    Step();
    ASSERT_TRUE(IsUp());
    EXPECT_TRUE(engine::Time::Suspended());
    EXPECT_EQ(Screen().Title, "Achievements, 9 unlocked (1/2)");
    const Strings first = Lines(Screen().Body);
    ASSERT_EQ(first.size(), GameServicesOverlay::LINES_PER_PAGE);
    EXPECT_EQ(first.front(), "Unlocked: placeholder.achievement_10");
    Shoot("game-services-achievements.png");

    Tap(Button("Next"));
    EXPECT_EQ(Screen().Page(), 1u);
    // Of the ten entries three are left for this page, so the first page held seven, ids 10 to 16.
    // The unfinished achievement comes last and shows its steps in place of "Unlocked".
    EXPECT_EQ(Lines(Screen().Body), (Strings { "Unlocked: placeholder.achievement_17", "Unlocked: placeholder.achievement_18",
                                       "4 steps: placeholder.achievement_real_gamer_10" }));
    Tap(Button("Next"));
    EXPECT_EQ(Screen().Page(), 1u) << "the last page stays";
    Tap(Button("Previous"));
    EXPECT_EQ(Screen().Page(), 0u);

    Tap(Button("Close"));
    EXPECT_FALSE(IsUp());
    EXPECT_FALSE(engine::Time::Suspended());
}

TEST_F(GameServicesOverlayTest, LeaderboardsListTheKeptScoresAndTheBackKeyCloses)
{
    // An empty Id asks for all the boards, a known one for that board alone. An id without a score
    // still brings up a screen that says so.
    struct Case {
        std::string Id;
        std::string Title;
        Strings Lines;
    };
    const Case cases[] = {
        { "", "Leaderboards", { "placeholder.leaderboard_classic: 41", "placeholder.leaderboard_survival: 7" } },
        { "placeholder.leaderboard_survival", "Leaderboard", { "placeholder.leaderboard_survival: 7" } },
        { "placeholder.leaderboard_challenge", "Leaderboard", { "placeholder.leaderboard_challenge: no score yet" } },
    };
    SignIn(0);
    for (const auto& c : cases) {
        Client->ShowLeaderboards(c.Id);
        Step();
        ASSERT_TRUE(IsUp()) << c.Id;
        EXPECT_EQ(Screen().Title, c.Title) << c.Id;
        EXPECT_EQ(Lines(Screen().Body), c.Lines) << c.Id;
        EXPECT_EQ(Screen().Buttons.size(), 1u) << "one page: only Close";
        if (c.Id.empty())
            Shoot("game-services-leaderboards.png");
        // The next case reuses the same client, so each screen has to be gone before the loop goes
        // on.
        PressBack();
        EXPECT_FALSE(IsUp()) << c.Id;
    }
    // Both screens are requested with no frame between them, so the replacement has to happen
    // within the second call and not on a later step.
    Client->ShowLeaderboards("");
    Client->ShowAchievements();
    EXPECT_EQ(engine::OverlayLayer::Count(), 1u) << "a new screen replaces the one up";
}

TEST_F(GameServicesOverlayTest, NothingShowsWhileNobodyIsSignedInOrForAnEmptyFile)
{
    Client->Initialize();
    Client->ShowAchievements();
    Client->ShowLeaderboards("");
    Step();
    EXPECT_EQ(engine::OverlayLayer::Count(), 0u);
    EXPECT_EQ(Logs.Count("[DesktopGameServicesClient] ShowAchievements(): nobody is signed in"), 1);

    // No service file was written in this test, so the sign-in succeeds with nothing to list. The
    // screen still opens, with a message as its body and no page mark in its title.
    Client->SignIn(true, nullptr);
    Step();
    Client->ShowAchievements();
    Step();
    ASSERT_TRUE(IsUp());
    EXPECT_EQ(Screen().Title, "Achievements, 0 unlocked");
    EXPECT_EQ(Screen().Body, "No achievements yet.");
}
