#pragma once
#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"

#include <glm/glm.hpp>
#include <string>

namespace MyClasses::UI {

// One placement of a UI rectangle, as the anchoring components keep several of them.
struct MyGuiAnchorRect {
    glm::vec2 Pivot { 0.0f };
    glm::vec2 AnchorMin { 0.0f };
    glm::vec2 AnchorMax { 0.0f };
    glm::vec2 OffsetMin { 0.0f };
    glm::vec2 OffsetMax { 0.0f };

    // Pivot first and offsets last: the offsets are measured from the anchors just set.
    void ApplyTo(engine::RectTransform& rect) const;
    // Fields named `prefix` + "Pivot", "AnchorMin", "AnchorMax", "OffsetMin", "OffsetMax".
    void VisitFields(engine::FieldVisitor& v, const std::string& prefix);
};

} // namespace MyClasses::UI
