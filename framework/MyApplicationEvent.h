#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

#include <functional>

namespace MyClasses {

// Plain callbacks on the application's focus and pause changes, without writing a component. The
// callbacks live on a persistent carrier object "MyApplicationEvent", made on first use. Adding
// returns the subscription that keeps the callback; dropping it, or handing it to the matching
// remove, takes exactly that addition out. Main thread only.
class MyApplicationEvent {
public:
    using Callback = std::function<void(bool)>;

    // Hears the engine's focus and pause changes and passes them on.
    class ApplicationInstance : public engine::Behaviour {
    public:
        engine::Event<bool> OnFocus; // true = focus gained
        engine::Event<bool> OnPause; // true = paused

    protected:
        void Awake() override;

    private:
        engine::Subscription _focusListener;
        engine::Subscription _pauseListener;
    };

    static engine::Subscription AddApplicationFocus(Callback evt);
    static void RemoveApplicationFocus(engine::Subscription& evt) { evt.Reset(); }
    static engine::Subscription AddApplicationPause(Callback evt);
    static void RemoveApplicationPause(engine::Subscription& evt) { evt.Reset(); }

private:
    static ApplicationInstance& _Initialize();

    static inline engine::Handle<engine::GameObject> mApplicationObject;
    static inline engine::Handle<ApplicationInstance> mApplicationEventInstance;
};

} // namespace MyClasses
