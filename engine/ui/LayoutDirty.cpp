/*
 * Forwards layout marks to LayoutRebuilder, so callers need only the ILayoutElement header.
 */
#include "engine/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

void MarkLayoutDirty(RectTransform* rect) { LayoutRebuilder::MarkDirty(rect); }

} // namespace engine
