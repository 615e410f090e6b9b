#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

#include <functional>

namespace MyClasses {

// Plain callbacks on the application's focus and pause changes, without writing a component. The
// callbacks live on a persistent carrier object "MyApplicationEvent", made on first use. Adding
// returns an id; removing by that id takes exactly that addition out. Main thread only.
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
        void OnDestroy() override;

    private:
        int _focusListener { 0 };
        int _pauseListener { 0 };
    };

    static int AddApplicationFocus(Callback evt);
    static void RemoveApplicationFocus(int id);
    static int AddApplicationPause(Callback evt);
    static void RemoveApplicationPause(int id);

private:
    static ApplicationInstance& _Initialize();

    static inline engine::Handle<engine::GameObject> mApplicationObject;
    static inline engine::Handle<ApplicationInstance> mApplicationEventInstance;
};

} // namespace MyClasses
