/*
 * Counts vibration calls and keeps the last length asked for, without touching a device, until
 * ResetCount clears both.
 */
#include "engine/Vibration.h"

namespace engine {

namespace {
int sCalls = 0;
float sLastSeconds = 0;
} // namespace

void Vibration::Vibrate(float seconds)
{
    ++sCalls;
    sLastSeconds = seconds;
}

int Vibration::CallCount() { return sCalls; }

float Vibration::LastSeconds() { return sLastSeconds; }

void Vibration::ResetCount()
{
    sCalls = 0;
    sLastSeconds = 0;
}

} // namespace engine
