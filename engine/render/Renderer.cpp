#include "engine/render/Renderer.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareQuads.h"
#include "engine/render/TextureVariants.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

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

using Clip = std::optional<SDL_Rect>;

struct DrawState {
    glm::mat4 ToPixels { 1.0f }; // world units to SDL pixels (origin top-left)
    Clip Clipping;
    float Alpha { 1.0f };
};

// One step of a frame. Graphics are recorded first and drawn afterwards, so that a frame recorded the
// same as the last one drawn is not drawn again: its pixels are still in the display's frame.
struct DrawOp {
    enum class Kind : uint8_t { Mesh, OpenLayer, CloseLayer };
    Kind What { Kind::Mesh };
    Clip Clipping; // Mesh: its clip; OpenLayer: the layer's area; CloseLayer: the clip around the layer
    std::shared_ptr<Texture> Source; // Mesh: its texture; CloseLayer: the mask. Let go of once drawn.
    uint64_t SourceVersion { 0 }; // names the pixels, as the pointer above does not outlive the frame
    size_t FirstVertex { 0 }, VertexCount { 0 }, FirstIndex { 0 }, IndexCount { 0 };
    int Depth { 0 }; // layers
    SDL_FRect MaskBox { 0, 0, 0, 0 };
    bool Flip { false };

    bool Same(const DrawOp& o) const
    {
        auto clipTie = [](const Clip& c) { return c ? std::make_tuple(true, c->x, c->y, c->w, c->h) : std::make_tuple(false, 0, 0, 0, 0); };
        return What == o.What && clipTie(Clipping) == clipTie(o.Clipping) && SourceVersion == o.SourceVersion && FirstVertex == o.FirstVertex
            && VertexCount == o.VertexCount && FirstIndex == o.FirstIndex && IndexCount == o.IndexCount && Depth == o.Depth
            && MaskBox.x == o.MaskBox.x && MaskBox.y == o.MaskBox.y && MaskBox.w == o.MaskBox.w && MaskBox.h == o.MaskBox.h && Flip == o.Flip;
    }
};

struct DrawList {
    const Display* Target { nullptr };
    uint64_t FrameLosses { 0 };
    int Width { 0 }, Height { 0 };
    uint64_t Generation { 0 };
    glm::vec4 ClearColor { 0.0f };
    std::vector<DrawOp> Ops;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;

    void Clear()
    {
        Ops.clear();
        Vertices.clear();
        Indices.clear();
    }
    bool Same(const DrawList& o) const
    {
        auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& b) {
            return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r && a.color.g == b.color.g
                && a.color.b == b.color.b && a.color.a == b.color.a && a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
        };
        return Target == o.Target && FrameLosses == o.FrameLosses && Width == o.Width && Height == o.Height && Generation == o.Generation && ClearColor == o.ClearColor
            && std::equal(Ops.begin(), Ops.end(), o.Ops.begin(), o.Ops.end(), [](const DrawOp& a, const DrawOp& b) { return a.Same(b); })
            && std::equal(Vertices.begin(), Vertices.end(), o.Vertices.begin(), o.Vertices.end(), sameVertex) && Indices == o.Indices;
    }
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
    if (s.ClipKnown && s.Applied.has_value() == clip.has_value() && (!clip || SDL_RectEquals(&*s.Applied, &*clip)))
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
    if (auto* nested = go->GetComponent<Canvas>(); nested && nested != &_canvas && nested->IsActiveAndEnabled() && nested->OverrideSorting())
        return; // drawn on its own, in its sort order
    glm::mat4 world = parentWorld * go->GetTransform()->LocalMatrix();
    if (go->GetComponent<CanvasGroup>())
        st.Alpha = CanvasGroup::EffectiveAlpha(go);

    auto graphics = go->GetComponents<Graphic>();
    std::erase_if(graphics, [](Graphic* g) { return !g->IsActiveAndEnabled(); });
    if (!maskHandled)
        for (auto* g : graphics)
            if (HasAlphaMask(*g)) {
                RecordAlphaMasked(go, *g, parentWorld, world, st);
                return;
            }
    auto* mask = go->GetComponent<Mask>();
    bool hideOwn = mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic();
    if (!hideOwn)
        for (auto* g : graphics)
            RecordGraphic(*g, world, st);

    if (RectMask2D::ClipsSubtree(go)) {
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
// multiplied by the mask's alpha (inverted when asked) and laid over what is below.
class ListDrawer {
public:
    void Draw(DrawList& list);

private:
    void DrawMesh(DrawList& list, const DrawOp& op);
    void OpenLayer(const DrawOp& op);
    void CloseLayer(const DrawOp& op);

    struct Open {
        SDL_Texture* Previous;
        SDL_Rect Area;
    };
    std::vector<Open> _open;
};

void ListDrawer::Draw(DrawList& list)
{
    for (auto& op : list.Ops) {
        switch (op.What) {
        case DrawOp::Kind::Mesh: DrawMesh(list, op); break;
        case DrawOp::Kind::OpenLayer: OpenLayer(op); break;
        case DrawOp::Kind::CloseLayer: CloseLayer(op); break;
        }
        op.Source.reset();
    }
}

void ListDrawer::DrawMesh(DrawList& list, const DrawOp& op)
{
    auto& s = S();
    ApplyClip(op.Clipping);
    std::span<const SDL_Vertex> vertices(list.Vertices.data() + op.FirstVertex, op.VertexCount);
    std::span<const int> indices(list.Indices.data() + op.FirstIndex, op.IndexCount);
    if (s.Software && SoftwareQuads::TryDraw(s.Target, op.Source, vertices, indices, s.DrawCalls))
        return;
    SDL_RenderGeometry(s.Target, op.Source ? op.Source->Native() : nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
        static_cast<int>(indices.size()));
    ++s.DrawCalls;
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

    s.LastFrameDrawn = s.RedrawNext || !(s.DrawnValid && display && display->KeepsFrame() && list.Same(s.Drawn));
    s.RedrawNext = false;
    if (!s.LastFrameDrawn) {
        for (auto& op : list.Ops)
            op.Source.reset();
        SoftwareQuads::EndFrame(false);
        return;
    }
    if (display)
        display->BeginFrame();
    s.DrawCalls = 0;
    s.ClipKnown = false;
    ApplyClip(std::nullopt);
    SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_BLEND);
    ListDrawer().Draw(list);
    ApplyClip(std::nullopt);
    SoftwareQuads::EndFrame(true);
    s.LastDrawCalls = s.DrawCalls;
    std::swap(s.Recording, s.Drawn);
    s.DrawnValid = true;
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

void Renderer::RedrawNextFrame() { S().RedrawNext = true; }

} // namespace engine
