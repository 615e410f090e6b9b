#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/MeshEffect.h"

#include <vector>

namespace engine {

// Draws a copy of the graphic's mesh under it, moved by `effectDistance` and coloured `effectColor`
// (its alpha times the graphic's own when `useGraphicAlpha`).
class Shadow : public MeshEffect {
public:
    const Color& EffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color);
    const glm::vec2& EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(const glm::vec2& distance);
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(MeshBuilder& mesh) const override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Where the copies go, first drawn first.
    virtual std::vector<glm::vec2> CopyOffsets() const { return { _effectDistance }; }

private:
    Color _effectColor { 0.0f, 0.0f, 0.0f, 0.5f };
    glm::vec2 _effectDistance { 1.0f, -1.0f };
    bool _useGraphicAlpha { true };
};

} // namespace engine
