/*
 * Checks how several layout elements on one object are merged into a single size. Each table row
 * pairs a fixed-size component with a LayoutElement, then reads the minimum, preferred and
 * flexible width through LayoutUtility.
 */
#include "LayoutFixture.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/LayoutUtility.h"

using engine::LayoutUtility;

namespace {
// Stands for a graphic that knows its own size, such as a text.
class Measured : public engine::Behaviour, public engine::ILayoutElement {
public:
    float MinWidth() const override { return 10; }
    float PreferredWidth() const override { return 80; }
};

// Input values of -1 mean no opinion; the expected values are the merged result.
struct PriorityCase {
    const char* Name;
    float Min, Preferred, Flexible;
    int Priority;
    bool Enabled;
    float ExpectedMin, ExpectedPreferred, ExpectedFlexible;
};

// Each property is decided separately: the lower-priority element loses 2 to 10 and 30 to 80, yet
// its flexible 2 counts because the measured component offers none. A minimum of 50 also lifts a
// preferred 30 to 50.
const PriorityCase CASES[] = {
    { "no opinion leaves the measured size", -1, -1, -1, 1, true, 10, 80, 0 },
    { "higher priority wins", 2, 30, 2, 1, true, 2, 30, 2 },
    { "preferred is never below min", 50, 30, -1, 1, true, 50, 50, 0 },
    { "lower priority loses", 2, 30, 2, -1, true, 10, 80, 2 },
    { "equal priority takes the larger", 2, 100, -1, 0, true, 10, 100, 0 },
    { "disabled has no say", 2, 30, 2, 1, false, 10, 80, 0 },
};
} // namespace

TEST_F(LayoutTest, HighestPriorityElementWithAnOpinionWins)
{
    for (const PriorityCase& c : CASES) {
        SCOPED_TRACE(c.Name);
        auto* rect = MakeRect("Item", nullptr, { 1, 1 });
        rect->GetGameObject()->AddComponent<Measured>();
        auto* element = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
        element->SetMinWidth(c.Min);
        element->SetPreferredWidth(c.Preferred);
        element->SetFlexibleWidth(c.Flexible);
        element->SetLayoutPriority(c.Priority);
        element->SetEnabled(c.Enabled);
        EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(rect, 0), c.ExpectedMin);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), c.ExpectedPreferred);
        EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(rect, 0), c.ExpectedFlexible);
        // Nothing on the other axis: no opinion anywhere reads as zero.
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 1), 0);
        // Each case gets a fresh object, so no component carries over.
        engine::DestroyImmediate(rect->GetGameObject());
    }
}
