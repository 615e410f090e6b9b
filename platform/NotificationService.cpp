/*
 * Routes the static accessors to one ServiceSlot, with MakeDesktop as the factory of the desktop
 * service; a service given to SetCurrent is moved into the slot, which then holds it.
 */
#include "platform/NotificationService.h"

#include "platform/DesktopNotificationService.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace {
struct MakeDesktop {
    std::unique_ptr<NotificationService> operator()() const { return std::make_unique<DesktopNotificationService>(); }
};
using Slot = ServiceSlot<NotificationService, MakeDesktop>;
} // namespace

NotificationService& NotificationService::Current() { return Slot::Get(); }

void NotificationService::SetCurrent(std::unique_ptr<NotificationService> service) { Slot::Set(std::move(service)); }

} // namespace platform
