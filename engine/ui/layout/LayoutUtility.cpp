/*
 * Works out what a rect asks of its layout by holding a vote over the components on its object.
 * GetSizes walks them once and offers each enabled element's values to three separate votes, so
 * the minimum may come from one component and the preferred size from another. IgnoresLayout is a
 * walk of its own that stops at the first match. Neither keeps a result, so each call reads the
 * components afresh.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// The winning opinion on one value so far.
struct Vote {
    float Value { 0.0f };
    // The lowest int, so that a first valid offer wins whatever its priority.
    int Priority { INT_MIN };

    void Offer(float value, int priority)
    {
        // Negative means no opinion; a broken value is no opinion either, so it cannot spread NaN.
        if (!std::isfinite(value) || value < 0.0f || priority < Priority)
            return;
        // After 10 at priority 0, an offer of 12 at priority 0 raises the value to 12, while 4 at
        // priority 1 replaces it with 4.
        Value = priority > Priority ? value : std::max(Value, value);
        Priority = priority;
    }
};
} // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform* rect, int axis)
{
    if (!rect)
        return {};
    Vote min, preferred, flexible;
    for (auto& c : rect->GetGameObject()->Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element)
            continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->IsActiveAndEnabled())
            continue;
        int priority = element->LayoutPriority();
        min.Offer(axis == 0 ? element->MinWidth() : element->MinHeight(), priority);
        preferred.Offer(axis == 0 ? element->PreferredWidth() : element->PreferredHeight(), priority);
        flexible.Offer(axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight(), priority);
    }
    // A minimum of 50 with a preferred size of 30 answers 50 for both.
    return { min.Value, std::max(min.Value, preferred.Value), flexible.Value };
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect)
{
    for (auto& c : rect->GetGameObject()->Components())
        if (auto* element = dynamic_cast<const LayoutElement*>(c.get()); element && element->IsActiveAndEnabled() && element->IgnoreLayout())
            return true;
    return false;
}

} // namespace engine
