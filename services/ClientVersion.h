#pragma once
#include <string_view>

namespace Tandeo {

// The application's version as one int that orders like the version: each of up to three dot-separated
// parts (0 to 999) takes three decimal digits, so 1.2.10 gives 1002010 and sorts below 1.3.0 (1003000).
// Remote minimum versions are written the same way. A text that is not such a version gives the largest
// int, so a build with an odd version is never told to update.
class ClientVersion {
public:
    static constexpr int INVALID = 2147483647;
    static int Parse(std::string_view versionText);
};

} // namespace Tandeo
