/*
 * Copies the format in one left-to-right pass and replaces each valid index with its value;
 * inserted values are not scanned again.
 */
#include "game/TextFormat.h"

namespace Tandeo {

std::string FormatText(std::string_view format, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            // At least one and at most three characters fit between the braces, so "{123}" is
            // parsed, "{1234}" is copied, and the index cannot overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (format[k] < '0' || format[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(format[k] - '0');
                }
                if (digits && index < values.size()) {
                    out += values[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copying one character retries right after a stray brace: "{{0}" gives "{" and then the
        // value.
        out += format[i++];
    }
    return out;
}

} // namespace Tandeo
