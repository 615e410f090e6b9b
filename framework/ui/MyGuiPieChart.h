#pragma once
#include "framework/ui/MyGuiChartGraphic.h"

#include <vector>

namespace MyClasses::UI {

// Coloured pieces laid clockwise from the start angle, each wedge optionally fading to transparent at
// the centre. The drawn radius is half of Radius. The last piece runs on to the filled share whatever
// its value; at least one piece is needed.
class MyGuiPieChart : public MyGuiChartGraphic {
public:
    struct Piece {
        float Value { 0 }; // share of the full circle, 1 = 360 degrees
        engine::Color Color { 1.0f };
    };

    float Fill() const { return mFill; }
    void SetFill(float percent);
    int Density() const { return mDensity; }
    void SetDensity(int density);
    bool IsTransparency() const { return mIsTransparency; }
    void SetIsTransparency(bool value) { mIsTransparency = value; }
    // For changing the pieces in place; Refresh() then shows the change.
    std::vector<Piece>& Pieces() { return mListPiece; }

    void PopulateMesh(engine::MeshBuilder& mesh) const override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Adds the wedge from the previous rim point to angle `degrees`, which becomes the previous one.
    void _GetVBOs(engine::MeshBuilder& mesh, float degrees, const engine::Color& color, glm::vec3& previousRim) const;

    float mFill { 100 };
    int mDensity { 100 };
    bool mIsTransparency { false };
    std::vector<Piece> mListPiece {
        { 0.3f, { 1, 0, 0, 1 } },
        { 0.4f, { 0, 1, 0, 1 } },
        { 0.3f, { 0, 0, 1, 1 } },
    };
};

} // namespace MyClasses::UI
