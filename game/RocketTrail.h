#pragma once
#include "engine/ui/MeshGraphic.h"

#include <vector>

namespace Tandeo {

// A rocket's smoke: the places its object passed through in the last `_time` seconds of game time,
// drawn as a strip that narrows along the width curve and fades towards its tail. Switching its object
// on starts a fresh trail, so a pooled rocket never drags the smoke of its last flight.
class RocketTrail : public engine::MeshGraphic {
public:
    // Widths from the head (first) to the tail (last), as fractions of `_width`, evenly spaced.
    void SetWidthCurve(std::vector<float> curve);
    const std::vector<float>& WidthCurve() const { return _widthCurve; }
    size_t NumPoints() const { return _points.size(); }
    void Clear();

    void PopulateMesh(engine::MeshBuilder& mesh) const override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 World;
        double Time;
    };
    float _WidthAt(float along) const;

    std::vector<Point> _points;
    std::vector<float> _widthCurve { 1.0f, 0.0f };
    float _time { 0.3f };
    float _width { 24.0f };
};

} // namespace Tandeo
