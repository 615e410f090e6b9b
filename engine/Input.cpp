/*
 * Turns SDL events into key, button and pointer state per frame. HandleEvent and the Inject calls
 * translate and append to Queue; readers see the effect once BeginFrame has cleared the last
 * frame's flags and applied the queue in arrival order. The left mouse button travels as a pointer
 * event and sets Buttons[0] from there, while right and middle go straight to their flags. The
 * finger map is the exception to the queueing, as it changes while events arrive. All of this sits
 * in one InputState without a lock, so calls must not overlap between threads.
 */
#include "engine/Input.h"

#include "engine/App.h"
#include "engine/Application.h"

#include <SDL.h>
#include <map>
#include <set>

namespace engine {

namespace {
constexpr int MOUSE_POINTER = 0;
constexpr int MOUSE_BUTTONS = 3;

// Type decides which of the other fields counts: Key for the key kinds, Button for the button
// kinds, Pointer for the default kind.
struct Queued {
    enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Pointer };
    Kind Type { Kind::Pointer };
    KeyCode Key { KeyCode::None };
    int Button { 0 };
    PointerInput Pointer;
};

// Held lasts until the release; Down and Up last one frame. A press and release within the same
// frame leave Down and Up both true and Held false, so a quick tap is not lost.
struct FrameFlags {
    bool Held { false };
    bool Down { false };
    bool Up { false };
};

struct InputState {
    std::vector<Queued> Queue;
    std::map<KeyCode, FrameFlags> Keys;
    FrameFlags Buttons[MOUSE_BUTTONS];
    std::vector<PointerInput> Events;
    std::map<int, glm::vec2> Positions; // known pointers: the mouse once seen, fingers while down
    std::set<int> Down;
    glm::vec2 Scroll { 0.0f };
    std::map<SDL_FingerID, int> Fingers; // SDL finger -> pointer id, assigned as events are queued
};

InputState& S()
{
    static InputState state;
    return state;
}

// Exists for the side effect of its initialiser, which registers the per-frame and shutdown hooks
// during static initialisation.
[[maybe_unused]] const bool sHooked = [] {
    App::AddSystemHook(EngineSystem::InputState, [] { Input::BeginFrame(); });
    App::AddShutdownHook([] { Input::Reset(); });
    return true;
}();

KeyCode FromSdl(SDL_Keycode key)
{
    switch (key) {
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_AC_BACK: // a phone's back button arrives as this
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
    case SDLK_TAB:
    case SDLK_RETURN:
    case SDLK_ESCAPE:
    case SDLK_SPACE:
    case SDLK_DELETE:
        // The cast works because these SDL keycodes have the same numbers as KeyCode, as do the
        // digits and lower-case letters below: SDLK_a and KeyCode::A are both 97. The arrows
        // differ and need the cases above.
        return static_cast<KeyCode>(key);
    default:
        break;
    }
    if ((key >= SDLK_0 && key <= SDLK_9) || (key >= SDLK_a && key <= SDLK_z))
        return static_cast<KeyCode>(key);
    return KeyCode::None;
}

// SDL counts pixels from the top; our screen units count from the bottom.
glm::vec2 FromWindow(float x, float y) { return { x, static_cast<float>(Screen::Height()) - y }; }

// SDL gives touches as fractions of the window, counted from the top. On a screen 1000 high, y =
// 0.25 becomes (1 - 0.25) * 1000 = 750 from the bottom.
glm::vec2 FromTouch(float x, float y)
{
    return { x * static_cast<float>(Screen::Width()), (1.0f - y) * static_cast<float>(Screen::Height()) };
}

int LowestFreeFingerId()
{
    std::set<int> taken;
    for (auto& [finger, pointer] : S().Fingers)
        taken.insert(pointer);
    // Starts at 1 because 0 is the mouse. With 1 and 3 taken the result is 2.
    int id = 1;
    while (taken.count(id))
        ++id;
    return id;
}

void QueuePointer(PointerInput::Kind kind, int pointerId, const glm::vec2& position, const glm::vec2& scroll = glm::vec2(0.0f))
{
    // Type is left at its default, Pointer, which is what sends the entry to ApplyPointer.
    Queued q;
    q.Pointer = PointerInput { kind, pointerId, position, scroll };
    S().Queue.push_back(q);
}

void QueueKey(Queued::Kind kind, KeyCode key)
{
    // Keys that FromSdl does not map end here, so they never get an entry in Keys.
    if (key == KeyCode::None)
        return;
    Queued q;
    q.Type = kind;
    q.Key = key;
    S().Queue.push_back(q);
}

void QueueButton(Queued::Kind kind, int button)
{
    Queued q;
    q.Type = kind;
    q.Button = button;
    S().Queue.push_back(q);
}

// A second press without a release between them does not raise Down again.
void Press(FrameFlags& f)
{
    if (!f.Held)
        f.Down = true;
    f.Held = true;
}

void Release(FrameFlags& f)
{
    if (f.Held)
        f.Up = true;
    f.Held = false;
}

// Merges a move into the last event only, so order against other events is kept: moves to 10 and
// 20, a press, then a move to 30 give Move 20, Down, Move 30. Moves of two fingers that alternate
// are not merged.
void AppendEvent(const PointerInput& e)
{
    auto& events = S().Events;
    // Many motion events arrive per frame; only where the pointer ended up matters.
    if (e.Type == PointerInput::Kind::Move && !events.empty() && events.back().Type == PointerInput::Kind::Move
        && events.back().PointerId == e.PointerId) {
        events.back().Position = e.Position;
        return;
    }
    events.push_back(e);
}

// Updates the pointer state and records the event for this frame. The event is taken by value
// because its kind or position may be rewritten before it is recorded.
void ApplyPointer(PointerInput e)
{
    auto& s = S();
    bool isMouse = e.PointerId == MOUSE_POINTER;
    bool down = s.Down.count(e.PointerId) > 0;
    switch (e.Type) {
    case PointerInput::Kind::Down:
        if (down) { // a release we never heard of: end that press first
            PointerInput up = e;
            up.Type = PointerInput::Kind::Up;
            // Recurses one level: the Up branch finds the pointer in Down, removes it and records
            // the release at the new press's position. Readers thus see Up followed by Down.
            ApplyPointer(up);
        }
        s.Down.insert(e.PointerId);
        s.Positions[e.PointerId] = e.Position;
        if (isMouse)
            Press(s.Buttons[0]);
        break;
    case PointerInput::Kind::Move:
        // A finger has no hover, so its moves count only between press and release.
        if (!isMouse && !down)
            return;
        s.Positions[e.PointerId] = e.Position;
        break;
    case PointerInput::Kind::Up:
        if (!down) {
            if (isMouse) { // the press happened outside the window: still a move
                e.Type = PointerInput::Kind::Move;
                ApplyPointer(e);
            }
            return;
        }
        s.Down.erase(e.PointerId);
        if (isMouse) {
            s.Positions[e.PointerId] = e.Position;
            Release(s.Buttons[0]);
        } else {
            // A lifted finger has no position any more; the recorded Up event still carries the
            // last one.
            s.Positions.erase(e.PointerId);
        }
        break;
    case PointerInput::Kind::Scroll:
        // Several wheel events in a frame add up here, while each is also recorded with its own
        // delta. The event takes the mouse's last known position, or keeps the queued one if the
        // mouse has not been seen.
        s.Scroll += e.ScrollDelta;
        if (auto it = s.Positions.find(MOUSE_POINTER); it != s.Positions.end())
            e.Position = it->second;
        break;
    }
    AppendEvent(e);
}

void Apply(const Queued& q)
{
    auto& s = S();
    switch (q.Type) {
    case Queued::Kind::KeyDown:
        Press(s.Keys[q.Key]);
        break;
    case Queued::Kind::KeyUp:
        Release(s.Keys[q.Key]);
        break;
    case Queued::Kind::ButtonDown:
        Press(s.Buttons[q.Button]);
        break;
    case Queued::Kind::ButtonUp:
        Release(s.Buttons[q.Button]);
        break;
    case Queued::Kind::Pointer:
        ApplyPointer(q.Pointer);
        break;
    }
}

// SDL can report a touch a second time as a mouse event. Those are dropped, since the finger
// events already cover the touch and it would otherwise press two pointers.
bool IsSynthesizedMouse(Uint32 which) { return which == SDL_TOUCH_MOUSEID; }

void HandleMouseButton(const SDL_MouseButtonEvent& e, bool down)
{
    if (IsSynthesizedMouse(e.which))
        return;
    glm::vec2 p = FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
    if (e.button == SDL_BUTTON_LEFT) {
        QueuePointer(down ? PointerInput::Kind::Down : PointerInput::Kind::Up, MOUSE_POINTER, p);
        return;
    }
    // Other buttons become -1 and are dropped, which keeps the index into Buttons within its three
    // entries.
    int button = e.button == SDL_BUTTON_RIGHT ? 1 : e.button == SDL_BUTTON_MIDDLE ? 2 : -1;
    if (button > 0)
        QueueButton(down ? Queued::Kind::ButtonDown : Queued::Kind::ButtonUp, button);
}

// Ids are given and freed at arrival, not when the queue is applied. If finger A lifts and B lands
// within one frame, the queue holds Up 1 then Down 1, and B reuses the id correctly because the
// order is kept.
void HandleFinger(const SDL_TouchFingerEvent& e)
{
    auto& fingers = S().Fingers;
    glm::vec2 p = FromTouch(e.x, e.y);
    if (e.type == SDL_FINGERDOWN) {
        if (!fingers.count(e.fingerId))
            fingers[e.fingerId] = LowestFreeFingerId();
        QueuePointer(PointerInput::Kind::Down, fingers[e.fingerId], p);
        return;
    }
    auto it = fingers.find(e.fingerId);
    // Motion or release of a finger with no recorded press, for example one still touching after
    // Reset, is ignored.
    if (it == fingers.end())
        return;
    int id = it->second;
    if (e.type == SDL_FINGERUP) {
        fingers.erase(it);
        QueuePointer(PointerInput::Kind::Up, id, p);
    } else {
        QueuePointer(PointerInput::Kind::Move, id, p);
    }
}
} // namespace

void Input::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        // Auto-repeat is filtered out here.
        if (!event.key.repeat)
            QueueKey(Queued::Kind::KeyDown, FromSdl(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        QueueKey(Queued::Kind::KeyUp, FromSdl(event.key.keysym.sym));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        if (!IsSynthesizedMouse(event.motion.which))
            QueuePointer(PointerInput::Kind::Move, MOUSE_POINTER,
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEWHEEL: {
        if (IsSynthesizedMouse(event.wheel.which))
            break;
        float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InjectScroll(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * sign);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event.tfinger);
        break;
    default:
        break;
    }
}

// The one-frame flags must be cleared before the queue is applied, or this frame's own presses
// would be wiped. Held, Positions and Down carry over.
void Input::BeginFrame()
{
    auto& s = S();
    for (auto& [key, flags] : s.Keys)
        flags.Down = flags.Up = false;
    for (auto& flags : s.Buttons)
        flags.Down = flags.Up = false;
    s.Events.clear();
    s.Scroll = glm::vec2(0.0f);
    auto queue = std::move(s.Queue);
    s.Queue.clear();
    for (auto& q : queue)
        Apply(q);
}

// Drops held keys and pressed pointers without recording any Up, along with events still queued.
void Input::Reset() { S() = InputState {}; }

namespace {
FrameFlags KeyFlags(KeyCode key)
{
    // Looks up with find, because operator[] would add an entry for every key asked about.
    auto it = S().Keys.find(key);
    return it == S().Keys.end() ? FrameFlags {} : it->second;
}

FrameFlags ButtonFlags(int button) { return button >= 0 && button < MOUSE_BUTTONS ? S().Buttons[button] : FrameFlags {}; }
} // namespace

bool Input::GetKey(KeyCode key) { return KeyFlags(key).Held; }
bool Input::GetKeyDown(KeyCode key) { return KeyFlags(key).Down; }
bool Input::GetKeyUp(KeyCode key) { return KeyFlags(key).Up; }

bool Input::GetMouseButton(int button) { return ButtonFlags(button).Held; }
bool Input::GetMouseButtonDown(int button) { return ButtonFlags(button).Down; }
bool Input::GetMouseButtonUp(int button) { return ButtonFlags(button).Up; }

// Gives (0, 0) until the mouse has been seen.
glm::vec2 Input::MousePosition()
{
    glm::vec2 p(0.0f);
    PointerPosition(MOUSE_POINTER, p);
    return p;
}

glm::vec2 Input::MouseScrollDelta() { return S().Scroll; }

const std::vector<PointerInput>& Input::PointerEvents() { return S().Events; }

bool Input::TakeKeyDown(KeyCode key)
{
    auto it = S().Keys.find(key);
    if (it == S().Keys.end() || !it->second.Down)
        return false;
    // Held stays set, so GetKey still reports the key as down.
    it->second.Down = false;
    return true;
}

// Held buttons, known positions and pressed pointers are left alone, so IsPointerDown still
// answers truly after the events are taken.
std::vector<PointerInput> Input::TakePointerEvents()
{
    auto& s = S();
    auto events = std::move(s.Events);
    s.Events.clear();
    s.Buttons[0].Down = s.Buttons[0].Up = false;
    s.Scroll = glm::vec2(0.0f);
    return events;
}

bool Input::PointerPosition(int pointerId, glm::vec2& position)
{
    auto it = S().Positions.find(pointerId);
    if (it == S().Positions.end())
        return false;
    position = it->second;
    return true;
}

bool Input::IsPointerDown(int pointerId) { return S().Down.count(pointerId) > 0; }

void Input::InjectPointerDown(const glm::vec2& position, int pointerId) { QueuePointer(PointerInput::Kind::Down, pointerId, position); }
void Input::InjectPointerMove(const glm::vec2& position, int pointerId) { QueuePointer(PointerInput::Kind::Move, pointerId, position); }
void Input::InjectPointerUp(const glm::vec2& position, int pointerId) { QueuePointer(PointerInput::Kind::Up, pointerId, position); }
void Input::InjectScroll(const glm::vec2& delta) { QueuePointer(PointerInput::Kind::Scroll, MOUSE_POINTER, glm::vec2(0.0f), delta); }
void Input::InjectKeyDown(KeyCode key) { QueueKey(Queued::Kind::KeyDown, key); }
void Input::InjectKeyUp(KeyCode key) { QueueKey(Queued::Kind::KeyUp, key); }

} // namespace engine
