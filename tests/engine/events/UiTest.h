/*
 * Gives the pointer tests a fixed 800 x 600 screen, builders for canvases and boxes at pixel
 * positions, and a component that logs events. MakeBox positions its rect through Place and adds a
 * Box so that pointers can hit it. Record attaches a Recorder and points it at the fixture's
 * Events, where notes from different objects line up in the order they were heard.
 */
#pragma once
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventHandlers.h"

#include <string>
#include <vector>

namespace uitest {

// A quad without a texture: enough to be hit.
class Box : public engine::Graphic { };

// Notes "<object>:<event>" in a shared list for every pointer event it hears.
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler,
                 public engine::IScrollHandler {
public:
    // Must be set before the first event, since Note writes through it; Record does so right after
    // adding the component. The list is not owned.
    std::vector<std::string>* Log { nullptr };
    // A copy of the latest event's data, so a test can look at it after the dispatch is over. The
    // next event overwrites it.
    engine::PointerEventData Last;

    void OnPointerDown(engine::PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(engine::PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(engine::PointerEventData& d) override { Note("click", d); }
    void OnPointerEnter(engine::PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(engine::PointerEventData& d) override { Note("exit", d); }
    void OnInitializePotentialDrag(engine::PointerEventData& d) override { Note("init", d); }
    void OnBeginDrag(engine::PointerEventData& d) override { Note("begin", d); }
    void OnDrag(engine::PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { Note("end", d); }
    void OnDrop(engine::PointerEventData& d) override { Note("drop", d); }
    void OnScroll(engine::PointerEventData& d) override { Note("scroll", d); }

private:
    // The handlers above all end here. Pressing an object named "A" adds "A:down"; the event
    // itself is left unchanged.
    void Note(const char* what, engine::PointerEventData& d)
    {
        Last = d;
        Log->push_back(GetGameObject()->Name() + ":" + what);
    }
};

// An 800 x 600 screen with helpers to build canvases and boxes.
class UiTest : public EngineTest {
protected:
    // Derived fixtures call this before they build canvases, so those start out with the 800 x 600
    // screen.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetSize(800, 600);
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay)
    {
        auto* canvas = engine::GameObject::CreateUI(name)->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        canvas->SetRenderMode(mode);
        return canvas;
    }

    // A box over [min, min + size] of its parent's rect; under a root canvas that is screen pixels.
    engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, glm::vec2 min, glm::vec2 size)
    {
        auto* go = engine::GameObject::CreateUI(name, parent->GetTransform());
        Place(go, min, size);
        go->AddComponent<Box>();
        return go;
    }

    // Anchors and pivot sit on lower-left corners, so the anchored position is the rect's own
    // lower-left corner and the size delta its full size, whatever the parent's size. {100, 100}
    // with {200, 200} covers 100..300 on both axes.
    static void Place(engine::GameObject* go, glm::vec2 min, glm::vec2 size)
    {
        auto* rt = go->GetRectTransform();
        rt->SetAnchorMin(glm::vec2(0.0f));
        rt->SetAnchorMax(glm::vec2(0.0f));
        rt->SetPivot(glm::vec2(0.0f));
        rt->SetAnchoredPosition(min);
        rt->SetSizeDelta(size);
    }

    Recorder* Record(engine::GameObject* go)
    {
        auto* r = go->AddComponent<Recorder>();
        // The recorder writes into this fixture, so it must not hear events after the fixture is
        // gone.
        r->Log = &Events;
        return r;
    }

    // Derived fixtures may add notes of their own. Clearing it between phases leaves just the
    // later ones to compare.
    std::vector<std::string> Events;
};

} // namespace uitest
