#pragma once
#include "Recipe.h"

namespace soundgen {

// The main background music, a seamless loop.
Recipe MainMusic();

} // namespace soundgen
