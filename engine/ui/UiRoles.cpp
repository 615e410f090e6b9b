#include "engine/ui/UiRoles.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace {
uint8_t RolesOf(const Component& c)
{
    uint8_t roles = 0;
    auto add = [&](bool is, UiRoles::Role role) { roles |= is ? role : 0; };
    add(dynamic_cast<const Graphic*>(&c) != nullptr, UiRoles::GRAPHIC);
    add(dynamic_cast<const Canvas*>(&c) != nullptr, UiRoles::CANVAS);
    add(dynamic_cast<const CanvasGroup*>(&c) != nullptr, UiRoles::CANVAS_GROUP);
    add(dynamic_cast<const Mask*>(&c) != nullptr, UiRoles::MASK);
    add(dynamic_cast<const RectMask2D*>(&c) != nullptr, UiRoles::RECT_MASK);
    return roles;
}
} // namespace

uint8_t UiRoles::Of(const Component& component)
{
    // Keyed by the type's own record: a type seen through two records only costs a second entry. The
    // few types met most are answered from a small table before the map is asked.
    struct Recent {
        const std::type_info* Type { nullptr };
        uint8_t Roles { 0 };
    };
    // Main-thread scratch. Not thread_local: the first use of one with a destructor registers it under the
    // loader's lock, and so waits for any library still being loaded in the background.
    static std::array<Recent, 64> recent {};
    static std::unordered_map<const std::type_info*, uint8_t> known;
    const std::type_info* type = &typeid(component);
    Recent& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) % recent.size()];
    if (slot.Type == type)
        return slot.Roles;
    auto it = known.find(type);
    if (it == known.end())
        it = known.emplace(type, RolesOf(component)).first;
    slot = { type, it->second };
    return it->second;
}

UiRoles::Parts UiRoles::Of(const GameObject& go, std::vector<Graphic*>& graphics)
{
    graphics.clear();
    Parts parts;
    for (auto& c : go.Components()) {
        uint8_t roles = Of(*c);
        if (!roles)
            continue;
        auto* behaviour = static_cast<Behaviour*>(c.get());
        if ((roles & GRAPHIC) && behaviour->IsActiveAndEnabled())
            graphics.push_back(static_cast<Graphic*>(behaviour));
        if ((roles & CANVAS) && !parts.FirstCanvas)
            parts.FirstCanvas = static_cast<Canvas*>(behaviour);
        if ((roles & MASK) && !parts.FirstMask)
            parts.FirstMask = static_cast<Mask*>(behaviour);
        parts.HasGroup = parts.HasGroup || (roles & CANVAS_GROUP);
        parts.Clips = parts.Clips || ((roles & (MASK | RECT_MASK)) && behaviour->IsActiveAndEnabled());
    }
    return parts;
}

Canvas* UiRoles::FirstCanvas(const GameObject& go)
{
    for (auto& c : go.Components())
        if (Is(*c, CANVAS))
            return static_cast<Canvas*>(c.get());
    return nullptr;
}

Canvas* UiRoles::EnabledCanvasFrom(const GameObject* go)
{
    for (; go; go = go->Parent())
        if (auto* c = FirstCanvas(*go); c && c->IsActiveAndEnabled())
            return c;
    return nullptr;
}

} // namespace engine
