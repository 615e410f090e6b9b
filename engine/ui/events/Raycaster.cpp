#include "engine/ui/events/Raycaster.h"

#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {
bool Accepting(const Component* c)
{
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->IsActiveAndEnabled();
}

// Every filter from the graphic up to its root canvas has to let the point through.
bool PassesFilters(const Graphic& graphic, const glm::vec2& screenPoint)
{
    for (const GameObject* go = graphic.GetGameObject(); go; go = go->Parent())
        for (auto& c : go->Components())
            if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get()); filter && Accepting(c.get()))
                if (!filter->IsRaycastLocationValid(screenPoint))
                    return false;
    return true;
}

// Most graphics under a standing pointer miss it: the rect is tested before the groups above are walked.
bool Hits(const Graphic& graphic, const glm::vec2& screenPoint)
{
    return graphic.RaycastTarget() && graphic.Raycast(screenPoint) && CanvasGroup::EffectiveBlocksRaycasts(graphic.GetGameObject())
        && PassesFilters(graphic, screenPoint);
}
} // namespace

Graphic* Raycaster::Raycast(const glm::vec2& screenPoint)
{
    auto graphics = Canvas::GraphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if (Hits(**it, screenPoint))
            return *it;
    return nullptr;
}

void Raycaster::FitRootCanvases()
{
    glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        auto* rt = canvas->GetGameObject()->GetRectTransform();
        if (!rt || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace)
            continue;
        // Fitting marks the rects changed; only do it when the size shows it has not been done.
        if (rt->GetRect().Size() != screen / canvas->ScaleFactor())
            canvas->FitToScreen();
    }
}

glm::vec3 Raycaster::ScreenToWorld(const Canvas& canvas, const glm::vec2& screenPoint)
{
    Canvas* root = canvas.RootCanvas();
    if (root->GetRenderMode() != RenderMode::ScreenSpaceOverlay)
        if (Camera* camera = root->WorldCamera())
            return camera->ScreenToWorldPoint(glm::vec3(screenPoint, 0.0f));
    return glm::vec3(screenPoint, 0.0f);
}

std::optional<glm::vec2> Raycaster::ScreenToLocal(const RectTransform& rect, const glm::vec2& screenPoint)
{
    Canvas* canvas = UiRoles::EnabledCanvasFrom(rect.GetGameObject());
    if (!canvas)
        return std::nullopt;
    return glm::vec2(rect.InverseTransformPoint(ScreenToWorld(*canvas, screenPoint)));
}

} // namespace engine
