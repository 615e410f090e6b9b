/*
 * Turns a sprite and the image settings into triangles. PopulateMesh takes the rect from DrawRect
 * and the texture range from SpriteUV, then picks a plain quad, a nine-slice, a linear cut or a
 * radial fan; positions and texture coordinates are cut by the same fractions, so a partial fill
 * hides part of the sprite and does not squeeze it. Setters end in Changed, which marks the mesh
 * dirty and, for a new sprite or type, the layout too.
 */
#include "engine/ui/Image.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace engine {

ENGINE_REGISTER_COMPONENT(Image, "Image");

namespace {
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

// Texture coordinates (origin top-left) at the bottom-left and top-right of what is drawn.
struct UVRect {
    glm::vec2 BottomLeft { 0.0f, 1.0f };
    glm::vec2 TopRight { 1.0f, 0.0f };

    // Maps a fraction of the rect (0,0 bottom-left, 1,1 top-right) to texture coordinates; V falls
    // as t.y rises.
    glm::vec2 Lerp(const glm::vec2& t) const { return BottomLeft + (TopRight - BottomLeft) * t; }
};

// Sprite pixels count down from the top, so the bottom edge is Y + Height. With no usable texture
// the full 0..1 range is returned, which also avoids dividing by a zero size.
UVRect SpriteUV(const Sprite* sprite)
{
    if (!sprite || !sprite->Texture || sprite->Texture->Width() <= 0 || sprite->Texture->Height() <= 0)
        return {};
    glm::vec2 size(static_cast<float>(sprite->Texture->Width()), static_cast<float>(sprite->Texture->Height()));
    return { glm::vec2(sprite->X, sprite->Y + sprite->Height) / size, glm::vec2(sprite->X + sprite->Width, sprite->Y) / size };
}

void AddQuad(MeshBuilder& mesh, const Color& color, glm::vec2 min, glm::vec2 max, const UVRect& uv)
{
    // Empty or inverted cells are dropped here, so callers such as AddSliced need not check for
    // collapsed rows and columns.
    if (min.x >= max.x || min.y >= max.y)
        return;
    UIVertex v[4] = {
        { glm::vec3(min.x, min.y, 0.0f), color, uv.BottomLeft },
        { glm::vec3(min.x, max.y, 0.0f), color, { uv.BottomLeft.x, uv.TopRight.y } },
        { glm::vec3(max.x, max.y, 0.0f), color, uv.TopRight },
        { glm::vec3(max.x, min.y, 0.0f), color, { uv.TopRight.x, uv.BottomLeft.y } },
    };
    mesh.AddQuad(v);
}

// Nine-slice: the borders keep their size (shrunk evenly when the rect is too small for them),
// the edges stretch along one axis and the centre along both.
void AddSliced(MeshBuilder& mesh, const Color& color, const Rect& r, const Sprite& sprite, bool fillCenter)
{
    // Border pixels to local units: at 50 pixels per unit k is 2, so a 10 pixel border is drawn 20
    // units wide. PixelsPerUnit must be above zero, which PopulateMesh checks before calling.
    float k = REFERENCE_PIXELS_PER_UNIT / sprite.PixelsPerUnit;
    glm::vec4 b = sprite.Border * k; // left, bottom, right, top
    // Left 30 and right 10 in a rect 20 wide become 15 and 5: the ratio is kept and the middle
    // column shrinks to nothing.
    if (float sum = b.x + b.z; sum > r.Width && sum > 0) {
        b.x *= r.Width / sum;
        b.z *= r.Width / sum;
    }
    if (float sum = b.y + b.w; sum > r.Height && sum > 0) {
        b.y *= r.Height / sum;
        b.w *= r.Height / sum;
    }
    const float xs[4] = { r.XMin(), r.XMin() + b.x, r.XMax() - b.z, r.XMax() };
    const float ys[4] = { r.YMin(), r.YMin() + b.y, r.YMax() - b.w, r.YMax() };
    glm::vec2 tex(static_cast<float>(sprite.Texture->Width()), static_cast<float>(sprite.Texture->Height()));
    // The texture cuts use the unscaled border, so corners that were shrunk above still show their
    // whole piece of the sprite.
    const float us[4] = { sprite.X / tex.x, (sprite.X + sprite.Border.x) / tex.x, (sprite.X + sprite.Width - sprite.Border.z) / tex.x,
        (sprite.X + sprite.Width) / tex.x };
    // Listed from the bottom row up to match ys, hence from the largest V to the smallest.
    const float vs[4] = { (sprite.Y + sprite.Height) / tex.y, (sprite.Y + sprite.Height - sprite.Border.y) / tex.y, (sprite.Y + sprite.Border.w) / tex.y,
        sprite.Y / tex.y };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter)
                continue;
            AddQuad(mesh, color, { xs[col], ys[row] }, { xs[col + 1], ys[row + 1] }, { { us[col], vs[row] }, { us[col + 1], vs[row + 1] } });
        }
}

// Keeps the `amount` fraction of the rect along one axis, measured from the low end or, with
// `fromEnd`, from the high end. A rect 200 wide at 0.25 from the end keeps its last 50 units and
// the last quarter of the U range.
void AddLinearFill(MeshBuilder& mesh, const Color& color, Rect r, UVRect uv, int axis, bool fromEnd, float amount)
{
    glm::vec2 min = r.Min(), max = r.Max();
    float cut = r.Size()[axis] * amount;
    // Signed: vertically V runs from 1 down to 0, so at 0.25 this is -0.25 and the top coordinate
    // becomes 0.75.
    float uvCut = (uv.TopRight[axis] - uv.BottomLeft[axis]) * amount;
    if (fromEnd) {
        min[axis] = max[axis] - cut;
        uv.BottomLeft[axis] = uv.TopRight[axis] - uvCut;
    } else {
        max[axis] = min[axis] + cut;
        uv.TopRight[axis] = uv.BottomLeft[axis] + uvCut;
    }
    AddQuad(mesh, color, min, max, uv);
}

// Where a ray from `c` (inside or on the edge of `r`) leaves the rect.
glm::vec2 RayExit(const Rect& r, glm::vec2 c, float angle)
{
    glm::vec2 d(std::cos(angle), std::sin(angle));
    float t = std::numeric_limits<float>::max();
    for (int i = 0; i < 2; ++i) {
        // Nearly zero components are skipped, not just exact zeros. The sine of pi as a float is a
        // tiny negative number; from a centre on the bottom edge it would give a distance of 0 and
        // collapse the ray onto the centre.
        if (d[i] > 1e-6f)
            t = std::min(t, (r.Max()[i] - c[i]) / d[i]);
        else if (d[i] < -1e-6f)
            t = std::min(t, (r.Min()[i] - c[i]) / d[i]);
    }
    return glm::clamp(c + d * t, r.Min(), r.Max());
}

// The part of `r` swept by a ray turning from `start` by `sweep` radians around `c` (negative: clockwise),
// as a fan around `c`.
void AddSector(MeshBuilder& mesh, const Color& color, const Rect& r, const UVRect& uv, glm::vec2 c, float start, float sweep)
{
    const float twoPi = glm::two_pi<float>();
    // How far the sweep has turned when it reaches `angle`, in 0..2 pi. fmod keeps the sign of its
    // input, so a negative remainder such as -pi/4 is moved up to 7 pi/4.
    auto along = [&](float angle) {
        float rel = sweep >= 0 ? angle - start : start - angle;
        rel = std::fmod(rel, twoPi);
        return rel < 0 ? rel + twoPi : rel;
    };
    std::vector<std::pair<float, glm::vec2>> corners;
    const glm::vec2 all[4] = { r.Min(), { r.XMin(), r.YMax() }, r.Max(), { r.XMax(), r.YMin() } };
    for (auto& p : all) {
        // A corner that is the fan's own centre (Radial90) has no direction and adds no area.
        if (glm::length(p - c) < 1e-4f)
            continue;
        float rel = along(std::atan2(p.y - c.y, p.x - c.x));
        // Only corners strictly inside the sweep are kept, since the two ray exits already supply
        // its ends. A full quarter turn from the bottom-left corner keeps just the top-right
        // corner: three rim points, two triangles.
        if (rel > 1e-5f && rel < std::abs(sweep) - 1e-5f)
            corners.emplace_back(rel, p);
    }
    // The fan joins neighbouring rim points, so corners must come in the order the sweep meets
    // them or triangles would overlap.
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<glm::vec2> rim { RayExit(r, c, start) };
    for (auto& corner : corners)
        rim.push_back(corner.second);
    rim.push_back(RayExit(r, c, start + sweep));

    auto vertex = [&](glm::vec2 p) {
        // Divides by the rect's size, so both sides must be above zero; PopulateMesh skips radial
        // fills otherwise.
        glm::vec2 t = (p - r.Min()) / r.Size();
        return mesh.AddVertex(UIVertex { glm::vec3(p, 0.0f), color, uv.Lerp(t) });
    };
    int centre = vertex(c);
    int previous = vertex(rim[0]);
    for (size_t i = 1; i < rim.size(); ++i) {
        int next = vertex(rim[i]);
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

void AddRadialFill(MeshBuilder& mesh, const Color& color, const Rect& r, const UVRect& uv, Image::FillMethod method, int origin, bool clockwise, float amount)
{
    const float pi = glm::pi<float>();
    const float halfPi = glm::half_pi<float>();
    // Wraps any origin into 0..3, negative ones included (5 becomes 1, -1 becomes 3), so the
    // tables below are never indexed out of range.
    int o = ((origin % 4) + 4) % 4;
    glm::vec2 c = r.Center();
    float first = 0.0f; // counter-clockwise start of the swept range
    float range = 0.0f;
    switch (method) {
    case Image::FillMethod::Radial90: {
        const glm::vec2 corner[4] = { r.Min(), { r.XMin(), r.YMax() }, r.Max(), { r.XMax(), r.YMin() } };
        // Counter-clockwise start of the quarter turn that faces into the rect from each corner:
        // the top-left one runs from -pi/2 to 0.
        const float quadrant[4] = { 0.0f, -halfPi, pi, halfPi };
        c = corner[o];
        first = quadrant[o];
        range = halfPi;
        break;
    }
    case Image::FillMethod::Radial180: {
        const glm::vec2 edge[4] = { { c.x, r.YMin() }, { r.XMin(), c.y }, { c.x, r.YMax() }, { r.XMax(), c.y } };
        // The same for the half turn seen from each edge's midpoint: from the bottom edge it runs
        // from 0 to pi.
        const float half[4] = { 0.0f, -halfPi, pi, halfPi };
        c = edge[o];
        first = half[o];
        range = pi;
        break;
    }
    default: {
        const float down[4] = { -halfPi, 0.0f, halfPi, pi };
        // A full turn has no counter-clockwise start: both directions start from the origin.
        AddSector(mesh, color, r, uv, c, down[o], (clockwise ? -1.0f : 1.0f) * 2.0f * pi * amount);
        return;
    }
    }
    // Clockwise starts at the far end of the range and turns back. Radial90 from the bottom-left
    // at 0.5 covers pi/2 down to pi/4, the upper half, where counter-clockwise covers 0 to pi/4.
    if (clockwise)
        AddSector(mesh, color, r, uv, c, first + range, -range * amount);
    else
        AddSector(mesh, color, r, uv, c, first, range * amount);
}
} // namespace

void Image::Changed(bool layout)
{
    SetVerticesDirty();
    // The rect transform is reached through the game object, so an image without one skips the
    // layout mark.
    if (layout && GetGameObject())
        MarkLayoutDirty(GetRectTransform());
}

void Image::SetSprite(std::shared_ptr<engine::Sprite> sprite)
{
    // Compares pointers only: editing the current sprite in place and setting it again does not
    // rebuild the mesh.
    if (_sprite == sprite)
        return;
    _sprite = std::move(sprite);
    Changed(true);
}

void Image::SetType(Type type)
{
    _type = type;
    Changed(true);
}

void Image::SetPreserveAspect(bool value)
{
    _preserveAspect = value;
    Changed();
}

void Image::SetFillCenter(bool value)
{
    _fillCenter = value;
    Changed();
}

void Image::SetFillMethod(FillMethod method)
{
    _fillMethod = method;
    Changed();
}

void Image::SetFillAmount(float amount)
{
    float clamped = std::clamp(amount, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on a full image costs no rebuild.
    if (clamped == _fillAmount)
        return;
    _fillAmount = clamped;
    Changed();
}

void Image::SetFillClockwise(bool value)
{
    _fillClockwise = value;
    Changed();
}

void Image::SetFillOrigin(int origin)
{
    _fillOrigin = origin;
    Changed();
}

glm::vec2 Image::NativeSize() const
{
    // Zero stands for "no size" here; SetNativeSize and DrawRect both test for it before using the
    // result.
    if (!_sprite || _sprite->PixelsPerUnit <= 0)
        return glm::vec2(0.0f);
    return glm::vec2(_sprite->Width, _sprite->Height) * (REFERENCE_PIXELS_PER_UNIT / _sprite->PixelsPerUnit);
}

void Image::SetNativeSize()
{
    glm::vec2 size = NativeSize();
    if (!_sprite || size.x <= 0 || size.y <= 0)
        return;
    auto* rt = GetRectTransform();
    // The anchors are brought together first so that the size delta is the whole size and not an
    // addition to a stretched span.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

// The rect, narrowed around the pivot to the sprite's aspect when asked to keep it.
Rect Image::DrawRect() const
{
    auto* rt = GetRectTransform();
    Rect r = rt->GetRect();
    glm::vec2 native = NativeSize();
    if (!_preserveAspect || _type == Type::Sliced || native.x <= 0 || native.y <= 0 || r.Width <= 0 || r.Height <= 0)
        return r;
    float spriteAspect = native.x / native.y;
    glm::vec2 pivot = rt->Pivot();
    // The rect is too wide for the sprite, so the height stays and the width shrinks. A square
    // sprite in a 200 by 100 rect gets width 100, and a pivot of 0.5 moves X by 50; a pivot of 0
    // keeps the left edge in place.
    if (r.Width / r.Height > spriteAspect) {
        float w = r.Height * spriteAspect;
        r.X += (r.Width - w) * pivot.x;
        r.Width = w;
    } else {
        float h = r.Width / spriteAspect;
        r.Y += (r.Height - h) * pivot.y;
        r.Height = h;
    }
    return r;
}

void Image::PopulateMesh(MeshBuilder& mesh) const
{
    Rect r = DrawRect();
    UVRect uv = SpriteUV(_sprite.get());
    switch (_type) {
    case Type::Sliced:
        // Without a texture, a border or a valid scale there is nothing to slice, and the plain
        // quad at the end is drawn.
        if (_sprite && _sprite->Texture && _sprite->HasBorder() && _sprite->PixelsPerUnit > 0) {
            AddSliced(mesh, _color, r, *_sprite, _fillCenter);
            return;
        }
        break;
    case Type::Filled:
        if (_fillAmount <= 0.0f)
            return;
        if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
            int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
            // Only origin 1 means the far end; unlike the radial origins, other values are not
            // wrapped and act as 0.
            AddLinearFill(mesh, _color, r, uv, axis, _fillOrigin == 1, _fillAmount);
        } else if (r.Width > 0 && r.Height > 0) {
            AddRadialFill(mesh, _color, r, uv, _fillMethod, _fillOrigin, _fillClockwise, _fillAmount);
        }
        return;
    case Type::Simple:
        break;
    }
    AddQuad(mesh, _color, r.Min(), r.Max(), uv);
}

void Image::VisitFields(FieldVisitor& v)
{
    Graphic::VisitFields(v);
    Field(v, "sprite", _sprite);
    Field(v, "imageType", _type); // "type" names the component in templates
    Field(v, "preserveAspect", _preserveAspect);
    Field(v, "fillCenter", _fillCenter);
    Field(v, "fillMethod", _fillMethod);
    Field(v, "fillAmount", _fillAmount);
    Field(v, "fillClockwise", _fillClockwise);
    Field(v, "fillOrigin", _fillOrigin);
    if (v.IsReading()) {
        // Reading writes the member directly and bypasses SetFillAmount, so its range is enforced
        // again here.
        _fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f);
        SetVerticesDirty();
    }
}

} // namespace engine
