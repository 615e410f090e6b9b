#include <gtest/gtest.h>

#include "engine/Log.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // Tests never need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    // Tests assert on log lines through captures; keep the console for errors only.
    engine::Log::SetMinimumConsoleLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
