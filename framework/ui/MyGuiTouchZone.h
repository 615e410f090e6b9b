#pragma once
#include "engine/ui/Graphic.h"

namespace MyClasses::UI {

// An invisible hit area: it takes part in hit-testing over its rect but adds no geometry.
class MyGuiTouchZone : public engine::Graphic {
public:
    void PopulateMesh(engine::MeshBuilder& mesh) const override;
};

} // namespace MyClasses::UI
