#pragma once
#include "platform/AdTypes.h"

#include <functional>

namespace platform {

// A loaded interstitial, rewarded or app-open ad. It shows once; Destroy (or dropping it) ends it
// and no event follows. Events run on the service's thread, which need not be the main one: set
// them before Show.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdKind Kind() const = 0;
    // False once shown or destroyed.
    virtual bool CanShow() const = 0;
    // A rewarded ad reports the reward, at most once and before its closed event, to
    // `onUserEarnedReward`; the other kinds ignore it. Showing one that cannot show fails to show.
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward = nullptr) = 0;
    virtual void Destroy() = 0;

    std::function<void()> OnOpened; // its full-screen content is up
    std::function<void()> OnClosed; // the player closed it
    std::function<void(const AdError&)> OnFailedToShow;
    std::function<void()> OnImpression;
};

} // namespace platform
