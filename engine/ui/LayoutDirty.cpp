#include "engine/RectTransform.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Until the layout system keeps its own dirty set, any mark simply counts as a change.
void MarkLayoutDirty(RectTransform*) { Transform::MarkChanged(); }

} // namespace engine
