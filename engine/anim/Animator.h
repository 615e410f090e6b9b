#pragma once
#include "engine/Behaviour.h"
#include "engine/anim/AnimatorController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays the states of an AnimatorController on its object and the children its tracks name. It enters
// the default state whenever it becomes enabled on an active object, and advances in the Animators phase
// of the frame while enabled on an active object, starting with the frame after the one a state began in.
// A non-looping state stops writing its tracks once it has ended, so other code may change them then.
class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal = 0, UnscaledTime = 1 };

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    // Enters the new controller's default state at once when the animator runs.
    void SetController(std::shared_ptr<AnimatorController> controller);
    UpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }
    // Multiplies every state's own speed.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Starts the state from its beginning and writes its first frame before returning. A state asked for
    // while the animator does not run is also the one it enters when it next does, instead of the default.
    // A missing state (or controller) logs a warning and leaves no current state, which reads as ended.
    void Play(std::string_view stateName);
    // Time in the current state over its duration: held at 1 once a non-looping state has ended; growing
    // past 1 in a looping state (the whole part counts the loops done). 1 with no current state or a
    // state of no length.
    float GetCurrentStateNormalizedTime() const;
    // The state is the current one and has not ended (a looping state never does).
    bool IsPlaying(std::string_view stateName) const;
    // Empty with no current state.
    const std::string& CurrentStateName() const;
    bool HasState(std::string_view stateName) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What one track writes to, found when its state is entered.
    struct Binding {
        Handle<GameObject> Object;
        Handle<Component> Part;
    };

    void Enter(const AnimatorState* state);
    void Bind();
    void Sample();
    void Apply(const AnimationTrack& track, const Binding& binding, const glm::vec4& value) const;
    void Advance();
    bool Ended() const;
    static void StepAll();

    std::shared_ptr<AnimatorController> _controller;
    UpdateMode _updateMode { UpdateMode::Normal };
    float _speed { 1.0f };
    const AnimatorState* _state { nullptr };
    double _time { 0 };
    int64_t _enteredFrame { -1 };
    std::string _pending;
    std::vector<Binding> _bindings;

    static const bool sRegistered;
};

} // namespace engine
