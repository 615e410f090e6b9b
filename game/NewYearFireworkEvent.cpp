/*
 * Carries out what the fireworks animation asks for: trading the rockets' places, playing the two
 * sounds and pausing the animation. The operations are registered by method name, so renaming one
 * here cuts it off from whatever calls it by that name. Delay turns the animator off and a delayed
 * callback turns it on again.
 */
#include "game/NewYearFireworkEvent.h"

#include "engine/FieldVisitor.h"
#include "engine/PersistentEvent.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "framework/MyCoroutiner.h"
#include "framework/MySoundManager.h"

#include <array>
#include <utility>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(NewYearFireworkEvent, "Tandeo::NewYearFireworkEvent");
ENGINE_REGISTER_METHOD(NewYearFireworkEvent, "Tandeo::NewYearFireworkEvent", Swap);
ENGINE_REGISTER_METHOD(NewYearFireworkEvent, "Tandeo::NewYearFireworkEvent", PlaySoundFlyUp);
ENGINE_REGISTER_METHOD(NewYearFireworkEvent, "Tandeo::NewYearFireworkEvent", PlaySoundBlowUp);
ENGINE_REGISTER_METHOD(NewYearFireworkEvent, "Tandeo::NewYearFireworkEvent", Delay);

namespace {

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip)
{
    auto* sound = MyClasses::MySoundManager::Instance();
    if (sound && clip)
        sound->PlaySFX(clip, 0, 1);
}

} // namespace

void NewYearFireworkEvent::OnEnable()
{
    // Disabling the object during a pause can leave the animator off, so enabling the object
    // starts it again without waiting for the callback.
    if (auto* animator = _animator.Get())
        animator->SetEnabled(true);
}

void NewYearFireworkEvent::Swap()
{
    // The order matters, because later pairs move fireworks that earlier ones have already moved.
    // With seven fireworks, one run puts 0 in the old place of 1, 1 in that of 5, 5 in that of 4,
    // 4 in that of 6 and 6 in that of 0, while 2 and 3 trade.
    constexpr std::array<std::pair<size_t, size_t>, 5> PAIRS { { { 0, 1 }, { 5, 1 }, { 3, 2 }, { 6, 4 }, { 6, 5 } } };
    for (const auto& [a, b] : PAIRS) {
        auto* first = a < _goFireworks.size() ? _goFireworks[a].Get() : nullptr;
        auto* second = b < _goFireworks.size() ? _goFireworks[b].Get() : nullptr;
        if (!first || !second)
            continue;
        const auto position = first->GetTransform()->LocalPosition();
        first->GetTransform()->SetLocalPosition(second->GetTransform()->LocalPosition());
        second->GetTransform()->SetLocalPosition(position);
    }
}

void NewYearFireworkEvent::PlaySoundFlyUp() { PlayEffect(_auFlyUp); }

void NewYearFireworkEvent::PlaySoundBlowUp() { PlayEffect(_auBlowUp); }

void NewYearFireworkEvent::Delay()
{
    auto* animator = _animator.Get();
    if (!animator)
        return;
    animator->SetEnabled(false);
    // The fireworks may be gone by the end of the pause; the handle then reads as none.
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(engine::Random::Range(MIN_DELAY, MAX_DELAY), [weak = _animator] {
        if (auto* target = weak.Get())
            target->SetEnabled(true);
    });
}

void NewYearFireworkEvent::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_animator", _animator);
    engine::Field(v, "_goFireworks", _goFireworks);
    engine::Field(v, "_auFlyUp", _auFlyUp);
    engine::Field(v, "_auBlowUp", _auBlowUp);
}

} // namespace Tandeo
