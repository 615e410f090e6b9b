/*
 * Tests how the desktop services read their settings from the behaviour file, and the file helpers
 * beneath them. Reading must never fail: a missing, malformed or oversized file gives the
 * defaults, and inside a good file each bad value falls back by itself without touching its
 * neighbours. What was wrong is reported in the log, so the tests check the values and the log
 * lines together. The last test covers writing, which skips a file that already holds the same
 * text.
 */
#include "PlatformTest.h"

#include "platform/DesktopAdsService.h"
#include "platform/DesktopConsentService.h"

#include <chrono>

using namespace platform;

namespace {
class ServiceBehaviourTest : public PlatformTest { };
} // namespace

TEST_F(ServiceBehaviourTest, MissingOrMalformedFilesGiveTheDefaultsWithALogLine)
{
    // No value in File means that no file is written at all, which is a different case from a file
    // with bad content.
    struct Case {
        const char* Name;
        std::optional<std::string> File;
        const char* Line; // empty: no line
    };
    const Case cases[] = {
        { "missing", std::nullopt, "[ServiceBehaviour] Section(): no \"" },
        { "not JSON", "{ \"ads\": ", "is not a JSON object, the desktop ads use their defaults" },
        { "not an object", "[1, 2]", "is not a JSON object, the desktop ads use their defaults" },
        { "section of the wrong kind", "{ \"ads\": 3 }", "[ServiceBehaviour] \"ads\" should be an object; using the defaults" },
        { "no section", "{ \"consent\": {} }", "" },
    };
    const DesktopAdsService::Behaviour defaults;
    for (auto& c : cases) {
        // Removes what the previous case wrote; otherwise the first and later cases could read a
        // stale file. WriteServiceFile() creates the folder again.
        std::filesystem::remove_all(ServiceBehaviour::Folder());
        if (c.File)
            WriteServiceFile("behaviour.json", *c.File);
        Logs.Clear();
        auto read = DesktopAdsService::ReadBehaviour();
        EXPECT_EQ(read.InitializeSeconds, defaults.InitializeSeconds) << c.Name;
        // All the ad kinds are checked, since a fault at the top of the file must not leave one of
        // them half set.
        for (size_t k = 0; k < read.Kinds.size(); ++k) {
            EXPECT_EQ(read.Kinds[k].Load, LoadOutcome::Fill) << c.Name;
            EXPECT_EQ(read.Kinds[k].LoadSeconds, defaults.Kinds[k].LoadSeconds) << c.Name;
            EXPECT_FALSE(read.Kinds[k].ShowFails) << c.Name;
        }
        // A file that just lacks the section is in order: it gives the defaults and must log
        // nothing at all.
        if (*c.Line)
            EXPECT_TRUE(Logs.Contains(c.Line)) << c.Name;
        else
            EXPECT_TRUE(Logs.Lines().empty()) << c.Name;
    }
}

TEST_F(ServiceBehaviourTest, ValuesAreReadOneByOneAndBadOnesFallBack)
{
    WriteServiceFile("behaviour.json", R"({
        "ads": {
            "initializeSeconds": 0.5,
            "interstitial": { "load": "hang", "show": "fail" },
            "rewarded": { "load": "fail", "loadSeconds": -4, "watchSeconds": 1e9 },
            "appOpen": { "load": "maybe", "loadSeconds": "soon" },
            "banner": []
        },
        "consent": { "required": true, "formAvailable": "yes", "update": "fail" }
    })");
    auto ads = DesktopAdsService::ReadBehaviour();
    EXPECT_EQ(ads.InitializeSeconds, 0.5);
    // The numeric value of an ad kind is its index in Kinds.
    auto kind = [&](AdKind k) { return ads.Kinds[static_cast<size_t>(k)]; };
    EXPECT_EQ(kind(AdKind::Interstitial).Load, LoadOutcome::Hang);
    EXPECT_TRUE(kind(AdKind::Interstitial).ShowFails);
    EXPECT_EQ(kind(AdKind::Rewarded).Load, LoadOutcome::Fail);
    // Numbers out of range are pulled to the nearest limit, not replaced by the default: -4
    // becomes 0 and 1e9 becomes MAX_SECONDS.
    EXPECT_EQ(kind(AdKind::Rewarded).LoadSeconds, 0.0) << "clamped";
    EXPECT_EQ(kind(AdKind::Rewarded).WatchSeconds, ServiceBehaviour::MAX_SECONDS);
    // A value of the wrong kind gets the default instead: the unknown word "maybe" becomes fill,
    // and the text "soon" becomes 1 second.
    EXPECT_EQ(kind(AdKind::AppOpen).Load, LoadOutcome::Fill);
    EXPECT_EQ(kind(AdKind::AppOpen).LoadSeconds, 1.0);
    EXPECT_TRUE(Logs.Contains("[ServiceBehaviour] \"ads.appOpen.load\" should be one of \"fill\", \"fail\", \"hang\"; using \"fill\""));
    EXPECT_TRUE(Logs.Contains("[ServiceBehaviour] \"ads.appOpen.loadSeconds\" should be a number of seconds; using 1"));
    EXPECT_TRUE(Logs.Contains("[ServiceBehaviour] \"ads.banner\" should be an object; using the defaults"));

    auto consent = DesktopConsentService::ReadBehaviour();
    EXPECT_TRUE(consent.Required);
    // The text "yes" is not a boolean, so this falls back to true, while the values on either side
    // of it are still read as written.
    EXPECT_TRUE(consent.FormAvailable);
    EXPECT_TRUE(consent.UpdateFails);
    EXPECT_TRUE(Logs.Contains("[ServiceBehaviour] \"consent.formAvailable\" should be true or false; using true"));
}

TEST_F(ServiceBehaviourTest, AnOversizedFileIsNotRead)
{
    // The padding alone is as long as the limit, so the text around it takes the file over.
    WriteServiceFile("behaviour.json", "{\"ads\":{\"initializeSeconds\":2}," + std::string(ServiceBehaviour::MAX_FILE_BYTES, ' ') + "}");
    // The default and not the 2 from the file, which shows that the content was left unread.
    EXPECT_EQ(DesktopAdsService::ReadBehaviour().InitializeSeconds, 0.0);
    EXPECT_TRUE(Logs.Contains("bytes; ignored"));
}

TEST_F(ServiceBehaviourTest, WritingWhatAFileAlreadyHoldsLeavesItUntouched)
{
    const auto file = ServiceBehaviour::Folder() / "state.json";
    ASSERT_TRUE(ServiceBehaviour::WriteFile(file, "{ \"a\": 1 }", "test"));
    // The file is dated back a day because two writes in quick succession could carry the same
    // time on a coarse file clock. Any rewrite now shows as a clear jump.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(file, old);

    ASSERT_TRUE(ServiceBehaviour::WriteFile(file, "{ \"a\": 1 }", "test"));
    EXPECT_EQ(std::filesystem::last_write_time(file), old);

    // Other text of the same length, then other lengths, are written.
    for (const char* text : { "{ \"a\": 2 }", "{ \"a\": 12 }", "{}" }) {
        // The first text is as long as the stored one, so comparing sizes alone would wrongly skip
        // it. The later ones grow and then shrink the file, and nothing of the longer text may
        // remain.
        ASSERT_TRUE(ServiceBehaviour::WriteFile(file, text, "test"));
        EXPECT_EQ(ServiceBehaviour::ReadSmallFile(file, "test"), std::string(text));
    }
    EXPECT_NE(std::filesystem::last_write_time(file), old);
}
