/*
 * Marks the graphics on the effect's own object dirty, so their next Mesh() call runs the effects
 * again.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Graphic.h"

namespace engine {

void MeshEffect::MarkGraphicDirty() const
{
    for (auto* g : GetGameObject()->GetComponents<Graphic>())
        g->SetVerticesDirty();
}

void MeshEffect::VisitFields(FieldVisitor& v)
{
    if (v.IsReading())
        MarkGraphicDirty();
}

} // namespace engine
