/*
 * Shows the score as localized text and the combo as a bar whose length and colour follow the time
 * left. Setting the time to zero or less also clears the combo count, so the two end together.
 * Both widgets come from the visited fields, and the setters work without them.
 */
#include "game/ActionView.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "framework/MyLocalizationManager.h"
#include "game/DataManager.h"
#include "game/TextFormat.h"

#include <algorithm>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ActionView, "Tandeo::ActionView");

void ActionView::SetScore(int score)
{
    if (!_txtAction)
        return;
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    std::string format = localization ? localization->LoadKey("GAME_SCENE_ACTION") : std::string();
    // An empty text or the bare key counts as no translation, and the number is shown alone.
    if (format.empty() || format == "GAME_SCENE_ACTION")
        format = "{0}";
    _txtAction->SetText(FormatText(format, { std::to_string(score) }));
}

glm::vec3 ActionView::ComboColor(float time)
{
    // The steps assume a window of 5 seconds: 5 gives blue 255/255, 3.75 gives 100/255.
    if (time >= 3.75f)
        return { 0.2f, 1.0f, ((time - 3.75f) / 1.25f * 155 + 100) / 255 };
    if (time >= 2.5f)
        return { ((time - 2.5f) / -1.25f * 155 + 255) / 255, 1.0f, 0.2f };
    if (time >= 1.25f)
        return { 1.0f, ((time - 1.25f) / 1.25f * 155 + 100) / 255, 0.2f };
    const float dim = (time / 1.25f * 50 + 50) / 255;
    return { 1.0f, dim, dim };
}

void ActionView::SetComboTime(float time)
{
    ComboTime = time;
    if (time <= 0) {
        Combo = 0;
        if (_imgComboFill)
            _imgComboFill->SetFillAmount(0);
        return;
    }
    const glm::vec3 colour = ComboColor(time);
    // Only red, green and blue change; the stored alpha is kept.
    _comboColor = { colour.r, colour.g, colour.b, _comboColor.a };
    if (!_imgComboFill)
        return;
    _imgComboFill->SetFillAmount(time / DataManager::COMBO_TIME);
    _imgComboFill->SetColor(_comboColor);
}

void ActionView::Reset()
{
    SetScore(0);
    SetComboTime(0);
    SetCombo(0);
}

void ActionView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_imgComboFill", _imgComboFill);
    engine::Field(v, "_txtAction", _txtAction);
}

} // namespace Tandeo
