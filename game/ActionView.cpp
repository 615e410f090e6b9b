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
    if (format.empty() || format == "GAME_SCENE_ACTION")
        format = "{0}";
    _txtAction->SetText(FormatText(format, { std::to_string(score) }));
}

void ActionView::SetComboTime(float time)
{
    ComboTime = time;
    if (time <= 0)
        Combo = 0;
    if (_imgComboFill)
        _imgComboFill->SetFillAmount(std::clamp(time / DataManager::COMBO_TIME, 0.0f, 1.0f));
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
