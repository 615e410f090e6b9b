#include "engine/App.h"
#include "engine/Log.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int, char**)
{
    engine::App::Init();
    engine::Log::Info("Tandeo engine started");
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 3 && !engine::App::QuitRequested(); ++frame) {
        auto now = std::chrono::steady_clock::now();
        engine::App::Step(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    engine::App::Shutdown();
    return 0;
}
