#pragma once
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a column, top to bottom (the other way round when reversed).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) { }
};

} // namespace engine
