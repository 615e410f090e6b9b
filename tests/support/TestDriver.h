#pragma once
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"

#include <functional>
#include <glm/glm.hpp>

// Drives the real frame loop the way a player would: every injected press, release, move or key is
// followed by the frame that handles it. Positions are screen pixels, origin at the bottom left.
class TestDriver {
public:
    static constexpr double DEFAULT_FRAME_SECONDS = 1.0 / 60.0;

    static void Step(int frames = 1, double dt = DEFAULT_FRAME_SECONDS)
    {
        for (int i = 0; i < frames; ++i)
            engine::App::Step(dt);
    }

    // Runs frames until `done` holds, at most `limit`; false when it never did.
    static bool StepUntil(const std::function<bool()>& done, int limit = 600)
    {
        for (int i = 0; i < limit && !done(); ++i)
            Step();
        return done();
    }

    static void Press(glm::vec2 at, int pointer = 0)
    {
        engine::Input::InjectPointerDown(at, pointer);
        Step();
    }

    static void MoveTo(glm::vec2 at, int pointer = 0)
    {
        engine::Input::InjectPointerMove(at, pointer);
        Step();
    }

    static void Release(glm::vec2 at, int pointer = 0)
    {
        engine::Input::InjectPointerUp(at, pointer);
        Step();
    }

    // A press and a release at one place, one frame each.
    static void Tap(glm::vec2 at, int pointer = 0)
    {
        Press(at, pointer);
        Release(at, pointer);
    }

    // Over the middle of the object's rect.
    static void Tap(const engine::GameObject* go) { Tap(ScreenCentre(go)); }

    // Presses at `from`, moves to `to` in `moves` equal steps of one frame each, releases there.
    static void Drag(glm::vec2 from, glm::vec2 to, int moves = 4, int pointer = 0)
    {
        Press(from, pointer);
        for (int i = 1; i <= moves; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / moves), pointer);
        Release(to, pointer);
    }

    // Down for one frame, up for the next.
    static void PressKey(engine::KeyCode key)
    {
        engine::Input::InjectKeyDown(key);
        Step();
        engine::Input::InjectKeyUp(key);
        Step();
    }

    static void PressBack() { PressKey(engine::KeyCode::Escape); }

    static glm::vec2 ScreenCentre(const engine::GameObject* go)
    {
        glm::vec3 corners[4];
        go->GetRectTransform()->GetWorldCorners(corners);
        const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
        const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>()->RootCanvas();
        return glm::vec2(canvas->WorldToScreenMatrix() * glm::vec4(middle, 1.0f));
    }
};
