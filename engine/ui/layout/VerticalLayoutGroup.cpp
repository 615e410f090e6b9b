/*
 * Registers the column layout group as a component under its name.
 */
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup");

} // namespace engine
