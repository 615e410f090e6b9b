/*
 * Registers the data-carrying component with the engine under its full name.
 */
#include "framework/ui/MyGuiAttachedData.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiAttachedData, "MyClasses::UI::MyGuiAttachedData");

} // namespace MyClasses::UI
