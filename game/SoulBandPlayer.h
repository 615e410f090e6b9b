#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

#include <vector>

namespace Tandeo {

// A looping frame player: shows one object of `_goPlayers` at a time, in the order of
// `_sequencePlayerIndexes`, `_frameTime` seconds each, starting at a random place of that order.
class SoulBandPlayer : public engine::Behaviour {
public:
    // The object shown now; none for an empty order or an entry naming no object.
    engine::GameObject* ShownPlayer() const;
    size_t SequencePlayerIndex() const { return _sequencePlayerIndex; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void _Show();

    std::vector<engine::Handle<engine::GameObject>> _goPlayers;
    std::vector<int> _sequencePlayerIndexes;
    float _frameTime { 0.1f };
    size_t _sequencePlayerIndex { 0 };
    float _time { 0 };
};

} // namespace Tandeo
