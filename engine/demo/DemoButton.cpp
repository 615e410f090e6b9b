/*
 * Listens to the object's Button from enable to disable, and on each click counts the press, plays
 * the sound and punches the scale.
 */
#include "engine/demo/DemoButton.h"

#include "engine/Registry.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(DemoButton, "DemoButton");

void DemoButton::OnEnable()
{
    _button = GetComponent<Button>();
    if (_button)
        _listener = _button->OnClick.AddListener([this] { Pressed(); });
}

void DemoButton::OnDisable() { _listener.Reset(); }

void DemoButton::Pressed()
{
    ++_presses;
    if (auto* source = GetComponent<AudioSource>())
        source->Play();
    // The running punch goes first, so quick taps do not pile up on the scale.
    Tweens::Kill(GetTransform(), true);
    Tweens::PunchScale(GetTransform(), glm::vec3(0.15f), 0.35f);
}

} // namespace engine
