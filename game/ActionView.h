#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"

namespace Tandeo {

// The level score and the combo meter. The play screen decides when a combo grows and runs the window
// down; this view holds the count and the time left and draws them.
class ActionView : public engine::Behaviour {
public:
    void SetScore(int score);
    // At or below 0 the combo ends.
    void SetComboTime(float time);
    void SetCombo(int combo) { Combo = combo; }
    void Reset();
    // The bar's colour with `time` left in the window: cyan when full, through green, yellow and orange to red.
    static glm::vec3 ComboColor(float time);

    float ComboTime { 0 };
    int Combo { 0 };

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Handle<engine::Image> _imgComboFill;
    engine::Handle<engine::Text> _txtAction;
    engine::Color _comboColor { 1, 1, 1, 1 };
};

} // namespace Tandeo
