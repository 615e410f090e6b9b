#pragma once
#include "engine/Instantiate.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

namespace engine {

// An object tree as JSON: {"name", "active", "layer", "components": [{"type", fields...}], "children": [...]}.
// A node {"template": "Templates/X", ...} stands for a copy of that template, with its name, active flag
// and component fields overridden by the node. A field {"ref": "Child/Grandchild"} points at an object of
// the same tree by its path of names from the tree's root ("" is the root); "index" picks among several
// components of the field's type on that object.
// Only code that reads or writes the tree includes this; copying one needs engine/Instantiate.h alone.
class Template : public Asset {
public:
    nlohmann::json Root;
};

} // namespace engine
