#pragma once
#include "engine/Behaviour.h"

#include <any>

namespace MyClasses::UI {

// Carries one data object on an interface object, for code that finds the object and needs its data.
class MyGuiAttachedData : public engine::Behaviour {
public:
    std::any Data;
};

} // namespace MyClasses::UI
