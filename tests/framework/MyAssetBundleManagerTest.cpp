#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Template.h"
#include "framework/MyAssetBundleManager.h"

#include <fstream>
#include <optional>

using MyClasses::MyAssetBundleManager;
using Bundle = MyAssetBundleManager::AssetBundle;
using Mode = MyAssetBundleManager::ECacheMode;

namespace {
class AssetBundleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The manager is used through static calls and its entries outlive a test. Passing true
        // drops the unremovable ones too, so each test starts with nothing in memory.
        MyAssetBundleManager::UnloadAll(true);
    }

    void TearDown() override
    {
        MyAssetBundleManager::UnloadAll(true);
        EngineTest::TearDown();
    }

    // A bundle file whose one asset "SceneFading" is named `label`; its file:// address.
    std::string WriteBundle(const std::string& fileName, const std::string& label)
    {
        auto file = DataDir / "server" / fileName;
        std::filesystem::create_directories(file.parent_path());
        // The label goes into the JSON unescaped, so it must not contain quotes or backslashes.
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a load reads it. Writing the same name again replaces the content behind an unchanged
        // address.
        std::ofstream(file) << R"({"assets": {"SceneFading": {"name": ")" + label + R"("}, "PopupOverlay": {"name": "PopupOverlay"}}})";
        return "file://" + file.string();
    }

    // Loads and runs frames until the answer arrives; nullopt when it never does.
    std::optional<std::shared_ptr<Bundle>> LoadAndWait(const std::string& url, int version, Mode mode)
    {
        // There are two levels of "nothing": an empty optional means the callback never ran, while
        // an optional holding a null pointer means the load failed and said so.
        std::optional<std::shared_ptr<Bundle>> answer;
        MyAssetBundleManager::Load(url, version, [&answer](std::shared_ptr<Bundle> bundle) { answer = std::move(bundle); }, mode);
        // An answer given inside Load itself skips the loop. Otherwise each round finishes the
        // background jobs and then runs a frame, and the limit of 10 turns a lost answer into a
        // failed test instead of a hang.
        for (int frame = 0; frame < 10 && !answer; ++frame) {
            engine::BackgroundJobs::WaitAll();
            Step();
        }
        return answer;
    }

    static std::string AssetName(const std::shared_ptr<Bundle>& bundle)
    {
        // A null bundle or a missing asset gives an empty string, so a failed load shows up as a
        // wrong name and not as a crash.
        auto asset = bundle ? bundle->LoadAsset("SceneFading") : nullptr;
        return asset ? asset->Root.value("name", "") : "";
    }
};
} // namespace

TEST_F(AssetBundleTest, LoadsAFileBundleAndKeepsItByAddressAndVersion)
{
    std::string url = WriteBundle("core.json", "Fading");
    auto answer = LoadAndWait(url, 3, Mode::Cache);
    ASSERT_TRUE(answer);
    ASSERT_NE(*answer, nullptr);
    EXPECT_EQ(AssetName(*answer), "Fading");
    // The names come back sorted, although the file lists SceneFading first.
    EXPECT_EQ((*answer)->GetAllAssetNames(), (std::vector<std::string> { "PopupOverlay", "SceneFading" }));
    EXPECT_EQ((*answer)->LoadAsset("Missing"), nullptr);

    EXPECT_EQ(MyAssetBundleManager::Get(url, 3), *answer);
    // An entry serves its own version and older ones: version 3 answers for 3 and 2 but not for 4.
    EXPECT_EQ(MyAssetBundleManager::Get(url, 2), *answer);
    EXPECT_EQ(MyAssetBundleManager::Get(url, 4), nullptr);
    EXPECT_EQ(MyAssetBundleManager::Get(url + "x", 0), nullptr);

    // An older version asked answers at once, inside the call.
    bool called = false;
    // No frame runs between this call and the check, so the answer must come from memory. The call
    // also raises the entry's mode from Cache to UnremovableCache, which is why it survives
    // UnloadAll(false) below.
    MyAssetBundleManager::Load(url, 2, [&](std::shared_ptr<Bundle> bundle) { called = bundle == *answer; }, Mode::UnremovableCache);
    EXPECT_TRUE(called);
    MyAssetBundleManager::UnloadAll(false);
    EXPECT_EQ(MyAssetBundleManager::Get(url, 3), *answer) << "the later load made the entry unremovable";

    // Instances made from the bundle's templates are ordinary objects.
    engine::GameObject* fading = engine::Instantiate((*answer)->LoadAsset("SceneFading"));
    ASSERT_NE(fading, nullptr);
    EXPECT_EQ(fading->Name(), "Fading");
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(AssetBundleTest, TheDeviceCacheAnswersForTheVersionItHoldsAndANewVersionDownloadsAgain)
{
    std::string url = WriteBundle("core.json", "First");
    ASSERT_EQ(AssetName(*LoadAndWait(url, 1, Mode::Cache)), "First");
    // One loaded bundle leaves one entry in the cache directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir / MyAssetBundleManager::DEVICE_CACHE_DIRECTORY),
                  std::filesystem::directory_iterator()),
        1);

    // The address stays the same while the content changes, so "First" now means the device cache
    // and "Second" a fresh read of the file.
    WriteBundle("core.json", "Second");
    MyAssetBundleManager::UnloadAll(true);
    EXPECT_EQ(AssetName(*LoadAndWait(url, 1, Mode::Cache)), "First");

    // The device cache holds version 1 only, so asking for 2 has to go back to the source.
    auto newer = LoadAndWait(url, 2, Mode::Cache);
    EXPECT_EQ(AssetName(*newer), "Second");
    EXPECT_EQ(MyAssetBundleManager::Get(url, 2), *newer);

    // Even without the source, the device cache still has version 2.
    std::filesystem::remove(DataDir / "server" / "core.json");
    MyAssetBundleManager::UnloadAll(true);
    EXPECT_EQ(AssetName(*LoadAndWait(url, 2, Mode::Cache)), "Second");
}

TEST_F(AssetBundleTest, AFailedLoadLogsTheAddressAndVersionAnswersNullAndKeepsTheCache)
{
    std::string kept = WriteBundle("core.json", "Kept");
    auto cached = *LoadAndWait(kept, 1, Mode::Cache);

    auto notABundle = DataDir / "server" / "broken.json";
    // This is valid JSON, but the asset is a number and not an object.
    std::ofstream(notABundle) << R"({"assets": {"SceneFading": 4}})";
    // A missing file, JSON of the wrong shape, another scheme and no scheme at all must end in the
    // same null answer and the same log line.
    const std::string failing[] = {
        "file://" + (DataDir / "server" / "missing.json").string(),
        "file://" + notABundle.string(),
        "ftp://example.invalid/core.json",
        "../../etc/passwd",
    };
    for (const auto& url : failing) {
        // Cleared for each address, so that the count of 1 belongs to this load alone.
        Logs.Clear();
        auto answer = LoadAndWait(url, 7, Mode::Cache);
        ASSERT_TRUE(answer) << url;
        EXPECT_EQ(*answer, nullptr) << url;
        EXPECT_EQ(Logs.Count("[MyAssetBundleManager] _DoLoadAssetBundle(): Could not load asset bundle url=\"" + url + "\" - version=\"7\""), 1)
            << url;
        // Version 0 accepts any version held for the address, so null here means that no entry was
        // stored.
        EXPECT_EQ(MyAssetBundleManager::Get(url, 0), nullptr);
    }
    EXPECT_EQ(MyAssetBundleManager::Get(kept, 1), cached);
}

TEST_F(AssetBundleTest, ALoadWithoutCacheModeOrCallbackLeavesNothingLoaded)
{
    std::string url = WriteBundle("core.json", "Fading");
    auto handedOut = *LoadAndWait(url, 1, Mode::None);
    ASSERT_NE(handedOut, nullptr);
    EXPECT_TRUE(handedOut->IsLoaded());
    // With Mode::None the caller gets a loaded bundle, but the manager keeps no entry for it.
    EXPECT_EQ(MyAssetBundleManager::Get(url, 1), nullptr);

    MyAssetBundleManager::Load(url, 1, nullptr, Mode::None);
    // With no callback there is no answer to wait for, so a fixed number of frames is run.
    for (int frame = 0; frame < 5; ++frame) {
        engine::BackgroundJobs::WaitAll();
        Step();
    }
    EXPECT_EQ(MyAssetBundleManager::Get(url, 1), nullptr);
}

TEST_F(AssetBundleTest, UnloadingForgetsEntriesByModeAndUnloadKeepsTakenTemplates)
{
    std::string a = WriteBundle("a.json", "A"), b = WriteBundle("b.json", "B"), core = WriteBundle("core.json", "Core");
    auto bundleA = *LoadAndWait(a, 1, Mode::Cache);
    LoadAndWait(b, 1, Mode::Cache);
    auto bundleCore = *LoadAndWait(core, 1, Mode::UnremovableCache);

    // With false, entries in Cache mode are dropped and the one in UnremovableCache mode stays.
    MyAssetBundleManager::UnloadAll(false);
    EXPECT_EQ(MyAssetBundleManager::Get(a, 1), nullptr);
    EXPECT_EQ(MyAssetBundleManager::Get(b, 1), nullptr);
    EXPECT_EQ(MyAssetBundleManager::Get(core, 1), bundleCore);
    EXPECT_TRUE(bundleA->IsLoaded()) << "forgotten, not unloaded";
    MyAssetBundleManager::UnloadAll(true);
    EXPECT_EQ(MyAssetBundleManager::Get(core, 1), nullptr);

    auto again = *LoadAndWait(core, 1, Mode::Cache);
    auto taken = again->LoadAsset("SceneFading");
    // Unlike UnloadAll(false) above, Unload ends the bundle itself: the test's own pointer stays
    // valid, but the bundle no longer hands out assets. A template taken earlier keeps its data.
    MyAssetBundleManager::Unload(core);
    EXPECT_FALSE(again->IsLoaded());
    EXPECT_EQ(again->LoadAsset("SceneFading"), nullptr);
    EXPECT_EQ(taken->Root.value("name", ""), "Core");
    EXPECT_EQ(MyAssetBundleManager::Get(core, 1), nullptr);
}

TEST_F(AssetBundleTest, AnEntryUnloadedElsewhereCountsAsAbsentAndLoadsAgain)
{
    std::string url = WriteBundle("core.json", "Fading");
    auto first = *LoadAndWait(url, 1, Mode::Cache);
    // The bundle is unloaded directly, without telling the manager, so Get has to look at the
    // bundle's state and not just at whether an entry exists.
    first->Unload();
    EXPECT_EQ(MyAssetBundleManager::Get(url, 1), nullptr);
    auto second = *LoadAndWait(url, 1, Mode::Cache);
    // The first pointer is still held, so the new bundle cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(second, first);
    EXPECT_EQ(MyAssetBundleManager::Get(url, 1), second);
}

TEST_F(AssetBundleTest, ADeeplyNestedReplyIsRefusedAndADeepButAllowedOneIsKeptInTheDeviceCache)
{
    // Wraps the innermost object in the given number of {"children": [...]} layers. Each layer
    // nests two deep, an object and an array.
    auto write = [&](const std::string& name, int levels) {
        std::string text = R"({"assets": {"SceneFading": )";
        for (int i = 0; i < levels; ++i)
            text += R"({"children": [)";
        text += R"({"name": "Deepest"})";
        for (int i = 0; i < levels; ++i)
            text += "]}";
        std::ofstream(DataDir / "server" / name) << text << "}}";
        return "file://" + (DataDir / "server" / name).string();
    };
    std::filesystem::create_directories(DataDir / "server");
    // About 1.4 MB, nested 100000 objects deep.
    std::string deep = write("deep.json", 100000);
    auto answer = LoadAndWait(deep, 1, Mode::Cache);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, nullptr);
    EXPECT_TRUE(Logs.Contains("the bundle is not JSON: nested deeper than 256 levels"));

    // Within the limit the tree is taken over as it is, and the device cache serves it next time.
    std::string allowed = write("allowed.json", 120);
    // 120 layers make 240 levels; the root, the asset map and the innermost object bring that to
    // 243, just under the limit of 256.
    auto loaded = LoadAndWait(allowed, 1, Mode::None);
    ASSERT_TRUE(loaded && *loaded);
    const nlohmann::json* node = &(*loaded)->LoadAsset("SceneFading")->Root;
    // Takes one child per layer, so a tree cut short or flattened would not end at "Deepest".
    for (int i = 0; i < 120; ++i)
        node = &(*node)["children"][0];
    EXPECT_EQ((*node)["name"], "Deepest");
    std::filesystem::remove(DataDir / "server" / "allowed.json");
    // The source is gone and Mode::None left nothing in memory, so only the device cache can
    // answer. The differing pointer below confirms that a new bundle was built.
    auto again = LoadAndWait(allowed, 1, Mode::None);
    ASSERT_TRUE(again && *again);
    EXPECT_NE(*again, *loaded);
}
