/*
 * Registers ReloadPopup with the popup framework under its qualified name.
 */
#include "game/screens/ReloadPopup.h"

namespace Tandeo {

MYGUI_REGISTER_POPUP(ReloadPopup, "Tandeo::ReloadPopup");

} // namespace Tandeo
