#pragma once
#include "services/RemoteConfigField.h"

#include <span>
#include <string>

namespace Tandeo {

// The remote record under "android": versions, ads on return, ad unit ids and cross-promotion switches.
// Member names are the JSON members and the preference keys.
struct RemoteConfigPlatform {
    // In ClientVersion's encoding: 1.2.10 is 1002010.
    int min_store_ver { 0 };
    int min_ads_ver { 0 };
    int reopen_ads_min_second { 0 };
    int reopen_ads_min_level { 8 };
    int reopen_ads_20_offset_second { 0 };
    int reopen_ads_50_offset_second { 0 };
    int reopen_ads_100_offset_second { 0 };
    std::string banner_id;
    std::string banner_id_medium;
    std::string banner_id_high;
    std::string interstitial_id;
    std::string interstitial_id_mid;
    std::string interstitial_id_high;
    std::string rewarded_id;
    std::string rewarded_id_mid;
    std::string rewarded_id_high;
    std::string app_open_id;
    std::string app_open_id_high;
    bool inhouse_ad_glimmora { true };
    bool inhouse_ad_pebblix { true };
    bool inhouse_ad_runzel { false };
    bool inhouse_ad_bomvik { true };
    bool inhouse_ad_vorlund { true };

    // The client's own version as the lowest store version, and the built-in unit ids of the shipped
    // configuration "Configs/AdUnitIds".
    static RemoteConfigPlatform BuiltIn();
    static std::span<const RemoteConfigField<RemoteConfigPlatform>> Fields();

    bool operator==(const RemoteConfigPlatform&) const = default;
};

} // namespace Tandeo
