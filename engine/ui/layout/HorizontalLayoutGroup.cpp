/*
 * Registers the row layout as a component under its name.
 */
#include "engine/ui/layout/HorizontalLayoutGroup.h"

#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup");

} // namespace engine
