#include <gtest/gtest.h>

#include "engine/Log.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests assert on log lines through captures; keep the console for errors only.
    engine::Log::SetMinimumConsoleLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
