/*
 * Adds one shared offset, zero until the first synchronisation, to the device clock.
 */
#include "framework/MyOnlineTime.h"

namespace MyClasses {

int64_t MyOnlineTime::CurrentUnixTime() { return MyLocalTime::CurrentUnixTime() + mOffsetUnixTime; }

MyLocalTime::DateTime MyOnlineTime::CurrentDateTime() { return MyLocalTime::GetTimeSinceUnixEpoch(CurrentUnixTime()); }

// Server time 1000 at device time 940 stores 60; at device time 950 the result is 1010.
void MyOnlineTime::SyncOnlineTime(int64_t onlineUnixTime) { mOffsetUnixTime = onlineUnixTime - MyLocalTime::CurrentUnixTime(); }

} // namespace MyClasses
