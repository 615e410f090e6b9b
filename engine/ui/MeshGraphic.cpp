/*
 * Builds the mesh through a stored callback that receives the current rect; replacing the callback
 * or the texture marks the mesh dirty.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshGraphic, "MeshGraphic");

void MeshGraphic::SetFill(Fill fill)
{
    _fill = std::move(fill);
    SetVerticesDirty();
}

void MeshGraphic::SetTexture(std::shared_ptr<Texture> texture)
{
    _texture = std::move(texture);
    SetVerticesDirty();
}

void MeshGraphic::PopulateMesh(MeshBuilder& mesh) const
{
    // An empty std::function would throw when called.
    if (_fill)
        _fill(mesh, GetRectTransform()->GetRect());
}

} // namespace engine
