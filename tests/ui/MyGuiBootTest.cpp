/*
 * Tests how the GUI starts: when MyGuiBooter shows the default screen in each boot mode, and that
 * a manager placed in scene data outlives its scene. BootHooks sits beside the booter in the scene
 * file and is bound to its events by name, so each event lands in the same journal as the screens'
 * callbacks. The fixture rewrites the main engine scene with such a boot object and loads it, and
 * the tests then count entries frame by frame.
 */
#include "GuiTest.h"

#include "engine/PersistentEvent.h"
#include "engine/SceneManager.h"
#include "framework/ui/MyGuiBooter.h"

#include <fmt/format.h>

using namespace guitest;
using namespace MyClasses::UI;

namespace {
// Start-up code bound to the booter's events in the scene data.
class BootHooks : public engine::Behaviour {
public:
    // Static, so the test can call the action without finding the component.
    static inline std::function<void()> Handed;

    void OnPreLoad() { Journal().push_back("hook:preload"); }
    void OnPostLoad()
    {
        // A late call gets a different text, which the exact match in Count does not include, so
        // the wrong order shows up as a count of 0.
        const bool entered = std::find(Journal().begin(), Journal().end(), "SceneA:Enter") != Journal().end();
        Journal().push_back(entered ? "hook:postload after enter" : "hook:postload");
    }
    void OnPreLoadSync(std::function<void()> show)
    {
        Journal().push_back("hook:sync");
        // Kept and not called, which leaves the test to decide when the boot goes on.
        Handed = std::move(show);
    }
};

// The scene data refers to the component and its methods by string, so each method bound in
// BootRoot is registered here.
ENGINE_REGISTER_COMPONENT(BootHooks, "Tests::BootHooks");
ENGINE_REGISTER_METHOD(BootHooks, "Tests::BootHooks", OnPreLoad);
ENGINE_REGISTER_METHOD(BootHooks, "Tests::BootHooks", OnPostLoad);
ENGINE_REGISTER_METHOD(BootHooks, "Tests::BootHooks", OnPreLoadSync);

std::string BootRoot(MyGuiBooter::EBootMode mode, float delay, bool withSyncHandler)
{
    auto call = [](const char* method) { return fmt::format(R"([ {{ "ref": "", "type": "BootHooks", "method": "{}" }} ])", method); };
    // Without a sync handler the mOnPreLoadSync key is left out altogether; with one, the fragment
    // brings its own leading comma.
    return fmt::format(R"({{ "name": "Boot", "components": [ {{ "type": "MyGuiBooter", "mDefaultEngineSceneID": 0, "mDefaultSceneID": 0,
        "mBootMode": {}, "mDelayTimeOnDevice": {}, "mOnPreLoad": {}, "mOnPostLoad": {}{} }}, {{ "type": "BootHooks" }} ] }})",
        static_cast<int>(mode), delay, call("OnPreLoad"), call("OnPostLoad"),
        withSyncHandler ? ", \"mOnPreLoadSync\": " + call("OnPreLoadSync") : std::string());
}

class MyGuiBootTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // An action left from an earlier case would satisfy the check that one was handed over.
        BootHooks::Handed = nullptr;
    }

    void LoadBootScene(MyGuiBooter::EBootMode mode, float delay = 0.0f, bool withSyncHandler = false)
    {
        // Overwrites the default file written by GuiTest::SetUp, so it must come before the load.
        Files->Write("Scenes/MainEngineScene.json", GuiFiles::EngineScene(BootRoot(mode, delay, withSyncHandler)));
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainEngineScene"));
    }

    int Count(const std::string& entry) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry)); }
};
} // namespace

TEST_F(MyGuiBootTest, EachModeShowsTheDefaultScreenOnceAtItsTime)
{
    using Mode = MyGuiBooter::EBootMode;
    struct Case {
        const char* Name;
        Mode BootMode;
        float Delay;
        bool SyncHandler;
        bool PreLoad;
        // Frames after the start before the boot asks for the screen; -1 waits for the handed action.
        int FramesToShow;
    };
    // Both waiting rows expect no preload event, although BootRoot binds it in every case. With no
    // handler bound, that mode is expected to show the screen at once.
    const Case cases[] = {
        { "instant", Mode::Instant, 0, false, true, 0 },
        { "delay 0", Mode::FixedTimeDelay, 0, false, true, 0 },
        { "delay 0.5 s", Mode::FixedTimeDelay, 0.5f, false, true, 30 },
        { "waits for the handler", Mode::WaitForInitializing, 0, true, false, -1 },
        { "no handler to wait for", Mode::WaitForInitializing, 0, false, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Ends the set-up before it, the framework's own on the first pass, so each case starts
        // fresh. The framework's final TearDown pairs with the last SetUp.
        TearDown();
        SetUp();
        LoadBootScene(c.BootMode, c.Delay, c.SyncHandler);
        Step();
        EXPECT_EQ(Count("hook:preload"), c.PreLoad ? 1 : 0);
        if (c.FramesToShow < 0) {
            EXPECT_EQ(Count("hook:sync"), 1);
            Step(10);
            EXPECT_FALSE(MyGuiBooter::IsBooted()) << "nothing shown until the action is called";
            ASSERT_TRUE(BootHooks::Handed);
            BootHooks::Handed();
            // The second call must change nothing: the checks below still want one postload and
            // one screen.
            BootHooks::Handed();
        } else {
            // Allows three frames either way. 0.5 s is 30 frames at 60 a second: after 27 it must
            // not have booted, after 33 it must. For 0 this steps no frames, so the first one must
            // have booted.
            Step(std::max(0, c.FramesToShow - 3));
            EXPECT_EQ(MyGuiBooter::IsBooted(), c.FramesToShow == 0);
            Step(6);
        }
        EXPECT_TRUE(MyGuiBooter::IsBooted());
        EXPECT_EQ(Count("hook:postload"), 1) << "raised once, before the first screen enters";
        ASSERT_TRUE(StepUntil([&] { return Manager()->CurrentScene() && Manager()->CurrentScene()->State() == EBaseState::Update; }));
        EXPECT_EQ(Manager()->ListScene().size(), 1u);
        EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "MainEngineScene") << "the active scene was used, not loaded again";

        // Loads the same file, boot object included, a second time; with the journal emptied, any
        // hook that runs again is counted.
        Journal().clear();
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainEngineScene"));
        Step(3);
        EXPECT_EQ(Count("hook:preload") + Count("hook:sync") + Count("hook:postload"), 0) << "a run boots once";
    }
}

TEST_F(MyGuiBootTest, ManagerFromSceneDataIsKeptAcrossSceneLoads)
{
    // The holder scene has only the manager, with no canvases or camera.
    Files->Write("Scenes/Holder.json", GuiFiles::EngineScene(R"({ "name": "Gui", "components": [ { "type": "MyGuiManager" } ] })", false));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Holder"));
    // Searched for among the loaded objects, so the later Instance() check compares against the
    // one from the file.
    auto* manager = engine::SceneManager::FindObjectOfType<MyGuiManager>();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
    // Replaces the holder scene; the manager survives because it was moved to the persistent
    // scene.
    ASSERT_TRUE(engine::SceneManager::LoadScene("MainEngineScene"));
    Step();
    EXPECT_TRUE(manager->IsAlive());
    EXPECT_EQ(MyGuiManager::Instance(), manager);
    EXPECT_TRUE(engine::Screen::SleepDisabled());
}
