/*
 * Checks that the parser fills its options from a full set of flags, and that each malformed flag
 * yields an error naming the problem.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using shell::ParseCommandLine;

TEST(CommandLineTest, FlagsAndTheirErrors)
{
    auto ok = ParseCommandLine({ "--window", "1024x768", "--headless", "--frames", "5", "--screenshot", "out.png", "--data-dir", "/tmp/x", "--seed", "42" });
    EXPECT_TRUE(ok.Error.empty());
    EXPECT_EQ(ok.Options.Width, 1024);
    EXPECT_EQ(ok.Options.Height, 768);
    EXPECT_TRUE(ok.Options.Headless);
    EXPECT_EQ(ok.Options.Frames, 5);
    EXPECT_EQ(ok.Options.Screenshot, "out.png");
    EXPECT_EQ(ok.Options.Seed, 42u);
    // An empty argument list keeps the default size.
    EXPECT_EQ(ParseCommandLine({}).Options.Width, 1280);

    struct Bad {
        std::vector<std::string> Args;
        const char* Message;
    };
    // Messages are matched as fragments, so the text around them may change freely. A trailing
    // "--frames" has no value left to take, which is a different error from the bad value "-3".
    for (const auto& bad : { Bad { { "--window", "wide" }, "--window wants" }, Bad { { "--window", "10x10" }, "--window wants" },
             Bad { { "--frames", "-3" }, "--frames wants" }, Bad { { "--frames" }, "needs a value" }, Bad { { "--seed", "x1" }, "--seed wants" },
             Bad { { "--screenshot", "" }, "--screenshot wants a file name" }, Bad { { "--bogus" }, "unknown flag \"--bogus\"" } })
        EXPECT_NE(ParseCommandLine(bad.Args).Error.find(bad.Message), std::string::npos) << bad.Args[0];
}
