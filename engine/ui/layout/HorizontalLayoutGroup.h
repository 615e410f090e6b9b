#pragma once
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a row, left to right (the other way round when reversed).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) { }
};

} // namespace engine
