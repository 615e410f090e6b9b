/*
 * Gives access to the current analytics client through a slot, which is handed a maker for the
 * desktop client and takes ownership of any client put in.
 */
#include "platform/AnalyticsClient.h"

#include "platform/DesktopAnalyticsClient.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace {
struct MakeDesktop {
    std::unique_ptr<AnalyticsClient> operator()() const { return std::make_unique<DesktopAnalyticsClient>(); }
};
using Slot = ServiceSlot<AnalyticsClient, MakeDesktop>;
} // namespace

AnalyticsClient& AnalyticsClient::Current() { return Slot::Get(); }

void AnalyticsClient::SetCurrent(std::unique_ptr<AnalyticsClient> client) { Slot::Set(std::move(client)); }

} // namespace platform
