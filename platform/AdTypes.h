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

// How a load ends, in the stand-ins: with an ad, with an error, or never.
enum class LoadOutcome { Fill = 0, Fail = 1, Hang = 2 };

} // namespace platform
