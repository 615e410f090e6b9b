#pragma once
#include "framework/ui/MyGuiRatioSelector.h"

#include <array>
#include <glm/glm.hpp>

namespace MyClasses::UI {

// Sets its object's local scale by the screen's aspect ratio, picking one of up to five scales.
class MyGuiScaler : public MyGuiRatioSelector {
public:
    MyGuiScaler();

    glm::vec3& Setting(ESetting setting) { return mScales[static_cast<size_t>(setting)]; }

    void Scale();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void _Evaluate() override { Scale(); }

private:
    std::array<glm::vec3, 5> mScales { glm::vec3(1.0f), glm::vec3(1.0f), glm::vec3(1.0f), glm::vec3(1.0f), glm::vec3(1.0f) };
    bool mIsCurrentAnchorLoaded { false };
};

} // namespace MyClasses::UI
