#pragma once
#include "Recipe.h"

#include <vector>

namespace soundgen {

// The game's sound effects, written as "<name>.wav".
std::vector<Recipe> EffectRecipes();

} // namespace soundgen
