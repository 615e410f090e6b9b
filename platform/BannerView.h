#pragma once
#include "platform/AdTypes.h"

#include <functional>

namespace platform {

// A banner at a fixed place on the screen, shown once loaded. Events run on the service's thread,
// which need not be the main one: set them before Load.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes it off the screen for good; no event follows.
    virtual void Destroy() = 0;

    std::function<void()> OnLoaded;
    std::function<void(const AdError&)> OnFailedToLoad;
    std::function<void()> OnOpened; // the player opened what it advertises
    std::function<void()> OnClosed; // and came back
};

} // namespace platform
