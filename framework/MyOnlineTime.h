#pragma once
#include "framework/MyLocalTime.h"

namespace MyClasses {

// The device clock shifted to a server's time once it has been synchronised.
class MyOnlineTime {
public:
    static int64_t CurrentUnixTime();
    static MyLocalTime::DateTime CurrentDateTime();
    static void SyncOnlineTime(int64_t onlineUnixTime);

private:
    static inline int64_t mOffsetUnixTime { 0 };
};

} // namespace MyClasses
