/*
 * Ties the static accessors to one ServiceSlot, with MakeDesktop supplying the desktop client;
 * SetCurrent moves the given client into the slot, so the caller no longer owns it.
 */
#include "platform/RemoteConfigClient.h"

#include "platform/DesktopRemoteConfigClient.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace {
struct MakeDesktop {
    std::unique_ptr<RemoteConfigClient> operator()() const { return std::make_unique<DesktopRemoteConfigClient>(); }
};
using Slot = ServiceSlot<RemoteConfigClient, MakeDesktop>;
} // namespace

RemoteConfigClient& RemoteConfigClient::Current() { return Slot::Get(); }

void RemoteConfigClient::SetCurrent(std::unique_ptr<RemoteConfigClient> client) { Slot::Set(std::move(client)); }

} // namespace platform
