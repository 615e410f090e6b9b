/*
 * Keeps the current ads service in a slot that is given a maker for the desktop one, and builds
 * sample unit ids from the kind's name, such as "sample/Rewarded".
 */
#include "platform/AdsService.h"

#include "platform/DesktopAdsService.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace {
struct MakeDesktop {
    std::unique_ptr<AdsService> operator()() const { return std::make_unique<DesktopAdsService>(); }
};
using Slot = ServiceSlot<AdsService, MakeDesktop>;
} // namespace

std::string AdsService::SampleUnitId(AdKind kind) { return "sample/" + std::string(AdKindName(kind)); }

AdsService& AdsService::Current() { return Slot::Get(); }

void AdsService::SetCurrent(std::unique_ptr<AdsService> service) { Slot::Set(std::move(service)); }

} // namespace platform
