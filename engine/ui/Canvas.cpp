#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas, "Canvas");
ENGINE_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup");

namespace {
std::vector<Canvas*>& ActiveList()
{
    static std::vector<Canvas*> list;
    return list;
}

Canvas* ParentCanvas(const GameObject* go)
{
    for (auto* p = go->Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->IsActiveAndEnabled())
            return c;
    return nullptr;
}

// Graphics under `go` that belong to `canvas` (a nested canvas that sorts on its own is skipped).
void CollectGraphics(GameObject* go, Canvas* canvas, std::vector<Graphic*>& out)
{
    if (!go->ActiveInHierarchy())
        return;
    if (auto* nested = go->GetComponent<Canvas>(); nested && nested != canvas && nested->IsActiveAndEnabled() && nested->OverrideSorting())
        return;
    for (auto* g : go->GetComponents<Graphic>())
        if (g->IsActiveAndEnabled())
            out.push_back(g);
    for (int i = 0; i < go->ChildCount(); ++i)
        CollectGraphics(go->Child(i), canvas, out);
}
} // namespace

void Canvas::SetScaleFactor(float factor)
{
    _scaleFactor = factor > 0 ? factor : 1.0f;
    Transform::MarkChanged();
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
    for (auto* c : InDrawOrder())
        CollectGraphics(c->GetGameObject(), c, out);
    return out;
}

void Canvas::FitToScreen()
{
    auto* rt = GetGameObject()->GetRectTransform();
    if (!rt || !IsRootCanvas() || _renderMode == RenderMode::WorldSpace)
        return;
    glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetAnchorMin(glm::vec2(0.5f));
    rt->SetAnchorMax(glm::vec2(0.5f));
    rt->SetSizeDelta(screen / _scaleFactor);
    Camera* camera = _worldCamera.Get();
    if (_renderMode == RenderMode::ScreenSpaceCamera && camera) {
        float k = camera->UnitsPerPixel() * _scaleFactor;
        glm::vec3 c = camera->GetTransform()->Position();
        rt->SetLocalScale(glm::vec3(k, k, k));
        rt->SetLocalPosition(glm::vec3(c.x, c.y, c.z + _planeDistance));
    } else {
        rt->SetLocalScale(glm::vec3(_scaleFactor, _scaleFactor, 1.0f));
        rt->SetLocalPosition(glm::vec3(screen * 0.5f, 0.0f));
    }
    rt->SetLocalRotation(glm::quat(1, 0, 0, 0));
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
template<class Pick>
bool AllGroups(const GameObject* go, const Pick& pick)
{
    for (auto* g = go; g; g = g->Parent())
        for (auto* group : g->GetComponents<CanvasGroup>()) {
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
