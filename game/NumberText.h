#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tandeo {

// A whole decimal text ("-12"): no spaces, no plus sign, nothing after the digits; absent when the text
// is anything else or the value does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

} // namespace Tandeo
