#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Mesh.h"

namespace engine {

class Graphic;

// A component beside a graphic that rewrites the graphic's mesh after it is built (outline, shadow).
// Enabling, disabling or changing an effect rebuilds the graphic's mesh.
class MeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) const = 0;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void MarkGraphicDirty() const;
};

} // namespace engine
