/*
 * Parses whole numbers strictly, through one template for both widths.
 */
#include "game/NumberText.h"

#include <charconv>

namespace Tandeo {

namespace {
template<class T>
std::optional<T> ParseWhole(std::string_view text)
{
    T value {};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first unusable character, so "12a" yields 12 but leaves ptr before end.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

} // namespace Tandeo
