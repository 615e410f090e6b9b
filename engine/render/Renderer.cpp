#include "engine/render/Renderer.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareQuads.h"
#include "engine/render/TextureVariants.h"
#include "engine/render/TurnedQuads.h"
#include "engine/render/UncoveredRects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRoles.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace engine {

namespace {

const SDL_BlendMode MULTIPLY_BY_SOURCE_ALPHA = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
const SDL_BlendMode MULTIPLY_BY_INVERSE_ALPHA = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// A layer drawn onto transparent black holds premultiplied colour.
const SDL_BlendMode PREMULTIPLIED_OVER = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

struct DrawState {
    glm::mat4 ToPixels { 1.0f }; // world units to SDL pixels (origin top-left)
    Clip Clipping;
    float Alpha { 1.0f };
};

struct RendererState {
    SDL_Renderer* Target { nullptr };
    Clip Applied;
    bool ClipKnown { false };
    DrawList Recording;
    DrawList Drawn;
    bool DrawnValid { false };
    int DrawCalls { 0 };
    int LastDrawCalls { 0 };
    bool LastFrameDrawn { false };
    bool LastFramePartial { false };
    uint64_t Frames { 0 };
    std::vector<Graphic*> Graphics; // the object being recorded's, reused from object to object
    std::vector<SDL_Rect> TurnedParts; // the parts of a turned quad being drawn
    bool RedrawNext { false };
    uint64_t Generation { 0 };
    bool Software { false };
    std::optional<bool> MaskSupport;
    std::vector<RendererTexture> Layers;
    int LayerDepth { 0 };
};

RendererState& S()
{
    static RendererState state;
    return state;
}

// Textures made on a renderer that has since been replaced went with it.
void TrackGeneration()
{
    auto& s = S();
    if (s.Generation == RenderContext::Generation())
        return;
    s.Generation = RenderContext::Generation();
    s.MaskSupport.reset();
    s.Layers.clear();
    s.DrawnValid = false;
    SoftwareQuads::Reset();
    SDL_RendererInfo info {};
    s.Software = RenderContext::Renderer() && SDL_GetRendererInfo(RenderContext::Renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Clip Intersect(const Clip& a, const SDL_Rect& b)
{
    if (!a)
        return b;
    SDL_Rect out { 0, 0, 0, 0 };
    SDL_IntersectRect(&*a, &b, &out);
    return out;
}

bool IsEmpty(const Clip& c) { return c && (c->w <= 0 || c->h <= 0); }

void ApplyClip(const Clip& clip)
{
    auto& s = S();
    if (s.ClipKnown && SameClip(s.Applied, clip))
        return;
    SDL_RenderSetClipRect(s.Target, clip ? &*clip : nullptr);
    s.Applied = clip;
    s.ClipKnown = true;
}

// The screen box around a local rect, in SDL pixels.
SDL_FRect PixelBox(const Rect& r, const glm::mat4& toPixels)
{
    const glm::vec2 corners[4] = { r.Min(), { r.XMin(), r.YMax() }, r.Max(), { r.XMax(), r.YMin() } };
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto& c : corners) {
        glm::vec2 p(toPixels * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return { lo.x, lo.y, hi.x - lo.x, hi.y - lo.y };
}

SDL_Rect Rounded(const SDL_FRect& f)
{
    int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
    int x1 = static_cast<int>(std::lround(f.x + f.w)), y1 = static_cast<int>(std::lround(f.y + f.h));
    return { x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
}

glm::mat4 CanvasToPixels(const Canvas& canvas)
{
    glm::mat4 flip(1.0f);
    flip[1][1] = -1.0f;
    flip[3][1] = static_cast<float>(Screen::Height());
    return flip * canvas.WorldToScreenMatrix();
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void RecordGraphic(Graphic& graphic, const glm::mat4& world, const DrawState& st)
{
    if (st.Alpha <= 0.0f)
        return;
    const MeshBuilder& mesh = graphic.Mesh();
    if (mesh.Indices.empty())
        return;
    const Material* material = graphic.GetMaterial().get();
    Material::Kind kind = material ? material->MaterialKind : Material::Kind::Default;
    Color modulate(1.0f, 1.0f, 1.0f, st.Alpha);
    if (kind == Material::Kind::Darkening)
        modulate *= material->Tint;
    std::shared_ptr<Texture> texture = TextureVariants::For(graphic.MainTexture(), material);
    if (texture && !texture->Native())
        return;

    DrawList& list = S().Recording;
    glm::mat4 m = st.ToPixels * world;
    size_t first = list.Vertices.size();
    list.Vertices.resize(first + mesh.Vertices.size());
    bool visible = false;
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const UIVertex& v = mesh.Vertices[i];
        glm::vec4 p = m * glm::vec4(v.Position, 1.0f);
        Color c = v.VertexColor * modulate;
        if (kind == Material::Kind::Grayscale)
            c = TextureVariants::Grayscale(c, TextureVariants::GrayscaleAmount(*material));
        SDL_Vertex& out = list.Vertices[first + i];
        out.position = { p.x, p.y };
        out.color = { ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a) };
        out.tex_coord = { v.UV.x, v.UV.y };
        visible = visible || out.color.a > 0;
    }
    if (!visible) {
        list.Vertices.resize(first);
        return;
    }
    DrawOp op;
    op.Clipping = st.Clipping;
    op.SourceVersion = texture ? texture->Version() : 0;
    op.Source = std::move(texture);
    op.Owner = graphic.InstanceId();
    op.Bounds = list.BoundsOf(first, mesh.Vertices.size(), st.Clipping);
    op.FirstVertex = first;
    op.VertexCount = mesh.Vertices.size();
    op.FirstIndex = list.Indices.size();
    op.IndexCount = mesh.Indices.size();
    list.Indices.insert(list.Indices.end(), mesh.Indices.begin(), mesh.Indices.end());
    list.Ops.push_back(std::move(op));
}

bool HasAlphaMask(const Graphic& g) { return g.GetMaterial() && g.GetMaterial()->MaterialKind == Material::Kind::AlphaMask; }

// Walks a canvas's tree into the frame's draw list, in hierarchy order.
class TreeRecorder {
public:
    explicit TreeRecorder(Canvas& canvas) : _canvas(canvas) { }

    void Record(GameObject* go, const glm::mat4& parentWorld, DrawState st, bool maskHandled = false);

private:
    void RecordAlphaMasked(GameObject* go, Graphic& maskGraphic, const glm::mat4& parentWorld, const glm::mat4& world, const DrawState& st);
    Canvas& _canvas;
};

void TreeRecorder::Record(GameObject* go, const glm::mat4& parentWorld, DrawState st, bool maskHandled)
{
    if (!go->ActiveInHierarchy())
        return;
    std::vector<Graphic*>& graphics = S().Graphics; // this object's until the children are walked
    UiRoles::Parts parts = UiRoles::Of(*go, graphics);
    if (Canvas::SortsApart(parts.FirstCanvas, &_canvas))
        return; // drawn on its own, in its sort order
    glm::mat4 world = parentWorld * go->GetTransform()->LocalMatrix();
    if (parts.HasGroup)
        st.Alpha = CanvasGroup::EffectiveAlpha(go);

    if (!maskHandled) {
        auto masking = std::find_if(graphics.begin(), graphics.end(), [](Graphic* g) { return HasAlphaMask(*g); });
        if (masking != graphics.end()) {
            RecordAlphaMasked(go, **masking, parentWorld, world, st);
            return;
        }
    }
    Mask* mask = parts.FirstMask;
    bool hideOwn = mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic();
    if (!hideOwn)
        for (auto* g : graphics)
            RecordGraphic(*g, world, st);

    if (parts.Clips) {
        st.Clipping = Intersect(st.Clipping, Rounded(PixelBox(go->GetRectTransform()->GetRect(), st.ToPixels * world)));
        if (IsEmpty(st.Clipping))
            return;
    }
    for (int i = 0; i < go->ChildCount(); ++i)
        Record(go->Child(i), world, st);
}

SDL_Texture* AcquireLayer(int depth)
{
    auto& s = S();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.Target, &w, &h);
    if (static_cast<int>(s.Layers.size()) <= depth)
        s.Layers.resize(static_cast<size_t>(depth) + 1);
    RendererTexture& layer = s.Layers[static_cast<size_t>(depth)];
    int lw = 0, lh = 0;
    if (layer && (SDL_QueryTexture(layer.Get(), nullptr, nullptr, &lw, &lh) != 0 || lw != w || lh != h))
        layer.Reset();
    if (!layer)
        layer = RendererTexture(SDL_CreateTexture(s.Target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    return layer.Get();
}

// The subtree goes to a layer; the mask's alpha is multiplied into the layer (inverted when asked),
// and the layer is laid over what is below. Only the mask rect shows unless the mask is inverted.
void TreeRecorder::RecordAlphaMasked(GameObject* go, Graphic& maskGraphic, const glm::mat4& parentWorld, const glm::mat4& world, const DrawState& st)
{
    auto& s = S();
    const Material& material = *maskGraphic.GetMaterial();
    Rect r = maskGraphic.GetRectTransform()->GetRect();
    glm::vec4 lo = material.GetVector("_Min", glm::vec4(0.0f)), hi = material.GetVector("_Max", glm::vec4(1.0f));
    Rect maskRect { r.X + lo.x * r.Width, r.Y + lo.y * r.Height, (hi.x - lo.x) * r.Width, (hi.y - lo.y) * r.Height };
    SDL_FRect maskBox = PixelBox(maskRect, st.ToPixels * world);
    bool flip = material.GetInt("_FlipAlphaMask") != 0;
    std::shared_ptr<Texture> maskTexture = material.GetTexture("_AlphaMask");
    if (!maskTexture)
        maskTexture = maskGraphic.MainTexture();

    DrawState inner = st;
    if (!flip)
        inner.Clipping = Intersect(inner.Clipping, Rounded(maskBox));
    SDL_Texture* maskNative = maskTexture ? maskTexture->Native() : nullptr;
    if (!Renderer::AlphaMaskSupported() || !maskNative) {
        Record(go, parentWorld, inner, true);
        return;
    }
    SDL_Rect area = *Intersect(st.Clipping, Rounded(PixelBox(r, st.ToPixels * world)));
    if (area.w <= 0 || area.h <= 0)
        return;
    if (!AcquireLayer(s.LayerDepth)) {
        Record(go, parentWorld, inner, true);
        return;
    }
    DrawOp open;
    open.What = DrawOp::Kind::OpenLayer;
    open.Clipping = area;
    open.Depth = s.LayerDepth;
    s.Recording.Ops.push_back(std::move(open));

    inner.Clipping = Intersect(inner.Clipping, area);
    ++s.LayerDepth;
    Record(go, parentWorld, inner, true);
    --s.LayerDepth;

    DrawOp close;
    close.What = DrawOp::Kind::CloseLayer;
    close.Clipping = st.Clipping;
    close.SourceVersion = maskTexture->Version();
    close.Source = std::move(maskTexture);
    close.Depth = s.LayerDepth;
    close.MaskBox = maskBox;
    close.Flip = flip;
    s.Recording.Ops.push_back(std::move(close));
}

// The recorded steps onto the renderer: layers open onto transparent black, take their subtree, are
// multiplied by the mask's alpha (inverted when asked) and laid over what is below. Where a step
// covers an area with opaque pixels, nothing drawn before it shows there, and drawing starts with it.
class ListDrawer {
public:
    explicit ListDrawer(const DrawList& list) : _list(list), _opaque(list.Ops.size()) { }

    // Every step, onto a cleared frame; onto the last frame's pixels when not `cleared`, which only a
    // frame that NeedsClear() not may be, from the step that covers it all.
    void Draw(bool cleared);
    // Whether the frame needs clearing before Draw: true unless a step covers all of it.
    bool NeedsClear();
    // Only `area`: cleared again when `clear`, then every step that reaches into it, clipped to it. The
    // list holds no layers.
    void DrawArea(const SDL_Rect& area, bool clear);

private:
    // The last mesh step that covers all of `area` with opaque pixels, within its clip.
    std::optional<size_t> CoverOf(const SDL_Rect& area);
    // Into _covers, the opaque parts within `area` of the large steps after `first`; returns the first
    // of those steps (the list's end when there is none).
    size_t CoversAfter(size_t first, const SDL_Rect& area);
    const SDL_Rect& OpaqueOf(size_t step);
    SoftwareQuads::Mesh MeshOf(const DrawOp& step) const;
    // `base`, when given, is the step drawn just before this one under the same clip.
    void DrawMesh(const DrawOp& op, const Clip& clip, const DrawOp* base = nullptr);
    // The step drawn just before step `i` under the same clip, in an area drawn from step `first`.
    const DrawOp* BaseOf(size_t i, size_t first) const;
    void OpenLayer(const DrawOp& op);
    void CloseLayer(const DrawOp& op);

    struct Open {
        SDL_Texture* Previous;
        SDL_Rect Area;
    };
    const DrawList& _list;
    std::vector<std::optional<SDL_Rect>> _opaque; // each step's, once asked for
    std::vector<SDL_Rect> _covers, _pieces;
    std::vector<Open> _open;
};

// A step whose opaque part is smaller than this is not worth drawing what is under it around: each
// piece of what is left costs a call for every step under it.
constexpr int64_t MIN_COVER = 32 * 32;

// Both asked of every step for every damaged rect: kept inline, where the library's calls are not.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

const SDL_Rect& ListDrawer::OpaqueOf(size_t step)
{
    std::optional<SDL_Rect>& known = _opaque[step];
    if (known)
        return *known;
    const DrawOp& op = _list.Ops[step];
    const SoftwareQuads::Mesh mesh = MeshOf(op);
    SDL_Rect opaque { 0, 0, 0, 0 };
    if (auto found = SoftwareQuads::OpaqueRect(S().Target, mesh.Source, mesh.Vertices, mesh.Indices))
        opaque = *Intersect(op.Clipping, *found);
    return *(known = opaque);
}

SoftwareQuads::Mesh ListDrawer::MeshOf(const DrawOp& step) const
{
    return { step.Source, std::span(_list.Vertices.data() + step.FirstVertex, step.VertexCount),
        std::span(_list.Indices.data() + step.FirstIndex, step.IndexCount) };
}

std::optional<size_t> ListDrawer::CoverOf(const SDL_Rect& area)
{
    if (!S().Software)
        return std::nullopt;
    for (size_t i = _list.Ops.size(); i-- > 0;) {
        const DrawOp& op = _list.Ops[i];
        if (op.What != DrawOp::Kind::Mesh)
            return std::nullopt; // what a layer covers is on the layer
        if (Contains(op.Bounds, area) && Contains(OpaqueOf(i), area))
            return i;
    }
    return std::nullopt;
}

size_t ListDrawer::CoversAfter(size_t first, const SDL_Rect& area)
{
    _covers.clear();
    size_t lowest = _list.Ops.size();
    if (!S().Software)
        return lowest;
    for (size_t i = first + 1; i < _list.Ops.size(); ++i) {
        const DrawOp& op = _list.Ops[i];
        SDL_Rect part { 0, 0, 0, 0 };
        if (int64_t(op.Bounds.w) * op.Bounds.h < MIN_COVER || !Overlap(op.Bounds, area))
            continue;
        if (!SDL_IntersectRect(&OpaqueOf(i), &area, &part) || int64_t(part.w) * part.h < MIN_COVER)
            continue;
        _covers.push_back(part);
        lowest = std::min(lowest, i);
    }
    return lowest;
}

bool ListDrawer::NeedsClear() { return !CoverOf({ 0, 0, _list.Width, _list.Height }); }

void ListDrawer::Draw(bool cleared)
{
    if (!_list.HasLayers()) {
        DrawArea({ 0, 0, _list.Width, _list.Height }, false);
        return;
    }
    const size_t first = cleared ? 0 : CoverOf({ 0, 0, _list.Width, _list.Height }).value_or(0);
    for (size_t i = first; i < _list.Ops.size(); ++i) {
        const DrawOp& op = _list.Ops[i];
        switch (op.What) {
        case DrawOp::Kind::Mesh:
            if (op.Bounds.w > 0 && op.Bounds.h > 0) // off the frame or clipped away: nothing to draw
                DrawMesh(op, op.Clipping);
            break;
        case DrawOp::Kind::OpenLayer: OpenLayer(op); break;
        case DrawOp::Kind::CloseLayer: CloseLayer(op); break;
        }
    }
}

// What is under the opaque parts of later steps is drawn only around them: the steps up to the first
// of those go through the pieces of the area left uncovered, the rest through the whole area.
void ListDrawer::DrawArea(const SDL_Rect& area, bool clear)
{
    auto& s = S();
    const std::optional<size_t> cover = CoverOf(area);
    const size_t first = cover.value_or(0);
    const size_t covered = CoversAfter(first, area);
    if (_covers.empty())
        _pieces.assign(1, area);
    else
        UncoveredRects::Of(area, _covers, _pieces);
    if (!cover && clear) {
        const SDL_Color color { ToByte(_list.ClearColor.r), ToByte(_list.ClearColor.g), ToByte(_list.ClearColor.b), ToByte(_list.ClearColor.a) };
        for (const SDL_Rect& piece : _pieces) {
            ApplyClip(piece);
            if (s.Software) {
                SoftwareQuads::Fill(s.Target, piece, color, s.DrawCalls);
            } else {
                SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(s.Target, color.r, color.g, color.b, color.a);
                SDL_RenderFillRect(s.Target, &piece);
                ++s.DrawCalls;
            }
        }
    }
    SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_BLEND);
    for (size_t i = first; i < covered; ++i)
        for (const SDL_Rect& piece : _pieces)
            if (const DrawOp& op = _list.Ops[i]; Overlap(op.Bounds, piece))
                DrawMesh(op, Intersect(op.Clipping, piece), BaseOf(i, first));
    // Where the covers lie, what these write is drawn over again: only in the pieces does it matter
    // what they were drawn onto, and there every step before them was drawn.
    for (size_t i = covered; i < _list.Ops.size(); ++i)
        if (const DrawOp& op = _list.Ops[i]; Overlap(op.Bounds, area))
            DrawMesh(op, Intersect(op.Clipping, area), BaseOf(i, first));
}

const DrawOp* ListDrawer::BaseOf(size_t i, size_t first) const
{
    if (i <= first)
        return nullptr;
    const DrawOp& before = _list.Ops[i - 1];
    return before.What == DrawOp::Kind::Mesh && SameClip(before.Clipping, _list.Ops[i].Clipping) ? &before : nullptr;
}

void ListDrawer::DrawMesh(const DrawOp& op, const Clip& clip, const DrawOp* base)
{
    auto& s = S();
    ApplyClip(clip);
    const SoftwareQuads::Mesh drawn = MeshOf(op);
    const std::span<const SDL_Vertex> vertices = drawn.Vertices;
    const std::span<const int> indices = drawn.Indices;
    if (s.Software && base && SoftwareQuads::TryDrawOnto(s.Target, MeshOf(*base), drawn, s.DrawCalls))
        return;
    if (s.Software && SoftwareQuads::TryDraw(s.Target, op.Source, vertices, indices, s.DrawCalls))
        return;
    SDL_Texture* native = op.Source ? op.Source->Native() : nullptr;
    auto geometry = [&] { SDL_RenderGeometry(s.Target, native, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size())); };
    ++s.DrawCalls;
    SDL_Rect box = op.Bounds;
    if (clip && !SDL_IntersectRect(&op.Bounds, &*clip, &box))
        return;
    std::vector<SDL_Rect>& parts = s.TurnedParts;
    if (!s.Software || !native || !TurnedQuads::VisibleRects(op.Source, vertices, indices, box, parts)) {
        geometry();
        return;
    }
    for (const SDL_Rect& part : parts) {
        ApplyClip(part);
        geometry();
    }
}

void ListDrawer::OpenLayer(const DrawOp& op)
{
    auto& s = S();
    SDL_Rect area = *op.Clipping;
    _open.push_back({ SDL_GetRenderTarget(s.Target), area });
    SDL_SetRenderTarget(s.Target, s.Layers[static_cast<size_t>(op.Depth)].Get());
    s.ClipKnown = false;
    ApplyClip(area);
    SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.Target, 0, 0, 0, 0);
    SDL_RenderFillRect(s.Target, &area);
    SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_BLEND);
}

void ListDrawer::CloseLayer(const DrawOp& op)
{
    auto& s = S();
    Open open = _open.back();
    _open.pop_back();
    SDL_Texture* mask = op.Source->Native();
    ApplyClip(open.Area);
    SDL_SetTextureBlendMode(mask, op.Flip ? MULTIPLY_BY_INVERSE_ALPHA : MULTIPLY_BY_SOURCE_ALPHA);
    SDL_RenderCopyF(s.Target, mask, nullptr, &op.MaskBox);
    SDL_SetTextureBlendMode(mask, SDL_BLENDMODE_BLEND);

    SDL_SetRenderTarget(s.Target, open.Previous);
    s.ClipKnown = false;
    ApplyClip(op.Clipping);
    SDL_Texture* layer = s.Layers[static_cast<size_t>(op.Depth)].Get();
    SDL_SetTextureBlendMode(layer, PREMULTIPLIED_OVER);
    SDL_RenderCopy(s.Target, layer, &open.Area, &open.Area);
    s.DrawCalls += 3;
}

// Masks above a canvas that sorts on its own still clip it.
Clip InheritedClip(const Canvas& canvas, const glm::mat4& toPixels)
{
    Clip clip;
    for (auto* go = canvas.GetGameObject()->Parent(); go; go = go->Parent())
        if (RectMask2D::ClipsSubtree(go))
            clip = Intersect(clip, Rounded(PixelBox(go->GetRectTransform()->GetRect(), toPixels * go->GetTransform()->LocalToWorldMatrix())));
    return clip;
}

void RecordCanvas(Canvas& canvas)
{
    DrawState st;
    st.ToPixels = CanvasToPixels(canvas);
    st.Clipping = InheritedClip(canvas, st.ToPixels);
    if (IsEmpty(st.Clipping))
        return;
    GameObject* go = canvas.GetGameObject();
    Transform* parent = go->GetTransform()->Parent();
    st.Alpha = go->Parent() ? CanvasGroup::EffectiveAlpha(go->Parent()) : 1.0f;
    TreeRecorder(canvas).Record(go, parent ? parent->LocalToWorldMatrix() : glm::mat4(1.0f), st);
}

void DrawDamage(const DrawList& list, DamageRegion& damage, Display* display)
{
    auto& s = S();
    // A display that had to make its frame anew has nothing to keep.
    ListDrawer drawer(list);
    // A frame drawn whole over a step that covers all of it needs no clear either.
    bool cleared = false;
    if (display && !display->BeginFrame(!damage.Full() || !drawer.NeedsClear())) {
        damage.AddAll();
        cleared = true;
    }
    s.DrawCalls = 0;
    s.ClipKnown = false;
    ApplyClip(std::nullopt);
    SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_BLEND);
    s.LastFramePartial = !damage.Full();
    if (damage.Full())
        drawer.Draw(cleared || !display);
    else
        for (const SDL_Rect& area : damage.Rects())
            drawer.DrawArea(area, true);
    ApplyClip(std::nullopt);
    s.LastDrawCalls = s.DrawCalls;
}

// How often what stays on screen from earlier frames tells the copy cache it is still shown; well
// within the cache's idle limit, and rare enough to cost nothing much.
constexpr uint64_t KEEP_EVERY = SoftwareQuads::MAX_IDLE_FRAMES / 4;

void EndFrame(DrawList& list)
{
    auto& s = S();
    if (s.Software && ++s.Frames % KEEP_EVERY == 0)
        for (auto& op : list.Ops)
            if (op.What == DrawOp::Kind::Mesh)
                SoftwareQuads::Keep(s.Target, op.Source, std::span(list.Vertices.data() + op.FirstVertex, op.VertexCount),
                    std::span(list.Indices.data() + op.FirstIndex, op.IndexCount));
    for (auto& op : list.Ops)
        op.Source.reset();
    SoftwareQuads::EndFrame();
    TurnedQuads::EndFrame();
}

const bool sHooked = [] {
    App::AddSystemHook(EngineSystem::CanvasFit, &Renderer::FitCanvases);
    App::AddSystemHook(EngineSystem::Canvases, &Renderer::DrawFrame);
    return true;
}();
} // namespace

void Renderer::FitCanvases()
{
    for (auto* canvas : Canvas::Active()) {
        if (!canvas->IsRootCanvas())
            continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Apply();
        canvas->FitToScreen();
    }
}

void Renderer::DrawFrame()
{
    auto& s = S();
    s.Target = RenderContext::Renderer();
    if (!s.Target)
        return;
    TrackGeneration();
    FitCanvases();
    TextureVariants::DropUnused();
    Display* display = Display::Current();
    DrawList& list = s.Recording;
    list.Clear();
    list.Target = display;
    list.FrameLosses = display ? display->FrameLosses() : 0;
    list.Generation = RenderContext::Generation();
    list.ClearColor = display ? display->ClearColor() : glm::vec4(0.0f);
    SDL_GetRendererOutputSize(s.Target, &list.Width, &list.Height);
    for (auto* canvas : Canvas::InDrawOrder())
        RecordCanvas(*canvas);

    DamageRegion damage(list.Width, list.Height);
    bool keepable = !s.RedrawNext && s.DrawnValid && display && display->KeepsFrame() && list.SameTarget(s.Drawn) && !list.HasLayers()
        && !s.Drawn.HasLayers();
    s.RedrawNext = false;
    if (keepable)
        list.AddChangesSince(s.Drawn, damage);
    else
        damage.AddAll();
    s.LastFrameDrawn = !damage.Empty();
    if (s.LastFrameDrawn)
        DrawDamage(list, damage, display);
    EndFrame(list);
    if (s.LastFrameDrawn) {
        std::swap(s.Recording, s.Drawn);
        s.DrawnValid = true;
    }
}

bool Renderer::AlphaMaskSupported()
{
    auto& s = S();
    SDL_Renderer* renderer = RenderContext::Renderer();
    if (!renderer)
        return false;
    TrackGeneration();
    if (s.MaskSupport)
        return *s.MaskSupport;
    bool supported = false;
    if (SDL_RenderTargetSupported(renderer)) {
        if (SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
            supported = SDL_SetTextureBlendMode(probe, MULTIPLY_BY_SOURCE_ALPHA) == 0 && SDL_SetTextureBlendMode(probe, PREMULTIPLIED_OVER) == 0;
            SDL_DestroyTexture(probe);
        }
    }
    if (!supported)
        Log::Warning("[Renderer] This renderer has no custom blend modes: alpha-masked graphics are clipped to their mask rect instead");
    s.MaskSupport = supported;
    return supported;
}

int Renderer::LastDrawCalls() { return S().LastDrawCalls; }

bool Renderer::LastFrameDrawn() { return S().LastFrameDrawn; }

bool Renderer::LastFramePartial() { return S().LastFrameDrawn && S().LastFramePartial; }

void Renderer::RedrawNextFrame() { S().RedrawNext = true; }

} // namespace engine
