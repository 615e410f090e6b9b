/*
 * Builds the mesh of a thick polyline and colours its vertices from a gradient. The set points are
 * first expanded into a full point list, then running lengths are measured over that list, and
 * PopulateMesh() later turns both into vertices and triangles. Refresh() does the first two steps
 * in that order and marks the mesh dirty, so it has to follow a change of points or density.
 * Changes of colour or join only need the mesh marked dirty. The JSON helpers serve VisitFields()
 * and the gradient's own conversions.
 */
#include "framework/ui/MyGuiLine.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/JsonUtil.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiLine, "MyClasses::UI::MyGuiLine");

namespace {
constexpr float MIN_THICKNESS = 0.1f;
constexpr int MAX_DENSITY = 5;
constexpr float MIN_UNIT_LENGTH = 0.00001f;
constexpr float MIN_ANGLE_ROOT = 1e-15f;

// A vector too short to have a usable direction gives zero instead of a division by nearly
// nothing. Two coinciding points therefore get a zero normal, and their segment has no width.
glm::vec2 Unit(const glm::vec2& v)
{
    float length = glm::length(v);
    return length > MIN_UNIT_LENGTH ? v / length : glm::vec2(0.0f);
}

// Points from an edge toward the bottom edge of a segment drawn from a to b (its right-hand side).
glm::vec2 EdgeNormal(const glm::vec2& a, const glm::vec2& b) { return Unit({ b.y - a.y, a.x - b.x }); }

// Moves the end of the bottom edge at b onto the point where it meets the next segment's bottom edge
// (and, negated, the same for the top edges).
glm::vec2 CornerShift(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, float thickness)
{
    // Both vectors start at the corner, so the angle between them is the inner angle of the path:
    // 180 degrees for a straight run, near 0 for a fold back.
    const glm::vec2 toA = a - b;
    const glm::vec2 toC = c - b;
    const float root = std::sqrt(glm::dot(toA, toA) * glm::dot(toC, toC));
    if (root < MIN_ANGLE_ROOT)
        return glm::vec2(0.0f);
    // The clamp matters because rounding can push the cosine just past 1 or -1, where acos gives
    // NaN and would spoil the vertices.
    const float halfAngle = std::acos(std::clamp(glm::dot(toA, toC) / root, -1.0f, 1.0f)) * 0.5f;
    if (std::sin(halfAngle) < 1.0f / MyGuiLine::MITER_LIMIT)
        return glm::vec2(0.0f);
    const glm::vec2 u = Unit(toA);
    const glm::vec2 v = Unit(toC);
    // The sign of the cross product tells which way the path turns, and so whether the bottom edge
    // must be lengthened or shortened to meet its neighbour.
    const float side = u.x * v.y - u.y * v.x >= 0 ? 1.0f : -1.0f;
    // The edges lie half a thickness from the path and meet (thickness / 2) / tan(halfAngle) along
    // it from the corner. For (0,0), (10,0), (10,10) and thickness 10, the half angle is 45
    // degrees, side is -1 and u is (-1,0), so the shift is (5,0). The bottom corner moves from
    // (10,-5) to (15,-5), and the top one, by the negated shift, from (10,5) to (5,5).
    return side * thickness / (2.0f * std::tan(halfAngle)) * u;
}

template<class T>
std::optional<T> Number(const nlohmann::json& j, const char* key)
{
    auto it = j.find(key);
    if (it == j.end())
        return std::nullopt;
    return engine::JsonNumber<T>(*it);
}

std::optional<glm::vec3> Vec3(const nlohmann::json& j)
{
    if (!j.is_array() || j.size() < 3)
        return std::nullopt;
    auto x = engine::JsonNumber<float>(j[0]), y = engine::JsonNumber<float>(j[1]), z = engine::JsonNumber<float>(j[2]);
    if (!x || !y || !z)
        return std::nullopt;
    return glm::vec3(*x, *y, *z);
}

nlohmann::json GradientToJson(const MyGuiLine::ColorGradient& gradient)
{
    nlohmann::json colorKeys = nlohmann::json::array();
    for (auto& key : gradient.ColorKeys)
        colorKeys.push_back({ { "color", { key.Color.r, key.Color.g, key.Color.b } }, { "time", key.Time } });
    nlohmann::json alphaKeys = nlohmann::json::array();
    for (auto& key : gradient.AlphaKeys)
        alphaKeys.push_back({ { "alpha", key.Alpha }, { "time", key.Time } });
    return { { "colorKeys", colorKeys }, { "alphaKeys", alphaKeys } };
}

// Keys that do not parse are left out.
std::optional<MyGuiLine::ColorGradient> GradientFromJson(const nlohmann::json& j)
{
    if (!j.is_object())
        return std::nullopt;
    // An object with neither list still yields a gradient, an empty one, which evaluates to opaque
    // white. Only a value that is not an object is refused.
    MyGuiLine::ColorGradient gradient;
    if (auto it = j.find("colorKeys"); it != j.end() && it->is_array())
        for (auto& key : *it) {
            if (!key.is_object())
                continue;
            auto time = Number<float>(key, "time");
            auto color = key.contains("color") ? Vec3(key["color"]) : std::nullopt;
            if (time && color)
                gradient.ColorKeys.push_back({ *color, *time });
        }
    if (auto it = j.find("alphaKeys"); it != j.end() && it->is_array())
        for (auto& key : *it) {
            if (!key.is_object())
                continue;
            auto time = Number<float>(key, "time");
            auto alpha = Number<float>(key, "alpha");
            if (time && alpha)
                gradient.AlphaKeys.push_back({ *alpha, *time });
        }
    return gradient;
}

nlohmann::json PointsToJson(const std::vector<glm::vec2>& points)
{
    nlohmann::json list = nlohmann::json::array();
    for (auto& p : points)
        list.push_back({ p.x, p.y });
    return list;
}

std::optional<std::vector<glm::vec2>> PointsFromJson(const nlohmann::json& j)
{
    if (!j.is_array())
        return std::nullopt;
    std::vector<glm::vec2> points;
    for (auto& p : j) {
        auto x = p.is_array() && p.size() >= 2 ? engine::JsonNumber<float>(p[0]) : std::nullopt;
        auto y = p.is_array() && p.size() >= 2 ? engine::JsonNumber<float>(p[1]) : std::nullopt;
        // One bad point rejects the whole list, unlike a bad gradient key: dropping a single point
        // would silently change the line's shape.
        if (!x || !y)
            return std::nullopt;
        points.emplace_back(*x, *y);
    }
    return points;
}

template<class Key, class Value, class Lerp>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Value Key::*value, const Lerp& lerp)
{
    if (keys.empty())
        return fallback;
    // Sorting pointers leaves the caller's list in its own order. The sort must be stable, since
    // for keys at equal times the one listed first has to stay first.
    std::vector<const Key*> sorted;
    for (auto& key : keys)
        sorted.push_back(&key);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key* a, const Key* b) { return a->Time < b->Time; });
    if (time <= sorted.front()->Time)
        return sorted.front()->*value;
    for (size_t i = 1; i < sorted.size(); ++i)
        if (time <= sorted[i]->Time) {
            const Key& from = *sorted[i - 1];
            const Key& to = *sorted[i];
            float span = to.Time - from.Time;
            // Earlier keys have been ruled out, so time lies after from.Time and the fraction is
            // above 0 and at most 1. With the default gradient, time 0.1 falls halfway between the
            // keys at 0 and 0.2 and gives (0, 0.65, 1).
            return span > 0 ? lerp(from.*value, to.*value, (time - from.Time) / span) : to.*value;
        }
    return sorted.back()->*value;
}
} // namespace

engine::Color MyGuiLine::ColorGradient::Evaluate(float time) const
{
    auto mix = [](const auto& a, const auto& b, float k) { return a + (b - a) * k; };
    // Colour and alpha are sampled separately, so their lists may differ in length and times. An
    // empty colour list gives white, an empty alpha list full opacity.
    glm::vec3 rgb = Sample(ColorKeys, time, glm::vec3(1.0f), &ColorKey::Color, mix);
    float alpha = Sample(AlphaKeys, time, 1.0f, &AlphaKey::Alpha, mix);
    return engine::Color(rgb, alpha);
}

nlohmann::json MyGuiLine::ColorGradient::ToJson() const { return GradientToJson(*this); }

std::optional<MyGuiLine::ColorGradient> MyGuiLine::ColorGradient::FromJson(const nlohmann::json& j) { return GradientFromJson(j); }

MyGuiLine::ColorGradient MyGuiLine::ColorGradient::Default()
{
    // Both alpha keys sit at time 1. The opaque one is listed first and answers for times up to
    // and including 1, so the line is opaque along its whole length; swapping the two would make
    // it transparent.
    return ColorGradient {
        { { { 0.0f, 0.3f, 1.0f }, 0.0f }, { { 0.0f, 1.0f, 1.0f }, 0.2f }, { { 0.0f, 1.0f, 0.2f }, 0.4f }, { { 1.0f, 1.0f, 0.0f }, 0.6f },
            { { 1.0f, 0.0f, 0.0f }, 0.8f }, { { 1.0f, 0.2f, 0.6f }, 1.0f } },
        { { 1.0f, 1.0f }, { 0.0f, 1.0f } },
    };
}

void MyGuiLine::SetPoints(std::vector<glm::vec2> points)
{
    mListPoint = std::move(points);
    Refresh();
}

// Values below MIN_THICKNESS are raised to it, so zero or a negative number still leaves a thin
// line.
void MyGuiLine::SetThickness(float thickness) { mThickness = std::max(thickness, MIN_THICKNESS); }

void MyGuiLine::SetDensity(int density)
{
    mNumExtraPointForSegment = std::clamp(density, 0, MAX_DENSITY);
    Refresh();
}

// The lengths are measured over the full points, so these must be rebuilt first.
void MyGuiLine::Refresh()
{
    _FindAllPoints();
    _CalculateLength();
    SetVerticesDirty();
}

void MyGuiLine::SetGradient(ColorGradient gradient)
{
    mColor = std::move(gradient);
    SetVerticesDirty();
}

void MyGuiLine::SetColorType(EColorType type)
{
    mColorType = type;
    SetVerticesDirty();
}

void MyGuiLine::SetJoinType(EJoinType type)
{
    mJoinType = type;
    SetVerticesDirty();
}

void MyGuiLine::Start() { Refresh(); }

void MyGuiLine::_FindAllPoints()
{
    // Only the derived list is rebuilt. mListPoint stays as it was set, so a later change of
    // density starts from the same points again.
    mListFullPoint.clear();
    const int extra = mNumExtraPointForSegment;
    for (size_t k = 0; k < mListPoint.size(); ++k) {
        if (k >= 2 && extra >= 2) {
            const glm::vec2 from = mListPoint[k - 1];
            const glm::vec2 to = mListPoint[k];
            for (int j = 1; j <= extra - 1; ++j)
                mListFullPoint.push_back(from + (to - from) * (static_cast<float>(j) / static_cast<float>(extra + 1)));
        }
        mListFullPoint.push_back(mListPoint[k]);
    }
}

void MyGuiLine::_CalculateLength()
{
    mListFullLength.clear();
    // Entry k is the distance from the start to full point k, so the two lists run in step. Points
    // (0,0), (3,4), (3,10) give 0, 5, 11.
    mListFullLength.push_back(0.0f);
    float total = 0;
    for (size_t k = 1; k < mListFullPoint.size(); ++k) {
        total += glm::distance(mListFullPoint[k - 1], mListFullPoint[k]);
        mListFullLength.push_back(total);
    }
    mTotalLength = total;
}

// Maps a vertex to a gradient time: its share of the total length for the horizontal types, or 0
// and 1 for the two edges in the vertical ones. The index check covers a mesh built before the
// first Refresh(), when the full points are already filled but the length list is still empty.
engine::Color MyGuiLine::_GetColor(size_t index, bool isBottom) const
{
    // A line of no length has no position along it; its start colour stands for all of it.
    const float along = mTotalLength > 0 && index < mListFullLength.size() ? mListFullLength[index] / mTotalLength : 0.0f;
    switch (mColorType) {
    case EColorType::Horizontal: return mColor.Evaluate(along);
    case EColorType::Vertical: return mColor.Evaluate(isBottom ? 0.0f : 1.0f);
    case EColorType::ReverseHorizontal: return mColor.Evaluate(1.0f - along);
    case EColorType::ReverseVertical: return mColor.Evaluate(isBottom ? 1.0f : 0.0f);
    }
    return engine::Color(1.0f);
}

void MyGuiLine::PopulateMesh(engine::MeshBuilder& mesh) const
{
    mesh.Clear();
    const size_t count = mListFullPoint.size();
    if (count < 2)
        return;
    const glm::vec2 scale(GetTransform()->LocalScale());
    // Scaling comes before the normals and corner shifts are worked out, so the local scale
    // spreads the points here without being multiplied into the thickness.
    auto point = [&](size_t k) { return mListFullPoint[k] * scale; };
    auto add = [&](const glm::vec2& p, size_t index, bool isBottom) {
        return mesh.AddVertex({ glm::vec3(p, 0.0f), _GetColor(index, isBottom), glm::vec2(0.0f) });
    };
    // Index of a vertex counted back from the newest, last(1) being the newest itself. The
    // triangles below rely on the exact order of the add() calls.
    auto last = [&](int back) { return static_cast<int>(mesh.Vertices.size()) - back; };
    const bool joined = mJoinType == EJoinType::Bevel || mJoinType == EJoinType::Miter;
    for (size_t i = 0; i + 1 < count; ++i) {
        const glm::vec2 a = point(i);
        const glm::vec2 b = point(i + 1);
        const glm::vec2 o = EdgeNormal(a, b) * (mThickness * 0.5f);
        // The last segment has no following one to meet, so its end stays square.
        const glm::vec2 m = joined && i + 2 < count ? CornerShift(a, b, point(i + 2), mThickness) : glm::vec2(0.0f);
        // Only the first segment needs its start pair here. With Bevel and Miter, later segments
        // reuse vertices from the previous end; three points thus make 7 vertices with Bevel, 6
        // with Miter and 8 with None.
        if (i == 0) {
            add(a + o, i, true);
            add(a - o, i, false);
        }
        if (mJoinType == EJoinType::Bevel) {
            if (i > 0) {
                // The previous segment ended with its top vertex and then its bottom one. The new
                // top start forms a triangle with those two, filling the wedge between both top
                // corners, while the bottom vertex is shared.
                int topStart = add(a - o, i, false);
                mesh.AddTriangle(topStart, topStart - 1, topStart - 2);
            }
            // Top before bottom, the reverse of the other joins: the bottom vertex must come last,
            // so that after the next top start is added it is still the fourth from the end.
            add(b - o, i + 1, false);
            add(b + o + m, i + 1, true);
            mesh.AddTriangle(last(4), last(3), last(2));
            mesh.AddTriangle(last(2), last(1), last(4));
            continue;
        }
        if (mJoinType == EJoinType::Miter) {
            // The shifted end pair is also the start pair of the next segment, which is why
            // nothing is added at its start.
            add(b + o + m, i + 1, true);
            add(b - o - m, i + 1, false);
        } else {
            if (i > 0) {
                add(a + o, i, true);
                add(a - o, i, false);
            }
            add(b + o, i + 1, true);
            add(b - o, i + 1, false);
        }
        // Start bottom, start top, end top, then back round: the same winding as in the bevel
        // case.
        mesh.AddTriangle(last(4), last(3), last(1));
        mesh.AddTriangle(last(1), last(2), last(4));
    }
}

void MyGuiLine::VisitFields(engine::FieldVisitor& v)
{
    engine::MeshGraphic::VisitFields(v);
    nlohmann::json gradient = GradientToJson(mColor);
    v.Visit("mColor", gradient);
    engine::Field(v, "mColorType", mColorType);
    engine::Field(v, "mJoinType", mJoinType);
    engine::Field(v, "mThickness", mThickness);
    engine::Field(v, "mNumExtraPointForSegment", mNumExtraPointForSegment);
    nlohmann::json points = PointsToJson(mListPoint);
    v.Visit("mListPoint", points);
    // Writing ends here, since the members have not changed.
    if (!v.IsReading())
        return;
    // A gradient or point list that does not parse leaves the current one in place.
    if (auto read = GradientFromJson(gradient))
        mColor = std::move(*read);
    if (auto read = PointsFromJson(points))
        mListPoint = std::move(*read);
    // Reading fills the fields without going through the setters, so their limits are applied
    // again before the points are rebuilt.
    mThickness = std::max(mThickness, MIN_THICKNESS);
    mNumExtraPointForSegment = std::clamp(mNumExtraPointForSegment, 0, MAX_DENSITY);
    Refresh();
}

} // namespace MyClasses::UI
