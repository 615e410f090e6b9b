/*
 * Checks that ClientVersion::Parse packs up to three dot-separated numbers into one int that sorts
 * like the version, and gives INVALID for malformed text.
 */
#include "services/ClientVersion.h"

#include <gtest/gtest.h>

using Tandeo::ClientVersion;

TEST(ClientVersionTest, OrdersLikeTheVersion)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Absent parts count as 0 and the lower parts have room for three digits: "1.10.2" gives 1 *
    // 1000000 + 10 * 1000 + 2 = 1010002, so 1000 in the middle is refused.
    const Case cases[] = {
        { "1.2.3", 1002003 },
        { "1.10.2", 1010002 },
        { "0.1.0", 1000 },
        { "2", 2000000 },
        { "3.4", 3004000 },
        { "1.2.999", 1002999 },
        { "", ClientVersion::INVALID },
        { "1.2.3a", ClientVersion::INVALID },
        { "1..2", ClientVersion::INVALID },
        { "1.2.", ClientVersion::INVALID },
        { ".1", ClientVersion::INVALID },
        { "1.2.3.4", ClientVersion::INVALID },
        { "1.1000.0", ClientVersion::INVALID },
        { "-1.0", ClientVersion::INVALID },
        { "99999999999999999999", ClientVersion::INVALID },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientVersion::Parse(c.text), c.expected) << c.text;
    EXPECT_LT(ClientVersion::Parse("1.2.10"), ClientVersion::Parse("1.3.0"));
    EXPECT_LT(ClientVersion::Parse("1.9.9"), ClientVersion::Parse("2.0.0"));
}
