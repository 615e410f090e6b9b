/*
 * Builds a pie as a fan of thin wedges. PopulateMesh walks the rim in steps up to the filled
 * angle, changes colour where a piece ends, and has _GetVBOs add one wedge per rim point, with
 * previousRim carrying the shared edge from one wedge to the next. Pieces are stored as JSON, and
 * fill and density are kept in range by their setters.
 */
#include "framework/ui/MyGuiPieChart.h"

#include "engine/FieldVisitor.h"
#include "engine/JsonUtil.h"
#include "engine/Registry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiPieChart, "MyClasses::UI::MyGuiPieChart");

namespace {
constexpr float MAX_FILL = 100.0f;

nlohmann::json PiecesToJson(const std::vector<MyGuiPieChart::Piece>& pieces)
{
    nlohmann::json list = nlohmann::json::array();
    for (auto& piece : pieces)
        list.push_back({ { "Value", piece.Value }, { "Color", { piece.Color.r, piece.Color.g, piece.Color.b, piece.Color.a } } });
    return list;
}

// Pieces that do not parse are left out; a list with none of them keeps the current pieces.
std::vector<MyGuiPieChart::Piece> PiecesFromJson(const nlohmann::json& list)
{
    std::vector<MyGuiPieChart::Piece> pieces;
    if (!list.is_array())
        return pieces;
    for (auto& item : list) {
        auto value = item.is_object() && item.contains("Value") ? engine::JsonNumber<float>(item["Value"]) : std::nullopt;
        if (!value)
            continue;
        MyGuiPieChart::Piece piece { *value };
        // Colour is optional: without four entries, or for a channel that is not a number, the
        // piece's default stays.
        if (auto it = item.find("Color"); it != item.end() && it->is_array() && it->size() == 4)
            for (int c = 0; c < 4; ++c)
                piece.Color[c] = engine::JsonNumber<float>((*it)[c]).value_or(piece.Color[c]);
        pieces.push_back(piece);
    }
    return pieces;
}
} // namespace

void MyGuiPieChart::SetFill(float percent)
{
    mFill = std::clamp(percent, 0.0f, MAX_FILL);
    Refresh();
}

// Unlike SetFill this does not call Refresh itself.
void MyGuiPieChart::SetDensity(int density) { mDensity = std::clamp(density, MIN_DENSITY, MAX_DENSITY); }

void MyGuiPieChart::PopulateMesh(engine::MeshBuilder& mesh) const
{
    mesh.Clear();
    if (mListPiece.empty())
        return;
    const int steps = StepCount(mDensity);
    // Percent to degrees: a fill of 25 ends at 90.
    const float last = mFill * 3.6f;
    size_t piece = 0;
    float pieceStart = 0;
    // Starting at the centre gives the first quad three corners there, so it has no area and
    // merely sets the first rim point.
    glm::vec3 previousRim { 0.0f };
    for (int i = 0;; ++i) {
        const float angle = StepAngle(i, mDensity, last);
        const float pieceEnd = pieceStart + mListPiece[piece].Value * MAX_ANGLE;
        // Closes the piece exactly on its border before the next colour begins. With a border at
        // 108 degrees and a step at 109, one wedge ends at 108 and the next covers 108 to 109.
        if (piece + 1 < mListPiece.size() && angle > pieceEnd) {
            _GetVBOs(mesh, pieceEnd, mListPiece[piece].Color, previousRim);
            ++piece;
            pieceStart = pieceEnd;
        }
        _GetVBOs(mesh, angle, mListPiece[piece].Color, previousRim);
        // The step count also bounds the loop, should the angle never reach the end.
        if (angle >= last || i + 1 > steps)
            return;
    }
}

void MyGuiPieChart::_GetVBOs(engine::MeshBuilder& mesh, float degrees, const engine::Color& color, glm::vec3& previousRim) const
{
    const glm::vec3 rim = PointAt(degrees, mRadius / 2);
    const engine::UIVertex empty { glm::vec3(0.0f), engine::Color(0.0f), glm::vec2(0.0f) };
    // Two corners share the centre, which makes the quad a triangle. Both must be transparent for
    // an even fade, so the centre then takes the empty vertex too.
    const engine::UIVertex centre = mIsTransparency ? empty : engine::UIVertex { glm::vec3(0.0f), color, glm::vec2(0.0f) };
    const engine::UIVertex quad[4] {
        { previousRim, color, glm::vec2(0.0f) },
        { rim, color, glm::vec2(0.0f) },
        centre,
        empty,
    };
    mesh.AddQuad(quad);
    previousRim = rim;
}

void MyGuiPieChart::VisitFields(engine::FieldVisitor& v)
{
    MyGuiChartGraphic::VisitFields(v);
    engine::Field(v, "mFill", mFill);
    engine::Field(v, "mDensity", mDensity);
    engine::Field(v, "mIsTransparency", mIsTransparency);
    nlohmann::json pieces = PiecesToJson(mListPiece);
    v.Visit("mListPiece", pieces);
    if (!v.IsReading())
        return;
    if (auto read = PiecesFromJson(pieces); !read.empty())
        mListPiece = std::move(read);
    // Values just read go through the setters to be clamped.
    SetFill(mFill);
    SetDensity(mDensity);
}

} // namespace MyClasses::UI
