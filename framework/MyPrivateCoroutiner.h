#pragma once
#include "framework/MyRoutineHost.h"

namespace MyClasses {

// The framework's own routine host (button animations, time-outs, fading, loads).
class MyPrivateCoroutiner : public MyRoutineHost<MyPrivateCoroutiner> {
public:
    static constexpr const char* HOST_NAME = "MyPrivateCoroutiner";
};

extern template class MyRoutineHost<MyPrivateCoroutiner>;

} // namespace MyClasses
