/*
 * Drives transforms, colours, alphas and active flags along the tracks of the current state.
 * Entering a state resets its time, binds each track to its target and writes the first values at
 * once; later frames advance the time and write again until the state ends. Enabled animators sit
 * in one shared list, which the frame's Animators phase steps through. The state is a raw pointer
 * into the controller, so the two must be replaced together.
 */
#include "engine/anim/Animator.h"

#include "engine/App.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator, "Animator");

namespace {
std::vector<Animator*>& Running()
{
    static std::vector<Animator*> list;
    return list;
}

const std::string NO_STATE;
} // namespace

const bool Animator::sRegistered = [] {
    App::AddSystemHook(EngineSystem::Animators, &Animator::StepAll);
    return true;
}();

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    _controller = std::move(controller);
    // _state points into the old controller, which the line above may have freed, so it is dropped
    // before anything reads it.
    _state = nullptr;
    _bindings.clear();
    if (IsActiveAndEnabled() && _controller)
        Enter(_controller->FindState(_controller->DefaultState()));
}

void Animator::Play(std::string_view stateName)
{
    const AnimatorState* state = _controller ? _controller->FindState(stateName) : nullptr;
    if (!state) {
        std::string where = _controller ? "in \"" + _controller->Path() + "\"" : "and no controller on \"" + GetGameObject()->Name() + "\"";
        Log::Warning("[Animator] Play(): no state \"" + std::string(stateName) + "\" " + where);
        _state = nullptr;
        _pending.clear();
        return;
    }
    // Enter below still writes the first values while the animator is not running; the kept name
    // makes OnEnable start this state over instead of the default.
    if (!IsActiveAndEnabled())
        _pending = state->Name;
    Enter(state);
}

void Animator::Enter(const AnimatorState* state)
{
    _state = state;
    _time = 0;
    // Advance skips this frame, so the first values are not moved on by a delta from before the
    // state began.
    _enteredFrame = Time::FrameCount();
    Bind();
    Sample();
}

void Animator::Bind()
{
    // One slot for each track, by index. A track without a target keeps an empty slot, which Apply
    // skips, so the others still play.
    _bindings.assign(_state ? _state->Tracks.size() : 0, Binding {});
    for (size_t i = 0; i < _bindings.size(); ++i) {
        const AnimationTrack& track = _state->Tracks[i];
        Transform* transform = track.Path.empty() ? GetTransform() : GetTransform()->Find(track.Path);
        Component* part = nullptr;
        const char* needs = "object";
        if (transform) {
            switch (track.Property) {
            case AnimatedProperty::AnchoredPosition:
                part = transform->GetGameObject()->GetRectTransform();
                needs = "RectTransform";
                break;
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha:
                part = transform->GetComponent<Graphic>();
                needs = "Graphic";
                break;
            case AnimatedProperty::CanvasGroupAlpha:
                part = transform->GetComponent<CanvasGroup>();
                needs = "CanvasGroup";
                break;
            // An Active track writes to the object alone, but it still gets a part here, since
            // Apply needs both.
            default:
                part = transform;
            }
        }
        if (!part) {
            Log::Warning("[Animator] Play(): state \"" + _state->Name + "\" finds no " + needs + " at \"" + track.Path + "\" under \"" + GetGameObject()->Name() + "\"");
            continue;
        }
        _bindings[i] = Binding { transform->GetGameObject(), part };
    }
}

void Animator::Apply(const AnimationTrack& track, const Binding& binding, const glm::vec4& value) const
{
    Component* part = binding.Part.Get();
    GameObject* go = binding.Object.Get();
    if (!part || !go)
        return;
    // The casts hold because Bind chose the part by the same property.
    switch (track.Property) {
    case AnimatedProperty::LocalPosition:
        static_cast<Transform*>(part)->SetLocalPosition(glm::vec3(value));
        break;
    case AnimatedProperty::AnchoredPosition:
        static_cast<RectTransform*>(part)->SetAnchoredPosition(glm::vec2(value));
        break;
    case AnimatedProperty::LocalScale:
        static_cast<Transform*>(part)->SetLocalScale(glm::vec3(value));
        break;
    case AnimatedProperty::LocalEulerAngles:
        static_cast<Transform*>(part)->SetLocalEulerAngles(glm::vec3(value));
        break;
    case AnimatedProperty::Color:
        static_cast<Graphic*>(part)->SetColor(value);
        break;
    case AnimatedProperty::Alpha:
        static_cast<Graphic*>(part)->SetAlpha(value.x);
        break;
    case AnimatedProperty::CanvasGroupAlpha:
        static_cast<CanvasGroup*>(part)->SetAlpha(value.x);
        break;
    case AnimatedProperty::Active:
        go->SetActive(value.x > 0.5f);
        break;
    }
}

void Animator::Sample()
{
    if (!_state)
        return;
    // Tracks may switch objects (this one included) on and off; the state and bindings stay put meanwhile.
    const AnimatorState* state = _state;
    double duration = state->Duration;
    // With duration 2, time 5 samples at 1 when looping and at 2 when not. A loop of no length
    // avoids fmod, which gives NaN for a zero divisor.
    double at = state->Loop && duration > 0 ? std::fmod(_time, duration) : std::min(_time, duration);
    // Switching an object can run code that calls Play; _bindings then belong to another state, so
    // the loop stops.
    for (size_t i = 0; i < state->Tracks.size() && _state == state; ++i)
        Apply(state->Tracks[i], _bindings[i], state->Tracks[i].Sample(static_cast<float>(at)));
}

bool Animator::Ended() const { return !_state || (!_state->Loop && _time >= _state->Duration); }

void Animator::Advance()
{
    if (Ended() || _enteredFrame == Time::FrameCount())
        return;
    double dt = _updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // A negative speed runs back to 0 and stays there.
    _time = std::max(0.0, _time + dt * _speed * _state->Speed);
    // Landing exactly on the end lets the Sample below write the final values once; from then on
    // Ended stops the writes.
    if (!_state->Loop)
        _time = std::min(_time, static_cast<double>(_state->Duration));
    Sample();
}

float Animator::GetCurrentStateNormalizedTime() const
{
    if (!_state || _state->Duration <= 0)
        return 1.0f;
    return static_cast<float>(_time / _state->Duration);
}

bool Animator::IsPlaying(std::string_view stateName) const { return _state && _state->Name == stateName && !Ended(); }

const std::string& Animator::CurrentStateName() const { return _state ? _state->Name : NO_STATE; }

bool Animator::HasState(std::string_view stateName) const { return _controller && _controller->FindState(stateName); }

void Animator::OnEnable()
{
    Running().push_back(this);
    if (!_controller)
        return;
    // A name kept by Play is used for one enabling, then forgotten.
    std::string name = _pending.empty() ? _controller->DefaultState() : _pending;
    _pending.clear();
    if (const AnimatorState* state = _controller->FindState(name))
        Enter(state);
}

void Animator::OnDisable()
{
    auto& list = Running();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Animator::StepAll()
{
    // Stepping can enable, disable or destroy animators, so it runs over a copy made of handles:
    // the list may change meanwhile, a destroyed animator reads as null, and one disabled earlier
    // in the pass is skipped. One enabled during the pass waits for the next.
    std::vector<Handle<Animator>> running(Running().begin(), Running().end());
    for (auto& handle : running)
        if (Animator* animator = handle.Get(); animator && animator->IsActiveAndEnabled())
            animator->Advance();
}

void Animator::VisitFields(FieldVisitor& visitor)
{
    Field(visitor, "controller", _controller);
    Field(visitor, "updateMode", _updateMode);
    Field(visitor, "speed", _speed);
}

} // namespace engine
