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

struct MaskLayer {
    SDL_Texture* Texture { nullptr };
    int Width { 0 }, Height { 0 };
};

struct RendererState {
    SDL_Renderer* Target { nullptr };
    Clip Applied;
    bool ClipKnown { false };
    std::vector<SDL_Vertex> Vertices;
    int DrawCalls { 0 };
    int LastDrawCalls { 0 };
    uint64_t Generation { 0 };
    bool Software { false };
    std::optional<bool> MaskSupport;
    std::vector<MaskLayer> Layers;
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

void DrawGraphic(Graphic& graphic, const glm::mat4& world, const DrawState& st)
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
    SDL_Texture* native = texture ? texture->Native() : nullptr;
    if (texture && !native)
        return;

    auto& s = S();
    glm::mat4 m = st.ToPixels * world;
    s.Vertices.resize(mesh.Vertices.size());
    bool visible = false;
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const UIVertex& v = mesh.Vertices[i];
        glm::vec4 p = m * glm::vec4(v.Position, 1.0f);
        Color c = v.VertexColor * modulate;
        if (kind == Material::Kind::Grayscale)
            c = TextureVariants::Grayscale(c, TextureVariants::GrayscaleAmount(*material));
        SDL_Vertex& out = s.Vertices[i];
        out.position = { p.x, p.y };
        out.color = { ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a) };
        out.tex_coord = { v.UV.x, v.UV.y };
        visible = visible || out.color.a > 0;
    }
    if (!visible)
        return;
    ApplyClip(st.Clipping);
    if (s.Software && SoftwareQuads::TryDraw(s.Target, texture, s.Vertices, mesh.Indices, s.DrawCalls))
        return;
    SDL_RenderGeometry(s.Target, native, s.Vertices.data(), static_cast<int>(s.Vertices.size()), mesh.Indices.data(), static_cast<int>(mesh.Indices.size()));
    ++s.DrawCalls;
}

bool HasAlphaMask(const Graphic& g) { return g.GetMaterial() && g.GetMaterial()->MaterialKind == Material::Kind::AlphaMask; }

class TreeDrawer {
public:
    explicit TreeDrawer(Canvas& canvas) : _canvas(canvas) { }

    void Draw(GameObject* go, const glm::mat4& parentWorld, DrawState st, bool maskHandled = false);

private:
    void DrawAlphaMasked(GameObject* go, Graphic& maskGraphic, const glm::mat4& parentWorld, const glm::mat4& world, const DrawState& st);
    Canvas& _canvas;
};

void TreeDrawer::Draw(GameObject* go, const glm::mat4& parentWorld, DrawState st, bool maskHandled)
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
                DrawAlphaMasked(go, *g, parentWorld, world, st);
                return;
            }
    auto* mask = go->GetComponent<Mask>();
    bool hideOwn = mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic();
    if (!hideOwn)
        for (auto* g : graphics)
            DrawGraphic(*g, world, st);

    if (RectMask2D::ClipsSubtree(go)) {
        st.Clipping = Intersect(st.Clipping, Rounded(PixelBox(go->GetRectTransform()->GetRect(), st.ToPixels * world)));
        if (IsEmpty(st.Clipping))
            return;
    }
    for (int i = 0; i < go->ChildCount(); ++i)
        Draw(go->Child(i), world, st);
}

SDL_Texture* AcquireLayer(int depth)
{
    auto& s = S();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.Target, &w, &h);
    if (static_cast<int>(s.Layers.size()) <= depth)
        s.Layers.resize(static_cast<size_t>(depth) + 1);
    MaskLayer& layer = s.Layers[static_cast<size_t>(depth)];
    if (layer.Texture && (layer.Width != w || layer.Height != h)) {
        SDL_DestroyTexture(layer.Texture);
        layer.Texture = nullptr;
    }
    if (!layer.Texture) {
        layer.Texture = SDL_CreateTexture(s.Target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        layer.Width = w;
        layer.Height = h;
    }
    return layer.Texture;
}

// The subtree goes to a layer; the mask's alpha is multiplied into the layer (inverted when asked),
// and the layer is laid over what is below. Only the mask rect shows unless the mask is inverted.
void TreeDrawer::DrawAlphaMasked(GameObject* go, Graphic& maskGraphic, const glm::mat4& parentWorld, const glm::mat4& world, const DrawState& st)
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
        Draw(go, parentWorld, inner, true);
        return;
    }
    SDL_Rect area = *Intersect(st.Clipping, Rounded(PixelBox(r, st.ToPixels * world)));
    if (area.w <= 0 || area.h <= 0)
        return;
    SDL_Texture* layer = AcquireLayer(s.LayerDepth);
    if (!layer) {
        Draw(go, parentWorld, inner, true);
        return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(s.Target);
    SDL_SetRenderTarget(s.Target, layer);
    s.ClipKnown = false;
    ApplyClip(area);
    SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.Target, 0, 0, 0, 0);
    SDL_RenderFillRect(s.Target, &area);
    SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_BLEND);

    inner.Clipping = Intersect(inner.Clipping, area);
    ++s.LayerDepth;
    Draw(go, parentWorld, inner, true);
    --s.LayerDepth;

    ApplyClip(area);
    SDL_SetTextureBlendMode(maskNative, flip ? MULTIPLY_BY_INVERSE_ALPHA : MULTIPLY_BY_SOURCE_ALPHA);
    SDL_RenderCopyF(s.Target, maskNative, nullptr, &maskBox);
    SDL_SetTextureBlendMode(maskNative, SDL_BLENDMODE_BLEND);

    SDL_SetRenderTarget(s.Target, previous);
    s.ClipKnown = false;
    ApplyClip(st.Clipping);
    SDL_SetTextureBlendMode(layer, PREMULTIPLIED_OVER);
    SDL_RenderCopy(s.Target, layer, &area, &area);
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

void DrawCanvas(Canvas& canvas)
{
    DrawState st;
    st.ToPixels = CanvasToPixels(canvas);
    st.Clipping = InheritedClip(canvas, st.ToPixels);
    if (IsEmpty(st.Clipping))
        return;
    GameObject* go = canvas.GetGameObject();
    Transform* parent = go->GetTransform()->Parent();
    st.Alpha = go->Parent() ? CanvasGroup::EffectiveAlpha(go->Parent()) : 1.0f;
    TreeDrawer(canvas).Draw(go, parent ? parent->LocalToWorldMatrix() : glm::mat4(1.0f), st);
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
    if (auto* display = Display::Current())
        display->BeginFrame();
    TextureVariants::DropUnused();
    s.DrawCalls = 0;
    s.ClipKnown = false;
    ApplyClip(std::nullopt);
    SDL_SetRenderDrawBlendMode(s.Target, SDL_BLENDMODE_BLEND);
    for (auto* canvas : Canvas::InDrawOrder())
        DrawCanvas(*canvas);
    ApplyClip(std::nullopt);
    SoftwareQuads::EndFrame();
    s.LastDrawCalls = s.DrawCalls;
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

} // namespace engine
