#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AdKind { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3 };
std::string_view AdKindName(AdKind kind);

// Where a banner sits on the screen.
enum class AdPosition { Top = 0, Bottom = 1, Center = 2 };
std::string_view AdPositionName(AdPosition position);

// In density-independent points; the standard banner is 320 x 50.
struct AdSize {
    int Width { 320 };
    int Height { 50 };
    static AdSize Standard() { return {}; }
    bool operator==(const AdSize&) const = default;
};

// An ad request carries nothing the game sets; one is made and reused.
struct AdRequest { };

struct RequestConfiguration {
    // None: not said either way.
    std::optional<bool> TagForChildDirectedTreatment;
};

struct AdError {
    int Code { 0 };
    std::string Message;
};

struct AdReward {
    std::string Type;
    int Amount { 0 };
};

// What the stand-ins report, the same from each.
namespace StandInAds {
inline const AdError NO_UNIT_ID { 1, "The ad unit id is empty" };
inline const AdError NOT_A_FULL_SCREEN_KIND { 2, "Banners load through their view" };
inline const AdError NO_FILL { 3, "No fill" };
inline const AdError ALREADY_SHOWN { 4, "The ad was already shown" };
inline const AdError SHOW_FAILED { 5, "The ad failed to show" };
inline const AdReward REWARD { "reward", 1 };

// Runs a copy of the handler, so that one which replaces the handlers does not free itself mid-call.
template<class Event, class... Args>
void Raise(const Event& event, const Args&... args)
{
    if (auto copy = event)
        copy(args...);
}
} // namespace StandInAds

// How a load ends, in the stand-ins: with an ad, with an error, or never.
enum class LoadOutcome { Fill = 0, Fail = 1, Hang = 2 };

} // namespace platform
