#pragma once
#include "framework/ui/MyGuiPopup2Buttons.h"

namespace Tandeo {

// The saved-game offer of the main menu: a two-button dialog (new game, resume) with its own look.
class ReloadPopup : public MyClasses::UI::MyGuiPopup2Buttons {
public:
    using MyGuiPopup2Buttons::MyGuiPopup2Buttons;
};

} // namespace Tandeo
