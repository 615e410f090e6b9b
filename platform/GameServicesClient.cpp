/*
 * Routes the interface's static accessors to one ServiceSlot, whose MakeDesktop parameter builds a
 * DesktopGameServicesClient; SetCurrent takes ownership of the client and hands it on to the slot.
 */
#include "platform/GameServicesClient.h"

#include "platform/DesktopGameServicesClient.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace {
struct MakeDesktop {
    std::unique_ptr<GameServicesClient> operator()() const { return std::make_unique<DesktopGameServicesClient>(); }
};
using Slot = ServiceSlot<GameServicesClient, MakeDesktop>;
} // namespace

GameServicesClient& GameServicesClient::Current() { return Slot::Get(); }

void GameServicesClient::SetCurrent(std::unique_ptr<GameServicesClient> client) { Slot::Set(std::move(client)); }

} // namespace platform
