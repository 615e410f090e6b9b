/*
 * Holds the common settings as plain values whose initialisers stand until a stored or fetched
 * value replaces them. The rows behind Fields() tie members to keys, so a member without a row is
 * not reached by parsing or by the preferences.
 */
#pragma once
#include "services/RemoteConfigField.h"

#include <cstdint>
#include <span>

namespace Tandeo {

// The remote record under "common": interstitial pacing, free-gift timing, extra-time streaks and hint
// tiers. Member names are the JSON members and the preference keys.
struct RemoteConfigCommon {
    // 64-bit in the record, but its row keeps the default 32-bit maximum, because the preferences
    // store it as an int. The initialiser is 5 minutes 15 seconds.
    int64_t interstitial_offset_millisecond { 315000 };
    int64_t interstitial_delay_millisecond_by_rewarded { 75000 };
    int first_gift_second { 600 };
    int gift_second { 18000 };
    int extra_time_classic_streak { 0 };
    int extra_time_challenge_streak { 1 };
    int hint_second_1 { 25 };
    int hint_second_2 { 30 };
    int hint_second_3 { 35 };
    int hint_second_4 { 40 };
    int hint_second_5 { 45 };
    int hint_second_6 { 50 };
    int hint_level_classic_1 { 10 };
    int hint_level_classic_2 { 100 };
    int hint_level_classic_3 { 200 };
    int hint_level_classic_4 { 500 };
    int hint_level_classic_5 { 1000 };
    int hint_level_classic_6 { 10000 };
    int hint_level_survival_1 { 10 };
    int hint_level_survival_2 { 50 };
    int hint_level_survival_3 { 100 };
    int hint_level_survival_4 { 200 };
    int hint_level_survival_5 { 500 };
    int hint_level_survival_6 { 1000 };
    int hint_level_challenge_1 { 10 };
    int hint_level_challenge_2 { 50 };
    int hint_level_challenge_3 { 100 };
    int hint_level_challenge_4 { 200 };
    int hint_level_challenge_5 { 300 };
    int hint_level_challenge_6 { 500 };

    static std::span<const RemoteConfigField<RemoteConfigCommon>> Fields();

    // Compares all members, so one added later counts without a change here.
    bool operator==(const RemoteConfigCommon&) const = default;
};

} // namespace Tandeo
