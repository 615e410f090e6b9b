#pragma once
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {

class Button;

// The engine demo's button: a tap plays the object's sound and punches its scale.
class DemoButton : public Behaviour {
public:
    int Presses() const { return _presses; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed();

    Handle<Button> _button;
    Subscription _listener;
    int _presses { 0 };
};

} // namespace engine
