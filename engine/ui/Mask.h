#pragma once
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"

namespace engine {

// Clips its object's subtree to the object's rect (as RectMask2D does; the graphic's shape is not
// followed). The graphic on the mask's own object is drawn only when `showMaskGraphic`.
class Mask : public Behaviour {
public:
    using RequiredComponents = Requires<RectTransform>;

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool _showMaskGraphic { true };
};

} // namespace engine
