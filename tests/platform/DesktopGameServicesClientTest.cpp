/*
 * Runs the desktop game services client against its files: achievements and scores must outlive
 * the client, and a behaviour file can make sign-in fail. Answers arrive on a later frame, so each
 * batch of calls is followed by a Step before its results are checked.
 */
#include "platform/DesktopGameServicesClient.h"
#include "support/EngineTest.h"

#include <fstream>
#include <gtest/gtest.h>

using platform::DesktopGameServicesClient;

class DesktopGameServicesTest : public EngineTest { };

TEST_F(DesktopGameServicesTest, AchievementsAndScoresLastAcrossRuns)
{
    std::vector<std::string> answers;
    // Makes a callback that notes its label and result. The shared list shows both the outcomes
    // and that they arrive in the order of the calls.
    auto record = [&answers](const char* what) { return [&answers, what](bool ok) { answers.push_back(std::string(what) + (ok ? " ok" : " failed")); }; };
    {
        DesktopGameServicesClient client;
        client.Initialize();
        // Fails although the sign-in follows before the next frame: what counts is the state when
        // the call is made, not when it is answered.
        client.UnlockAchievement("a1", record("unlock before sign-in"));
        client.SignIn(true, record("sign-in"));
        EXPECT_TRUE(answers.empty()) << "answers arrive on a later frame";
        Step();
        client.UnlockAchievement("a1", record("unlock"));
        client.IncrementAchievement("a2", 3, record("increment"));
        client.ReportScore(12, "board", record("score"));
        // A lower score is accepted, yet the stored value stays at 12, as the file check at the
        // end shows.
        client.ReportScore(5, "board", record("lower score"));
        Step();
    }
    EXPECT_EQ(answers, (std::vector<std::string> { "unlock before sign-in failed", "sign-in ok", "unlock ok", "increment ok", "score ok", "lower score ok" }));

    DesktopGameServicesClient again;
    again.Initialize();
    std::optional<std::vector<platform::AchievementState>> loaded;
    // Needed because an empty list result is itself the answer when nobody is signed in; this
    // tells it from no answer at all.
    bool answered = false;
    again.LoadAchievements([&](auto list) { loaded = list, answered = true; });
    Step();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(loaded) << "nobody is signed in yet";
    // A null callback is allowed. The load right after it already counts as signed in, without a
    // frame between.
    again.SignIn(true, nullptr);
    again.LoadAchievements([&](auto list) { loaded = list; });
    Step();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_TRUE((*loaded)[0].Completed);
    EXPECT_EQ((*loaded)[1].Steps, 3);
    std::ifstream state(DataDir / "services" / "game_services.json");
    std::string text((std::istreambuf_iterator<char>(state)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"board\": 12"), std::string::npos) << text;
}

TEST_F(DesktopGameServicesTest, BehaviourFileRefusesSignInAndDamagedStateIsIgnored)
{
    std::filesystem::create_directories(DataDir / "services");
    std::ofstream(DataDir / "services" / "behaviour.json") << R"({"gameServices": {"signIn": "fail"}})";
    // Well-formed JSON with wrong types inside: a number in place of an achievement, a text flag
    // and negative steps. Initialize has to get through it.
    std::ofstream(DataDir / "services" / "game_services.json") << R"({"achievements": {"x": 5, "y": {"completed": "yes", "steps": -4}}})";
    DesktopGameServicesClient client;
    client.Initialize();
    bool result = true;
    client.SignIn(false, [&](bool ok) { result = ok; });
    Step();
    EXPECT_FALSE(result);
    EXPECT_FALSE(client.IsSignedIn());
}
