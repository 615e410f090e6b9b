#pragma once
#include "engine/ui/Graphic.h"

#include <functional>

namespace engine {

// A graphic whose triangles come from code: a subclass overrides PopulateMesh, or a caller sets a fill.
// Vertex colours are drawn as given (the graphic's colour is not applied on top); without a fill the
// mesh is empty, which still hit-tests over the rect. Call SetVerticesDirty after changing the input.
class MeshGraphic : public Graphic {
public:
    using Fill = std::function<void(MeshBuilder& mesh, const Rect& rect)>;

    void SetFill(Fill fill);
    void SetTexture(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> MainTexture() const override { return _texture; }
    void PopulateMesh(MeshBuilder& mesh) const override;

private:
    Fill _fill;
    std::shared_ptr<Texture> _texture;
};

} // namespace engine
