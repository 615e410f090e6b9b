/*
 * Turns queued pointer input into handler calls on UI objects. Process first fits the canvases,
 * then runs each input through HandleInput, and finally hit-tests again under pointers that had no
 * input. Each pointer id has one record that lives across frames, carrying its hover chain, press
 * and drag from one step to the next. Moving comes before pressing, dragging or releasing, because
 * those steps read the position and hovered object that MoveTo leaves behind. Handlers may destroy
 * objects at any step, so objects are kept as handles between calls.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/Raycaster.h"

#include <algorithm>

namespace engine {

namespace {
// The pointer with this id keeps its hover after a release; EndPress treats every other id as a
// finger.
constexpr int MOUSE_POINTER = 0;

// Exists for its initializer, which hooks Process and Reset into the app during static
// initialization.
[[maybe_unused]] const bool sHooked = [] {
    App::AddSystemHook(EngineSystem::EventSystem, [] { EventSystem::Current().Process(); });
    App::AddShutdownHook([] { EventSystem::Current().Reset(); });
    return true;
}();

GameObject* HitObject(const glm::vec2& screenPoint)
{
    Graphic* g = Raycaster::Raycast(screenPoint);
    return g ? g->GetGameObject() : nullptr;
}

// A handle whose object is gone yields null and so never matches a live object.
bool Contains(const std::vector<Handle<GameObject>>& list, const GameObject* go)
{
    for (auto& h : list)
        if (h.Get() == go)
            return true;
    return false;
}
} // namespace

EventSystem& EventSystem::Current()
{
    static EventSystem system;
    return system;
}

bool EventSystem::IsPointerOverGameObject() const
{
    for (auto& [id, p] : _pointers)
        if (p.Present && p.Data.PointerEnter)
            return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.Present && it->second.Data.PointerEnter;
}

void EventSystem::SetSelectedGameObject(GameObject* go)
{
    // A select or deselect handler that changes the selection would nest inside this change, so
    // its request is dropped with a warning.
    if (_selecting) {
        Log::Warning("[EventSystem] SetSelectedGameObject(): ignored while the selection is already changing");
        return;
    }
    if (_selected.Get() == go)
        return;
    _selecting = true;
    Handle<GameObject> old = _selected;
    // Set before the calls, so OnDeselect handlers already see the new selection. It is read again
    // for OnSelect, in case one of them destroyed the new object.
    _selected = go;
    ExecuteEvents::Execute<IDeselectHandler>(old.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(_selected.Get(), [](ISelectHandler& h) { h.OnSelect(); });
    _selecting = false;
}

// Sends no events: presses, drags and hovers are forgotten without an up, end or exit.
void EventSystem::Reset()
{
    _pointers.clear();
    _selected.Reset();
    _selecting = false;
    _dragThreshold = 10;
}

void EventSystem::Process()
{
    // Hit tests depend on the canvas rects, so a changed screen size has to be applied before any
    // input is handled.
    Raycaster::FitRootCanvases();
    std::vector<int> heard;
    // A copy: handlers may inject input, which only queues it for the next frame anyway.
    auto events = Input::PointerEvents();
    for (auto& e : events) {
        HandleInput(e);
        heard.push_back(e.PointerId);
    }
    // What lies under a pointer that stood still may have moved, appeared or gone.
    std::vector<int> still;
    // Ids are collected first, so that no handler runs while the map is being iterated.
    for (auto& [id, p] : _pointers)
        if (p.Present && std::find(heard.begin(), heard.end(), id) == heard.end())
            still.push_back(id);
    for (int id : still) {
        Pointer& p = PointerFor(id);
        UpdateHover(p, HitObject(p.Data.Position));
    }
}

// Creates the record on first sight of an id. References into a std::map survive later insertions,
// so callers can hold the result while handlers run.
EventSystem::Pointer& EventSystem::PointerFor(int pointerId)
{
    auto [it, added] = _pointers.try_emplace(pointerId);
    if (added)
        it->second.Data.PointerId = pointerId;
    return it->second;
}

void EventSystem::HandleInput(const PointerInput& input)
{
    Pointer& p = PointerFor(input.PointerId);
    p.Data.Used = false;
    switch (input.Type) {
    case PointerInput::Kind::Move:
        MoveTo(p, input.Position);
        if (p.Pressed)
            Drag(p);
        break;
    case PointerInput::Kind::Down:
        MoveTo(p, input.Position);
        Press(p);
        break;
    case PointerInput::Kind::Up:
        MoveTo(p, input.Position);
        // After CancelPress the press has already had its pointer-up, so a late release does not
        // send another.
        if (!p.Pressed)
            break;
        // The release may carry movement of its own. Pressed at (0, 0) and released at (0, 20)
        // with no move between, a draggable object still gets begin, drag and end, and no click.
        Drag(p);
        EndPress(p, true);
        break;
    case PointerInput::Kind::Scroll:
        if (p.Present)
            Scroll(p, input.ScrollDelta);
        break;
    }
}

void EventSystem::MoveTo(Pointer& p, const glm::vec2& position)
{
    // A pointer that was not present has no previous position: a finger lifted at (500, 500) and
    // put down at (20, 20) starts with no movement instead of (-480, -480).
    p.Data.Delta = p.Present ? position - p.Data.Position : glm::vec2(0.0f);
    p.Data.Position = position;
    p.Present = true;
    UpdateHover(p, HitObject(position));
}

// Exit goes to every object the pointer has left, enter to every one it has come onto; moving from a
// child onto its parent leaves the parent entered all along.
void EventSystem::UpdateHover(Pointer& p, GameObject* entered)
{
    auto& d = p.Data;
    // A destroyed object reads as null here, so the hover is worked out again and its surviving
    // parents can still get their exit.
    if (entered && d.PointerEnter.Get() == entered)
        return;
    if (!entered && p.Hovered.empty())
        return;
    std::vector<Handle<GameObject>> chain;
    for (GameObject* go = entered; go; go = go->Parent())
        chain.emplace_back(go);
    // Going from child B to its parent A, the old chain is B, A and the new one A: B gets an exit
    // and A hears nothing. Exit handlers still see the old PointerEnter, enter handlers the new
    // one.
    auto left = std::move(p.Hovered);
    for (auto& h : left)
        if (h && !Contains(chain, h.Get()))
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    d.PointerEnter = entered;
    p.Hovered = chain;
    for (auto& h : chain)
        if (h && !Contains(left, h.Get()))
            ExecuteEvents::Execute<IPointerEnterHandler>(h.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
}

// Compares with the nearest select handler above the press, so pressing a child of the selected
// object keeps the selection.
void EventSystem::DeselectIfLeft(GameObject* pressed)
{
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != _selected.Get())
        SetSelectedGameObject(nullptr);
}

void EventSystem::Press(Pointer& p)
{
    auto& d = p.Data;
    Handle<GameObject> hit = d.PointerEnter;
    p.Pressed = true;
    d.EligibleForClick = true;
    d.Delta = glm::vec2(0.0f);
    d.Dragging = false;
    d.UseDragThreshold = true;
    d.PressPosition = d.Position;
    // Runs before the down handlers, so a selection made by one of them is not cleared again.
    DeselectIfLeft(hit.Get());

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler the click handler takes the press. Release compares this object with
    // the click handler under the pointer, so a down handler on a child keeps its parent from
    // being clicked.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get());
    double now = Time::UnscaledSeconds();
    // Measured from press to press: on one object, presses at 1.0, 1.2 and 1.6 seconds count 1, 2,
    // 1. ClickTime must still hold the previous press here.
    if (pressed && pressed == p.LastPress.Get() && now - d.ClickTime < CLICK_INTERVAL)
        ++d.ClickCount;
    else
        d.ClickCount = 1;
    d.ClickTime = now;
    d.PointerPress = pressed;
    d.RawPointerPress = hit;

    // Looked up apart from the press, so a button can take the press while the scroll view around
    // it takes the drag.
    d.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.Get());
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(d.PointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(Pointer& p)
{
    auto& d = p.Data;
    if (!d.PointerDrag || d.Delta == glm::vec2(0.0f))
        return;
    if (!d.Dragging) {
        // Distance is taken from the press position, not summed along the way: at a threshold of
        // 10, 9 pixels away waits and 10 starts the drag.
        if (d.UseDragThreshold && glm::length(d.Position - d.PressPosition) < static_cast<float>(_dragThreshold))
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(d.PointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.Dragging = true;
        // From here the release is no click, even if it ends over the pressed object.
        d.EligibleForClick = false;
        // The press was taken by something other than what is dragged (a button on a scroll view): it lets go.
        if (d.PointerPress && d.PointerPress != d.PointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.PointerPress.Reset();
            d.RawPointerPress.Reset();
        }
    }
    ExecuteEvents::Execute<IDragHandler>(d.PointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// Looks the id up without creating a record; an unknown or unpressed pointer is ignored.
void EventSystem::CancelPress(int pointerId)
{
    auto it = _pointers.find(pointerId);
    if (it != _pointers.end() && it->second.Pressed)
        EndPress(it->second, false);
}

void EventSystem::EndPress(Pointer& p, bool heard)
{
    // Comes before the hover is cleared, since Release finds its click and drop targets from
    // PointerEnter.
    Release(p, heard);
    if (p.Data.PointerId != MOUSE_POINTER) { // a lifted finger is over nothing
        UpdateHover(p, nullptr);
        p.Present = false;
    }
}

void EventSystem::Release(Pointer& p, bool heard)
{
    auto& d = p.Data;
    Handle<GameObject> hit = d.PointerEnter;
    p.Pressed = false;
    ExecuteEvents::Execute<IPointerUpHandler>(d.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get());
    // A release the game never heard was over nothing of it.
    if (heard && d.PointerPress && d.PointerPress.Get() == clickHandler && d.EligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    else if (heard && d.PointerDrag && d.Dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit.Get(), [&](IDropHandler& h) { h.OnDrop(d); });

    d.EligibleForClick = false;
    // Saved before the handle is reset, for the click count of the next press. A press given up to
    // a drag leaves it empty, so counting starts again at 1.
    p.LastPress = d.PointerPress;
    d.PointerPress.Reset();
    d.RawPointerPress.Reset();
    if (d.PointerDrag && d.Dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.Dragging = false;
    d.PointerDrag.Reset();
}

void EventSystem::Scroll(Pointer& p, const glm::vec2& delta)
{
    auto& d = p.Data;
    d.ScrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(HitObject(d.Position), [&](IScrollHandler& h) { h.OnScroll(d); });
    // Cleared after delivery, so later events of this pointer do not carry an old scroll.
    d.ScrollDelta = glm::vec2(0.0f);
}

} // namespace engine
