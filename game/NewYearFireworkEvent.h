#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace Tandeo {

// The New Year fireworks: an animation plays the rockets and calls these operations from its events.
class NewYearFireworkEvent : public engine::Behaviour {
public:
    static constexpr float MIN_DELAY = 0.5f;
    static constexpr float MAX_DELAY = 3.0f;

    // Mixes the rockets' places: fireworks 0 and 1, then 5 and 1, 3 and 2, 6 and 4, 6 and 5 trade local
    // positions. A pair naming a firework the template lacks is skipped.
    void Swap();
    void PlaySoundFlyUp();
    void PlaySoundBlowUp();
    // Holds the animation for a random pause, then lets it go on.
    void Delay();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    engine::Handle<engine::Animator> _animator;
    std::vector<engine::Handle<engine::GameObject>> _goFireworks;
    std::shared_ptr<engine::AudioClip> _auFlyUp;
    std::shared_ptr<engine::AudioClip> _auBlowUp;
};

} // namespace Tandeo
