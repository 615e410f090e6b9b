/*
 * Checks the resource manager's own cache against real files. The fixture points the engine's
 * resource root at a scratch directory, writes two small templates there and leaves a third path
 * missing. Tests load through calls that answer at once and calls that finish over stepped frames,
 * and tell a cached object from a reloaded one by comparing pointers. The manager and the root are
 * reached through static calls, so the fixture empties the manager before and after each test. The
 * atlas test stands outside the fixture, reads shipped pictures and does its own unloading.
 */
#include "support/EngineTest.h"

#include "engine/Resources.h"
#include "engine/Template.h"
#include "framework/MyResourceManager.h"

#include <fstream>

using MyClasses::MyResourceManager;
using TemplatePtr = std::shared_ptr<engine::Template>;

namespace {
class ResourceManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Tests that run later look for shipped files under the old root, so it is kept here and
        // put back in TearDown.
        savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(DataDir / "Resources");
        MyResourceManager::UnloadAll();
        Write("Templates/A", "A");
        Write("Templates/C", "C");
    }

    void TearDown() override
    {
        MyResourceManager::UnloadAll();
        engine::Resources::SetRoot(savedRoot);
        EngineTest::TearDown();
    }

    void Write(const std::string& path, const std::string& name)
    {
        auto file = DataDir / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be loaded straight after.
        std::ofstream(file) << nlohmann::json { { "name", name } }.dump();
    }

    static std::string Name(const TemplatePtr& t) { return t ? t->Root.value("name", "") : "(none)"; }

    std::filesystem::path savedRoot;
};

const std::string MISSING_B = "Could not find file \"Templates/B\".";
// The missing path sits in the middle, which shows both that the load goes on past it and whether
// the gap keeps its place in the result.
const std::vector<std::string> PATHS { "Templates/A", "Templates/B", "Templates/C" };
} // namespace

TEST_F(ResourceManagerTest, CachedPathsAreAnsweredFromTheCache)
{
    TemplatePtr cached = MyResourceManager::LoadTemplate("Templates/A", true);
    ASSERT_NE(cached, nullptr);
    // With the engine's cache emptied, the same pointer can only come from the manager's own
    // cache.
    engine::Resources::ClearCache();
    // Even a load that would not cache finds what an earlier one cached.
    EXPECT_EQ(MyResourceManager::LoadTemplate("Templates/A", false), cached);

    // Holding the first object keeps its address in use, so a reloaded one cannot land there and
    // compare equal by chance.
    TemplatePtr loose = MyResourceManager::LoadTemplate("Templates/C", false);
    engine::Resources::ClearCache();
    EXPECT_NE(MyResourceManager::LoadTemplate("Templates/C", false), loose);

    MyResourceManager::UnloadTemplates();
    EXPECT_NE(MyResourceManager::LoadTemplate("Templates/A", true), cached);
}

TEST_F(ResourceManagerTest, ListLoadsAtOnceKeepOneEntryPerPath)
{
    auto loaded = MyResourceManager::LoadTemplates(PATHS, true);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(Name(loaded[0]), "A");
    // The immediate list load keeps a null in the place of a missing path, so results still line
    // up with PATHS by index.
    EXPECT_EQ(loaded[1], nullptr);
    EXPECT_EQ(Name(loaded[2]), "C");
    EXPECT_EQ(Logs.Count("[MyResourceManager] LoadTemplate(): " + MISSING_B), 1);
}

TEST_F(ResourceManagerTest, ListLoadsOverFramesSkipMissingPaths)
{
    std::optional<std::vector<TemplatePtr>> result;
    MyResourceManager::LoadAsyncTemplates(PATHS, [&](std::vector<TemplatePtr> list) { result = std::move(list); }, true);
    EXPECT_FALSE(result);
    Step(5);
    ASSERT_TRUE(result);
    // Here the missing path takes no place, so index 1 holds C; a caller cannot pair these results
    // with the paths by index.
    ASSERT_EQ(result->size(), 2u);
    EXPECT_EQ(Name((*result)[0]), "A");
    EXPECT_EQ(Name((*result)[1]), "C");
    EXPECT_EQ(Logs.Count("[MyResourceManager] _DoLoadAsyncTemplates(): " + MISSING_B), 1);
    // Cached as they came in.
    engine::Resources::ClearCache();
    EXPECT_EQ(MyResourceManager::LoadTemplate("Templates/C", false), (*result)[1]);
}

TEST_F(ResourceManagerTest, SingleLoadOverFramesReportsProgressThenCompletesOnce)
{
    std::vector<float> progress;
    int completions = 0;
    TemplatePtr loaded;
    MyResourceManager::LoadAsyncTemplate("Templates/A", [&](float p) { progress.push_back(p); }, [&](TemplatePtr t) {
        ++completions;
        loaded = std::move(t);
    }, true);
    // The single progress report comes inside the call, before a frame is stepped, and completion
    // adds no other.
    EXPECT_EQ(progress.size(), 1u);
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Name(loaded), "A");
    EXPECT_EQ(progress.size(), 1u);

    // Now cached: completes inside the call, with no progress.
    int again = 0;
    MyResourceManager::LoadAsyncTemplate("Templates/A", [&](float) { progress.push_back(-1); }, [&](TemplatePtr t) {
        ++again;
        EXPECT_EQ(t, loaded);
    }, false);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(progress.size(), 1u);

    bool failed = false;
    // A null progress callback is accepted. The flag starts false, so it turns true only if
    // completion runs and hands over null.
    MyResourceManager::LoadAsyncTemplate("Templates/B", nullptr, [&](TemplatePtr t) { failed = t == nullptr; }, true);
    Step(3);
    EXPECT_TRUE(failed);
    EXPECT_EQ(Logs.Count("[MyResourceManager] _DoLoadAsyncTemplate(): " + MISSING_B), 1);
}

TEST_F(ResourceManagerTest, MissingMaterialsLogAndGiveNothing)
{
    EXPECT_EQ(MyResourceManager::GetMaterialGrayscale(), nullptr);
    EXPECT_EQ(Logs.Count("[MyResourceManager] LoadMaterial(): Could not find file \"Materials/MyGrayscale\"."), 1);

    // The optional tells a callback that never ran from one that ran with a null sprite.
    std::optional<std::shared_ptr<engine::Sprite>> sprite;
    MyResourceManager::LoadAsyncSprite("Sprites/None", [&](std::shared_ptr<engine::Sprite> s) { sprite = s; }, true);
    Step(3);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(*sprite, nullptr);
    EXPECT_EQ(Logs.Count("[MyResourceManager] _DoLoadAsyncSprite(): Could not find file \"Sprites/None\"."), 1);
}

// Uses the shipped atlas fixture of the render tests (sprites "red", "yellow", "frame").
TEST(ResourceManagerAtlasTest, SpritesOfAnAtlasByNameCachedOrNot)
{
    engine::LogCapture logs;
    MyResourceManager::UnloadAll();
    EXPECT_EQ(MyResourceManager::LoadSpriteFromAtlas("Tests/Render/Pieces", "yellow", false)->Name, "yellow");
    EXPECT_EQ(MyResourceManager::LoadSpriteFromAtlas("Tests/Render/Pieces", "blue", false), nullptr);
    EXPECT_TRUE(logs.Contains("[MyResourceManager] LoadSpriteFromAtlas(): Could not find sprite \"blue\"."));
    EXPECT_EQ(MyResourceManager::LoadSpriteFromAtlas("Tests/Render/Nothing", "red", false), nullptr);
    EXPECT_TRUE(logs.Contains("Could not find atlas \"Tests/Render/Nothing\"."));

    auto cached = MyResourceManager::LoadSpriteFromAtlas("Tests/Render/Pieces", "frame", true);
    ASSERT_NE(cached, nullptr);
    // The flag decides only whether a load is stored; a sprite already stored is returned with
    // false too.
    EXPECT_EQ(cached, MyResourceManager::LoadSpriteFromAtlas("Tests/Render/Pieces", "frame", false));
    // A plain picture counts as an atlas of one sprite named after its file.
    EXPECT_NE(MyResourceManager::LoadSpriteFromAtlas("Tests/Render/Slice9", "Slice9", true), nullptr);
    MyResourceManager::LoadAtlas("Tests/Render/Missing");
    EXPECT_TRUE(logs.Contains("[MyResourceManager] LoadAtlas(): Could not find file \"Tests/Render/Missing\"."));
    MyResourceManager::UnloadAll();
}
