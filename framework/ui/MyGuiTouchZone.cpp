/*
 * Registers the hit area as a component and empties its mesh whenever it is populated.
 */
#include "framework/ui/MyGuiTouchZone.h"

#include "engine/Registry.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiTouchZone, "MyClasses::UI::MyGuiTouchZone");

void MyGuiTouchZone::PopulateMesh(engine::MeshBuilder& mesh) const { mesh.Clear(); }

} // namespace MyClasses::UI
