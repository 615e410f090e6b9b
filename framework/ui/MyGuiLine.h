#pragma once
#include "engine/ui/MeshGraphic.h"

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace MyClasses::UI {

// A polyline of a given thickness drawn as its own mesh, each vertex coloured from a gradient along or
// across the line. The graphic's own tint is not applied: the colours come from the gradient only.
class MyGuiLine : public engine::MeshGraphic {
public:
    enum class EColorType : int32_t { Horizontal = 0, Vertical = 1, ReverseHorizontal = 2, ReverseVertical = 3 };
    enum class EJoinType : int32_t { None = 0, Bevel = 1, Miter = 2 };

    // Colour keys blend linearly; alpha keys likewise. Before the first key its value holds, after the last
    // key the last one, so of two keys at the same time the first one answers at exactly that time.
    struct ColorGradient {
        struct ColorKey {
            glm::vec3 Color { 1.0f };
            float Time { 0 };
        };
        struct AlphaKey {
            float Alpha { 1 };
            float Time { 0 };
        };
        std::vector<ColorKey> ColorKeys;
        std::vector<AlphaKey> AlphaKeys;

        engine::Color Evaluate(float time) const;
        static ColorGradient Default();
        nlohmann::json ToJson() const;
        static std::optional<ColorGradient> FromJson(const nlohmann::json& j);
    };

    // Corners sharper than this ratio of miter length to thickness (about 29 degrees) are left unjoined:
    // their meeting point runs off towards infinity as the path folds back on itself.
    static constexpr float MITER_LIMIT = 4.0f;

    const std::vector<glm::vec2>& Points() const { return mListPoint; }
    // For changing the list in place; Refresh() then shows the change.
    std::vector<glm::vec2>& Points() { return mListPoint; }
    void SetPoints(std::vector<glm::vec2> points);
    float Thickness() const { return mThickness; }
    // Shows at the next mesh rebuild.
    void SetThickness(float thickness);
    int Density() const { return mNumExtraPointForSegment; }
    void SetDensity(int density);
    void Refresh();

    const ColorGradient& Gradient() const { return mColor; }
    void SetGradient(ColorGradient gradient);
    EColorType ColorType() const { return mColorType; }
    void SetColorType(EColorType type);
    EJoinType JoinType() const { return mJoinType; }
    void SetJoinType(EJoinType type);

    const std::vector<glm::vec2>& FullPoints() const { return mListFullPoint; }
    const std::vector<float>& FullLengths() const { return mListFullLength; }
    float TotalLength() const { return mTotalLength; }

    void PopulateMesh(engine::MeshBuilder& mesh) const override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void _FindAllPoints();
    void _CalculateLength();
    engine::Color _GetColor(size_t index, bool isBottom) const;

    ColorGradient mColor { ColorGradient::Default() };
    EColorType mColorType { EColorType::Horizontal };
    EJoinType mJoinType { EJoinType::Bevel };
    float mThickness { 25 };
    int mNumExtraPointForSegment { 0 };
    std::vector<glm::vec2> mListPoint { { -100, -100 }, { -100, 100 }, { 0, 0 }, { 100, 100 }, { 100, -100 } };
    std::vector<glm::vec2> mListFullPoint { mListPoint };
    std::vector<float> mListFullLength;
    float mTotalLength { 0 };
};

} // namespace MyClasses::UI
