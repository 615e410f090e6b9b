/*
 * Gives access to the current consent service through a slot, which is handed a maker for the
 * desktop service and takes ownership of any service put in.
 */
#include "platform/ConsentService.h"

#include "platform/DesktopConsentService.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace {
struct MakeDesktop {
    std::unique_ptr<ConsentService> operator()() const { return std::make_unique<DesktopConsentService>(); }
};
using Slot = ServiceSlot<ConsentService, MakeDesktop>;
} // namespace

ConsentService& ConsentService::Current() { return Slot::Get(); }

void ConsentService::SetCurrent(std::unique_ptr<ConsentService> service) { Slot::Set(std::move(service)); }

} // namespace platform
