#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

// A shadow in all four diagonal directions, which reads as an outline around the graphic.
class Outline : public Shadow {
protected:
    std::vector<glm::vec2> CopyOffsets() const override;
};

} // namespace engine
