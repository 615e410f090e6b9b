/*
 * Binds remote keys of the common record to the struct members that receive them, with the rules
 * their values must meet. The table only holds data: RemoteConfigRecord walks it to parse a
 * fetched text over a built-in record, to load mirrored values from the preferences and to write
 * them back. Those walks go from top to bottom, so row order is also the order in which refused
 * keys are listed and preferences are written.
 */
#include "services/RemoteConfigCommon.h"

#include "services/CloudManager.h"

namespace Tandeo {

namespace {

using Field = RemoteConfigField<RemoteConfigCommon>;
using C = CloudManager;

// A hint delay of zero would show a hint every frame.
constexpr int64_t MAX_SECONDS = Field::MAX_SECONDS;

// After key and member a row gives Mirrored, Required, Min and Max; a row that stops early takes
// true, false, 0 and the largest 32-bit integer. No row here is required, so an absent member
// keeps its built-in value. Hint delays start at 1: a fetched hint_second_1 of 0 is refused and,
// parsed over the defaults, stays 25. first_gift_second is not mirrored, so it is neither loaded
// from the preferences nor written to them.
const Field FIELDS[] = {
    { C::REMOTE_CONFIG_INTERSTITIAL_OFFSET_MILLISECOND, &RemoteConfigCommon::interstitial_offset_millisecond },
    { C::REMOTE_CONFIG_INTERSTITIAL_DELAY_MILLISECOND_BY_REWARDED, &RemoteConfigCommon::interstitial_delay_millisecond_by_rewarded },
    { C::REMOTE_CONFIG_FREE_GIFT_FIRST_SECOND, &RemoteConfigCommon::first_gift_second, false, false, 0, MAX_SECONDS },
    { C::REMOTE_CONFIG_FREE_GIFT_SECOND, &RemoteConfigCommon::gift_second, true, false, 0, MAX_SECONDS },
    { C::REMOVE_CONFIG_EXTRA_TIME_CLASSIC_STREAK, &RemoteConfigCommon::extra_time_classic_streak },
    { C::REMOVE_CONFIG_EXTRA_TIME_CHALLENGE_STREAK, &RemoteConfigCommon::extra_time_challenge_streak },
    { C::REMOTE_CONFIG_HINT_SECOND_1, &RemoteConfigCommon::hint_second_1, true, false, 1, MAX_SECONDS },
    { C::REMOTE_CONFIG_HINT_SECOND_2, &RemoteConfigCommon::hint_second_2, true, false, 1, MAX_SECONDS },
    { C::REMOTE_CONFIG_HINT_SECOND_3, &RemoteConfigCommon::hint_second_3, true, false, 1, MAX_SECONDS },
    { C::REMOTE_CONFIG_HINT_SECOND_4, &RemoteConfigCommon::hint_second_4, true, false, 1, MAX_SECONDS },
    { C::REMOTE_CONFIG_HINT_SECOND_5, &RemoteConfigCommon::hint_second_5, true, false, 1, MAX_SECONDS },
    { C::REMOTE_CONFIG_HINT_SECOND_6, &RemoteConfigCommon::hint_second_6, true, false, 1, MAX_SECONDS },
    { C::REMOTE_CONFIG_HINT_LEVEL_CLASSIC_1, &RemoteConfigCommon::hint_level_classic_1 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CLASSIC_2, &RemoteConfigCommon::hint_level_classic_2 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CLASSIC_3, &RemoteConfigCommon::hint_level_classic_3 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CLASSIC_4, &RemoteConfigCommon::hint_level_classic_4 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CLASSIC_5, &RemoteConfigCommon::hint_level_classic_5 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CLASSIC_6, &RemoteConfigCommon::hint_level_classic_6 },
    { C::REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_1, &RemoteConfigCommon::hint_level_survival_1 },
    { C::REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_2, &RemoteConfigCommon::hint_level_survival_2 },
    { C::REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_3, &RemoteConfigCommon::hint_level_survival_3 },
    { C::REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_4, &RemoteConfigCommon::hint_level_survival_4 },
    { C::REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_5, &RemoteConfigCommon::hint_level_survival_5 },
    { C::REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_6, &RemoteConfigCommon::hint_level_survival_6 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_1, &RemoteConfigCommon::hint_level_challenge_1 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_2, &RemoteConfigCommon::hint_level_challenge_2 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_3, &RemoteConfigCommon::hint_level_challenge_3 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_4, &RemoteConfigCommon::hint_level_challenge_4 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_5, &RemoteConfigCommon::hint_level_challenge_5 },
    { C::REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_6, &RemoteConfigCommon::hint_level_challenge_6 },
};

} // namespace

// The span views an array that lives as long as the program, and its length follows the array, so
// a new row takes part in every walk without a change here.
std::span<const Field> RemoteConfigCommon::Fields() { return FIELDS; }

} // namespace Tandeo
