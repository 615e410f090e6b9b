/*
 * Plays a flipbook by switching objects: the order list holds indexes into the player list, and at
 * most one player is on at a time. OnEnable picks a starting place, Update moves on one place
 * whenever the frame time has passed and wraps at the end, and both apply the result through
 * _Show.
 */
#include "game/SoulBandPlayer.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/NumberCast.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Time.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(SoulBandPlayer, "Tandeo::SoulBandPlayer");

void SoulBandPlayer::OnEnable()
{
    // The last place of the order is never the start; an order of one or no place has nothing to draw from.
    const int count = static_cast<int>(_sequencePlayerIndexes.size());
    _sequencePlayerIndex = count > 1 ? static_cast<size_t>(engine::Random::Range(0, count - 1)) : 0;
    _time = 0;
    _Show();
}

void SoulBandPlayer::Update()
{
    // Also keeps the modulo below from dividing by zero.
    if (_sequencePlayerIndexes.empty())
        return;
    _time += engine::Time::DeltaTime();
    if (_time < _frameTime)
        return;
    _sequencePlayerIndex = (_sequencePlayerIndex + 1) % _sequencePlayerIndexes.size();
    // The overshoot is dropped, so one update advances at most one place: with a frame time of
    // 0.1, a frame of 0.25 seconds still moves a single step.
    _time = 0;
    _Show();
}

engine::GameObject* SoulBandPlayer::ShownPlayer() const
{
    if (_sequencePlayerIndex >= _sequencePlayerIndexes.size())
        return nullptr;
    const int index = _sequencePlayerIndexes[_sequencePlayerIndex];
    // An entry that points outside the player list yields null, and _Show then switches all
    // players off for that step.
    return index >= 0 && static_cast<size_t>(index) < _goPlayers.size() ? _goPlayers[static_cast<size_t>(index)].Get() : nullptr;
}

void SoulBandPlayer::_Show()
{
    auto* shown = ShownPlayer();
    for (auto& player : _goPlayers)
        if (auto* go = player.Get())
            go->SetActive(go == shown);
}

void SoulBandPlayer::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_goPlayers", _goPlayers);
    engine::Field(v, "_frameTime", _frameTime);
    nlohmann::json indexes = nlohmann::json::array();
    if (!v.IsReading())
        for (int index : _sequencePlayerIndexes)
            indexes.push_back(index);
    engine::Field(v, "_sequencePlayerIndexes", indexes);
    if (!v.IsReading())
        return;
    // Cleared before the type check, so a value that is no array leaves an empty order, with
    // nothing shown or advanced.
    _sequencePlayerIndexes.clear();
    if (!indexes.is_array())
        return;
    for (const auto& index : indexes) {
        std::optional<int> value;
        // A fraction such as 1.5 fails this test and is left out. Large unsigned values are read
        // as unsigned, so they reach the range check unaltered instead of wrapping to a negative
        // number.
        if (index.is_number_integer())
            value = index.is_number_unsigned() ? engine::NumberCast<int>(index.get<uint64_t>()) : engine::NumberCast<int>(index.get<int64_t>());
        if (!value) {
            engine::Log::Warning("[SoulBandPlayer] VisitFields(): an entry of the frame order is no whole number of int size and is left out");
            continue;
        }
        _sequencePlayerIndexes.push_back(*value);
    }
}

} // namespace Tandeo
