#pragma once
#include "engine/Behaviour.h"
#include "engine/text/Text.h"
#include "game/RewardModel.h"

#include <string>
#include <vector>

namespace Tandeo {

// Shows one reward: its icon and its quantity, an upgrade level in Roman numerals or "x" and a count.
// Item icons are the objects named after the items' ids; the stopwatch icons stand in level order.
class RewardView : public engine::Behaviour {
public:
    void SetModel(const RewardModel& reward);

    // "I" to "IX" for 1 to 9, "X" for anything else.
    static std::string RomanLevel(int level);
    static std::string QuantityText(const RewardModel& reward);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Handle<engine::GameObject> _goMoney;
    std::vector<engine::Handle<engine::GameObject>> _goItems;
    std::vector<engine::Handle<engine::GameObject>> _goStopwatches;
    engine::Handle<engine::Text> _txtQuantity;
};

} // namespace Tandeo
