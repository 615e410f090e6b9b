#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// The one conversion for a number that came from outside (files, tables, the preference store,
// downloads): none when the value is not finite or does not fit the target, so that no value read
// can reach a cast whose result is undefined. Fractions going to an integer are cut towards zero.
template<class To, class From>
    requires std::is_arithmetic_v<To> && std::is_arithmetic_v<From> && (!std::same_as<To, bool>)
constexpr std::optional<To> NumberCast(From value)
{
    if constexpr (std::is_floating_point_v<From>) {
        if (!std::isfinite(value))
            return std::nullopt;
        if constexpr (std::is_integral_v<To>) {
            // Both bounds are exact in long double for every integer type up to 64 bits.
            long double cut = std::trunc(static_cast<long double>(value));
            constexpr long double low = static_cast<long double>(std::numeric_limits<To>::min());
            constexpr long double high = static_cast<long double>(std::numeric_limits<To>::max()) + 1.0L;
            if (cut < low || cut >= high)
                return std::nullopt;
            return static_cast<To>(cut);
        } else {
            if (std::fabs(static_cast<long double>(value)) > static_cast<long double>(std::numeric_limits<To>::max()))
                return std::nullopt;
            return static_cast<To>(value);
        }
    } else if constexpr (std::is_integral_v<To>) {
        if (!std::in_range<To>(value))
            return std::nullopt;
        return static_cast<To>(value);
    } else {
        return static_cast<To>(value);
    }
}

} // namespace engine
