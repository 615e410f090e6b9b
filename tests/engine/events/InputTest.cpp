/*
 * Feeds keys, mouse buttons and fingers to the input layer and checks what one frame later
 * reports. Events arrive either as SDL events or as injected calls, wait in a queue, and take
 * effect at the next Step, so each test queues, steps, then asks. Pressed and released states last
 * one frame, while held state lasts until the release.
 */
#include "UiTest.h"

#include "engine/Input.h"

#include <SDL.h>

using engine::Input;
using engine::KeyCode;
using engine::PointerInput;

namespace {

// Reads the back key in its Update, as screens and popups do.
class BackKeyReader : public engine::Behaviour {
public:
    // One entry per Update, so the index is the frame number since the component was added.
    std::vector<bool> Seen;

protected:
    void Update() override { Seen.push_back(Input::GetKeyDown(KeyCode::Escape)); }
};

// Positions are in SDL's window pixels, counted from the top. The default for which stands for a
// real mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e {};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e {};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0)
{
    SDL_Event e {};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

using InputTest = uitest::UiTest;

TEST_F(InputTest, BackKeyIsSeenByEveryReaderInItsFrameOnly)
{
    auto* first = engine::GameObject::Create("Screen")->AddComponent<BackKeyReader>();
    auto* second = engine::GameObject::Create("Popup")->AddComponent<BackKeyReader>();
    Step();
    Input::InjectKeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "injected keys wait for the next frame";
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    Input::InjectKeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // The four steps in order: nothing yet, pressed, still held, released. Reading the key does
    // not use it up, so both readers see the same.
    std::vector<bool> expected { false, true, false, false };
    EXPECT_EQ(first->Seen, expected);
    EXPECT_EQ(second->Seen, expected);
}

TEST_F(InputTest, KeyPressedAndReleasedWithinOneFrameCountsAsBoth)
{
    // Both events fall in one frame, so a quick tap must not be lost: both edges show, though the
    // key ends up not held.
    Input::InjectKeyDown(KeyCode::Space);
    Input::InjectKeyUp(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, SdlKeysMapToKeyCodesWithoutRepeats)
{
    Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_a));
    Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_LEFT));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "a phone's back button is the back key";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));

    // The same key with the repeat flag set; A was never released, so it stays held.
    Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_a, 1));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "auto-repeat is not a new press";
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, MouseAndFingersBecomePointersInScreenUnitsFromTheBottom)
{
    // The screen is 800 by 600 with y counted upwards: mouse y 50 becomes 600 - 50 = 550, and
    // finger 77 at (0.25, 0.75) becomes (200, 150).
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 88, 0.5f, 0.5f));
    // SDL's copy of a touch as a mouse event must not press the mouse as well.
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 450, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Step();

    // Taken once as a reference and read again after the next Step, where it shows the new frame's
    // events.
    const auto& events = Input::PointerEvents();
    ASSERT_EQ(events.size(), 3u);
    // The mouse is pointer 0; fingers take the lowest ids from 1 up, whatever SDL calls them.
    EXPECT_EQ(events[0].PointerId, 0);
    EXPECT_EQ(events[0].Position, glm::vec2(100, 550));
    EXPECT_EQ(events[1].PointerId, 1);
    EXPECT_EQ(events[1].Position, glm::vec2(200, 150));
    EXPECT_EQ(events[2].PointerId, 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // The first finger lifts; the next one to touch takes its id again.
    Input::HandleEvent(Finger(SDL_FINGERUP, 77, 0.25f, 0.75f));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f));
    Step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Type, PointerInput::Kind::Up);
    EXPECT_EQ(events[0].PointerId, 1);
    EXPECT_EQ(events[1].Type, PointerInput::Kind::Down);
    EXPECT_EQ(events[1].PointerId, 1);
    // Finger 88 is still down and keeps id 2 while id 1 changes hands.
    EXPECT_TRUE(Input::IsPointerDown(2));
}

TEST_F(InputTest, MovesOfAPointerWithinAFrameCollapseIntoTheLast)
{
    // Moves merge only with their neighbours: 10 and 20 become one, the press keeps its place,
    // then 30 and 40 become one. Merging across the press would lose where it happened.
    Input::InjectPointerMove({ 10, 10 });
    Input::InjectPointerMove({ 20, 20 });
    Input::InjectPointerDown({ 20, 20 });
    Input::InjectPointerMove({ 30, 30 });
    Input::InjectPointerMove({ 40, 40 });
    Step();
    const auto& events = Input::PointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Position, glm::vec2(20, 20));
    EXPECT_EQ(events[1].Type, PointerInput::Kind::Down);
    EXPECT_EQ(events[2].Position, glm::vec2(40, 40));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(40, 40));
    Step();
    EXPECT_TRUE(Input::PointerEvents().empty());
}

TEST_F(InputTest, StateDoesNotOutliveTheSession)
{
    // Leaves three kinds of state behind: a held key, a held pointer and an event still in the
    // queue. None may show up after the restart.
    Input::InjectKeyDown(KeyCode::Return);
    Input::InjectPointerDown({ 5, 5 }, 3);
    Step();
    Input::InjectKeyDown(KeyCode::Space); // queued but never stepped
    engine::App::Shutdown();
    engine::AppOptions options;
    options.DataDir = DataDir;
    engine::App::Init(options);
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::IsPointerDown(3));
}

} // namespace
