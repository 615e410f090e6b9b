#include "services/ClientVersion.h"

namespace Tandeo {

int ClientVersion::Parse(std::string_view text)
{
    constexpr int MAX_PARTS = 3;
    constexpr int PART_LIMIT = 1000;
    int parts[MAX_PARTS] = { 0, 0, 0 };
    int count = 0;
    size_t i = 0;
    while (true) {
        if (count == MAX_PARTS || i >= text.size() || text[i] < '0' || text[i] > '9')
            return INVALID;
        int value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i] - '0');
            if (value >= PART_LIMIT)
                return INVALID;
            ++i;
        }
        parts[count++] = value;
        if (i == text.size())
            break;
        if (text[i] != '.')
            return INVALID;
        ++i;
    }
    // Major versions above 2146 would overflow; none will exist.
    if (parts[0] > 2146)
        return INVALID;
    return parts[0] * 1'000'000 + parts[1] * 1'000 + parts[2];
}

} // namespace Tandeo
