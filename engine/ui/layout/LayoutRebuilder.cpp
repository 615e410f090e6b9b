#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {
struct RebuilderState {
    std::vector<LayoutController*> Controllers; // enabled ones, unregistered before they go
    std::vector<Handle<RectTransform>> Dirty;
    uint64_t Rebuilds { 0 };
};

// Never freed: controllers still alive at exit unregister from their destructors.
RebuilderState& S()
{
    static auto* state = new RebuilderState;
    return *state;
}

const bool sHooked = [] {
    App::AddSystemHook(EngineSystem::LayoutRebuild, [] { LayoutRebuilder::Update(); });
    return true;
}();

bool HasActiveGroup(const GameObject* go)
{
    for (auto& c : go->Components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && group->IsActiveAndEnabled())
            return true;
    return false;
}

RectTransform* LayoutRoot(RectTransform* rect)
{
    GameObject* root = rect->GetGameObject();
    for (GameObject* p = root->Parent(); p && p->GetRectTransform() && HasActiveGroup(p); p = p->Parent())
        root = p;
    return root->GetRectTransform();
}

template<class Fn>
void ForEachLayoutChild(GameObject* go, const Fn& fn)
{
    for (int i = 0; i < go->ChildCount(); ++i)
        if (GameObject* child = go->Child(i); child->ActiveInHierarchy() && child->GetRectTransform())
            fn(child);
}

// Bottom-up through groups: a group's input is built from its children's.
void Calculate(GameObject* go, int axis)
{
    if (HasActiveGroup(go))
        ForEachLayoutChild(go, [axis](GameObject* child) { Calculate(child, axis); });
    for (auto& c : go->Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element)
            continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled())
            continue;
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

// Top-down: a parent sizes a child before the child lays out its own children. Inputs of objects
// that no group above has reached (`calculated` false) are computed on the way down.
void Control(GameObject* go, int axis, bool calculated)
{
    if (!calculated)
        Calculate(go, axis);
    bool hasGroup = false;
    // Size fitters first, so that groups arrange inside the size they settle on.
    for (bool ownSize : { true, false })
        for (auto& c : go->Components()) {
            auto* controller = dynamic_cast<LayoutController*>(c.get());
            if (!controller || !controller->IsActiveAndEnabled() || controller->ControlsOwnSize() != ownSize)
                continue;
            hasGroup = hasGroup || dynamic_cast<LayoutGroup*>(controller);
            controller->ApplyLayout(axis);
        }
    ForEachLayoutChild(go, [&](GameObject* child) { Control(child, axis, hasGroup); });
}

void Rebuild(RectTransform* root)
{
    ++S().Rebuilds;
    for (int axis = 0; axis < 2; ++axis)
        Control(root->GetGameObject(), axis, false);
}

// Live, active roots of the marked rects, leaving out those inside another root being rebuilt.
std::vector<RectTransform*> DirtyRoots(const std::vector<Handle<RectTransform>>& marked)
{
    std::vector<RectTransform*> roots;
    std::unordered_set<const GameObject*> rootObjects;
    for (auto& handle : marked) {
        RectTransform* rect = handle.Get();
        if (!rect)
            continue;
        RectTransform* root = LayoutRoot(rect);
        if (root->GetGameObject()->ActiveInHierarchy() && rootObjects.insert(root->GetGameObject()).second)
            roots.push_back(root);
    }
    // A rebuild walks down through rects only, so only an ancestor reached through rects covers a root.
    std::erase_if(roots, [&](RectTransform* root) {
        for (const GameObject* p = root->GetGameObject()->Parent(); p && p->GetRectTransform(); p = p->Parent())
            if (rootObjects.count(p))
                return true;
        return false;
    });
    return roots;
}
} // namespace

void LayoutRebuilder::MarkDirty(RectTransform* rect)
{
    if (rect)
        S().Dirty.emplace_back(rect);
}

void LayoutRebuilder::Update()
{
    auto& s = S();
    for (auto* controller : s.Controllers)
        if (controller->InputsChanged())
            s.Dirty.emplace_back(controller->GetRectTransform());
    if (s.Dirty.empty())
        return;
    // Marks made while rebuilding wait for the next frame, so a layout that keeps marking cannot spin here.
    auto marked = std::move(s.Dirty);
    s.Dirty.clear();
    for (auto* root : DirtyRoots(marked))
        Rebuild(root);
}

uint64_t LayoutRebuilder::RebuildCount() { return S().Rebuilds; }

void LayoutRebuilder::Register(LayoutController* controller)
{
    auto& list = S().Controllers;
    if (std::find(list.begin(), list.end(), controller) == list.end())
        list.push_back(controller);
}

void LayoutRebuilder::Unregister(LayoutController* controller) { std::erase(S().Controllers, controller); }

} // namespace engine
