/*
 * Puts canvases and their graphics in draw order, fits root canvases to the screen and maps
 * between canvas and screen coordinates; CanvasGroup combines alpha and input gates up the parent
 * chain. Enabled canvases register in one shared list, from which InDrawOrder picks those that
 * sort on their own, and GraphicsInDrawOrder then walks each one's tree. Render mode, camera and
 * plane distance come from the root canvas, so a nested canvas follows its root whatever its own
 * fields say.
 */
#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRoles.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas, "Canvas");
ENGINE_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup");

namespace {
std::vector<Canvas*>& ActiveList()
{
    // Built on first use, so it exists before the first canvas is added. The pointers are not
    // owned: OnDisable has to take out what OnEnable put in.
    static std::vector<Canvas*> list;
    return list;
}

Canvas* ParentCanvas(const GameObject* go) { return UiRoles::EnabledCanvasFrom(go->Parent()); }

// Graphics under `go` that belong to `canvas` (a nested canvas that sorts on its own is skipped).
void CollectGraphics(GameObject* go, Canvas* canvas, std::vector<Graphic*>& out, std::vector<Graphic*>& scratch)
{
    if (!go->ActiveInHierarchy())
        return;
    UiRoles::Parts parts = UiRoles::Of(*go, scratch);
    // Leaves out the whole subtree; the nested canvas is itself in InDrawOrder and collects these
    // graphics on its own turn.
    if (Canvas::SortsApart(parts.FirstCanvas, canvas))
        return;
    // Copied before descending because the children reuse the scratch buffer. A parent's graphics
    // thus come before its children's, which draw over them.
    out.insert(out.end(), scratch.begin(), scratch.end());
    for (int i = 0; i < go->ChildCount(); ++i)
        CollectGraphics(go->Child(i), canvas, out, scratch);
}
} // namespace

void Canvas::SetScaleFactor(float factor)
{
    // Zero, negative and NaN factors all fall back to 1, since FitToScreen divides by the result.
    float value = factor > 0 ? factor : 1.0f;
    if (value == _scaleFactor)
        return;
    _scaleFactor = value;
    Transform::MarkChanged();
}

bool Canvas::SortsApart(const Canvas* nested, const Canvas* canvas)
{
    // The canvas being walked is excluded, or its own walk would stop at its first object.
    return nested && nested != canvas && nested->IsActiveAndEnabled() && nested->OverrideSorting();
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(GetGameObject()) == nullptr; }

Canvas* Canvas::RootCanvas() const
{
    const Canvas* c = this;
    while (auto* p = ParentCanvas(c->GetGameObject()))
        c = p;
    return const_cast<Canvas*>(c);
}

const std::vector<Canvas*>& Canvas::Active() { return ActiveList(); }

std::vector<Canvas*> Canvas::InDrawOrder()
{
    std::vector<Canvas*> order;
    for (auto* c : ActiveList())
        if (c->IsRootCanvas() || c->OverrideSorting())
            order.push_back(c);
    // The root's mode decides, and it outweighs the sorting order: a camera canvas with order 50
    // is still drawn before an overlay canvas with order 0. The stable sort leaves ties in the
    // order the canvases were enabled.
    auto rank = [](const Canvas* c) { return c->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0; };
    std::stable_sort(order.begin(), order.end(), [&](const Canvas* a, const Canvas* b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return a->SortingOrder() < b->SortingOrder();
    });
    return order;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder()
{
    std::vector<Graphic*> out;
    std::vector<Graphic*> scratch;
    for (auto* c : InDrawOrder())
        CollectGraphics(c->GetGameObject(), c, out, scratch);
    return out;
}

void Canvas::FitToScreen()
{
    auto* rt = GetGameObject()->GetRectTransform();
    if (!rt || !IsRootCanvas() || _renderMode == RenderMode::WorldSpace)
        return;
    glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // Without a camera, world units are pixels. At 1920x1080 with factor 2 the rect is 960x540,
    // scaled by 2 and centred on (960, 540).
    glm::vec3 scale(_scaleFactor, _scaleFactor, 1.0f);
    glm::vec3 position(screen * 0.5f, 0.0f);
    if (Camera* camera = ViewCamera()) {
        // With 0.01 units per pixel and factor 2 the scale is 0.02, so a 960-wide rect spans 19.2
        // units, again 1920 pixels.
        float k = camera->UnitsPerPixel() * _scaleFactor;
        glm::vec3 c = camera->GetTransform()->Position();
        scale = glm::vec3(k);
        position = glm::vec3(c.x, c.y, c.z + _planeDistance);
    }
    // Every setter marks the hierarchy changed, so only what differs is written.
    auto set = [](auto current, auto wanted, auto apply) {
        if (current != wanted)
            apply(wanted);
    };
    set(rt->Pivot(), glm::vec2(0.5f), [&](auto v) { rt->SetPivot(v); });
    set(rt->AnchorMin(), glm::vec2(0.5f), [&](auto v) { rt->SetAnchorMin(v); });
    set(rt->AnchorMax(), glm::vec2(0.5f), [&](auto v) { rt->SetAnchorMax(v); });
    set(rt->SizeDelta(), screen / _scaleFactor, [&](auto v) { rt->SetSizeDelta(v); });
    set(rt->LocalScale(), scale, [&](auto v) { rt->SetLocalScale(v); });
    set(rt->LocalPosition(), position, [&](auto v) { rt->SetLocalPosition(v); });
    set(rt->LocalRotation(), glm::quat(1, 0, 0, 0), [&](auto v) { rt->SetLocalRotation(v); });
}

Camera* Canvas::ViewCamera() const
{
    const Canvas* root = RootCanvas();
    switch (root->_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        // There is no fallback to the main camera as in world space; an unset camera yields null
        // and the canvas is treated in screen pixels.
        return root->_worldCamera.Get();
    case RenderMode::WorldSpace:
        return root->_worldCamera ? root->_worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

glm::mat4 Canvas::WorldToScreenMatrix() const
{
    Camera* camera = ViewCamera();
    if (!camera)
        return glm::mat4(1.0f);
    // The camera's own mapping is affine; spelled out as a matrix so whole meshes go through it at once.
    glm::vec3 origin = camera->WorldToScreenPoint(glm::vec3(0.0f));
    // 0.01 units per pixel become 100 pixels per unit. The last column holds where the world
    // origin lands, so x = 2 maps to origin.x + 200.
    float perUnit = 1.0f / camera->UnitsPerPixel();
    glm::mat4 m(1.0f);
    m[0][0] = perUnit;
    m[1][1] = perUnit;
    m[3] = glm::vec4(origin, 1.0f);
    return m;
}

glm::vec3 Canvas::ScreenToWorldPoint(const glm::vec2& screen) const
{
    Camera* camera = ViewCamera();
    if (!camera)
        return glm::vec3(screen, 0.0f);
    const Canvas* root = RootCanvas();
    // Depth is the distance from the camera along z: a world-space canvas at z 10 seen from z -10
    // gives 20.
    float depth = root->_renderMode == RenderMode::ScreenSpaceCamera ? root->_planeDistance : root->GetTransform()->Position().z - camera->GetTransform()->Position().z;
    return camera->ScreenToWorldPoint(glm::vec3(screen, depth));
}

void Canvas::OnEnable() { ActiveList().push_back(this); }

void Canvas::OnDisable() { std::erase(ActiveList(), this); }

void Canvas::VisitFields(FieldVisitor& v)
{
    Field(v, "renderMode", _renderMode);
    Field(v, "sortingOrder", _sortingOrder);
    Field(v, "overrideSorting", _overrideSorting);
    Field(v, "planeDistance", _planeDistance);
    Field(v, "worldCamera", _worldCamera);
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

namespace {
// Visits the enabled groups from `go` upwards until `pick` refuses one. A group that ignores its
// parents is still picked itself before it ends the climb. With no groups at all the result is
// true, so nothing is gated.
template<class Pick>
bool AllGroups(const GameObject* go, const Pick& pick)
{
    for (auto* g = go; g; g = g->Parent())
        for (auto& c : g->Components()) {
            if (!UiRoles::Is(*c, UiRoles::CANVAS_GROUP))
                continue;
            auto* group = static_cast<const CanvasGroup*>(c.get());
            if (!group->IsActiveAndEnabled())
                continue;
            if (!pick(group))
                return false;
            if (group->IgnoreParentGroups())
                return true;
        }
    return true;
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go)
{
    float alpha = 1.0f;
    AllGroups(go, [&](const CanvasGroup* g) {
        // Groups of 0.5 and 0.8 give 0.4; if the lower one, 0.5, ignores its parents, the result
        // stays 0.5.
        alpha *= g->Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* go)
{
    return AllGroups(go, [](const CanvasGroup* g) { return g->Interactable(); });
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* go)
{
    return AllGroups(go, [](const CanvasGroup* g) { return g->BlocksRaycasts(); });
}

void CanvasGroup::VisitFields(FieldVisitor& v)
{
    Field(v, "alpha", _alpha);
    Field(v, "interactable", _interactable);
    Field(v, "blocksRaycasts", _blocksRaycasts);
    Field(v, "ignoreParentGroups", _ignoreParentGroups);
}

} // namespace engine
