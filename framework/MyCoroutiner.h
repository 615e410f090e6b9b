#pragma once
#include "framework/MyRoutineHost.h"

namespace MyClasses {

// The game's routine host. StopAll stops only what runs here, never the framework's own routines.
class MyCoroutiner : public MyRoutineHost<MyCoroutiner> {
public:
    static constexpr const char* HOST_NAME = "MyCoroutiner";
    using MyRoutineHost::StopAll;
};

extern template class MyRoutineHost<MyCoroutiner>;

} // namespace MyClasses
