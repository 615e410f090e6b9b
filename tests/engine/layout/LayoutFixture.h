#pragma once
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Instantiate.h"
#include "engine/ui/layout/LayoutElement.h"

#include <cmath>
#include <ostream>

// A child's placement inside its parent, measured from the parent's top-left corner, y downwards.
struct Box {
    float Left { 0 }, Top { 0 }, Width { 0 }, Height { 0 };
};

inline std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "{" << b.Left << ", " << b.Top << ", " << b.Width << ", " << b.Height << "}";
}

inline bool Near(const Box& a, const Box& b)
{
    auto near = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
    return near(a.Left, b.Left) && near(a.Top, b.Top) && near(a.Width, b.Width) && near(a.Height, b.Height);
}

// What a child asks of its parent's layout; -1 leaves a value unset.
struct ChildShape {
    float MinWidth { -1 }, PreferredWidth { -1 }, FlexibleWidth { -1 };
    float MinHeight { -1 }, PreferredHeight { -1 }, FlexibleHeight { -1 };
    glm::vec2 Size { 0 }; // its own size, for a parent that does not control it
    float Scale { 1 };
};

class LayoutTest : public EngineTest {
protected:
    static engine::RectTransform* MakeRect(const char* name, engine::RectTransform* parent, glm::vec2 size)
    {
        auto* rect = engine::GameObject::CreateUI(name, parent)->GetRectTransform();
        rect->SetSizeDelta(size);
        return rect;
    }

    static engine::RectTransform* MakeChild(engine::RectTransform* parent, const ChildShape& shape, const char* name = "Child")
    {
        auto* rect = MakeRect(name, parent, shape.Size);
        rect->SetLocalScale({ shape.Scale, shape.Scale, 1.0f });
        auto* e = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
        e->SetMinWidth(shape.MinWidth);
        e->SetPreferredWidth(shape.PreferredWidth);
        e->SetFlexibleWidth(shape.FlexibleWidth);
        e->SetMinHeight(shape.MinHeight);
        e->SetPreferredHeight(shape.PreferredHeight);
        e->SetFlexibleHeight(shape.FlexibleHeight);
        return rect;
    }

    // Unscaled rect, placed by its local position: what the layout decided, whatever the anchors.
    static Box BoxOf(const engine::RectTransform* child)
    {
        auto* parent = child->GetGameObject()->Parent()->GetRectTransform();
        engine::Rect pr = parent->GetRect();
        engine::Rect r = child->GetRect();
        glm::vec3 p = child->LocalPosition();
        glm::vec2 scale = child->LocalScale();
        return { p.x + r.XMin() * scale.x - pr.XMin(), pr.YMax() - (p.y + r.YMax() * scale.y), r.Width, r.Height };
    }
};
