#pragma once
#include <functional>
#include <string>

namespace engine {

// Hands work to the main frame loop from any thread; drained once per frame before the updates.
void Dispatch(std::function<void()> work);

class MainThread {
public:
    static void Drain();
    static bool IsMainThread();
    // Marks the calling thread as the main one (the shell and tests do this at start).
    static void Adopt();
    static size_t PendingCount();
};

// Runs work on a background thread. An exception escaping it is logged, never fatal.
class BackgroundJobs {
public:
    static void Run(std::string name, std::function<void()> work);
    // Waits for every running job (shutdown, tests).
    static void WaitAll();
    static size_t RunningCount();
};

} // namespace engine
