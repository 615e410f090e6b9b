#pragma once
#include "engine/App.h"

#include <memory>

namespace platform {

// The current implementation of one service: made by `Make` on first use unless one was put in,
// and dropped when the engine shuts down, so no test leaks its stand-in into the next.
template<class Service, class Make>
class ServiceSlot {
public:
    static Service& Get()
    {
        auto& held = Held();
        if (!held)
            held = Make {}();
        return *held;
    }
    static void Set(std::unique_ptr<Service> service) { Held() = std::move(service); }

private:
    static std::unique_ptr<Service>& Held()
    {
        static std::unique_ptr<Service> held;
        static const bool hooked = [] {
            engine::App::AddShutdownHook([] { held.reset(); });
            return true;
        }();
        (void)hooked;
        return held;
    }
};

} // namespace platform
