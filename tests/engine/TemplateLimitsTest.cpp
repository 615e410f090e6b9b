/*
 * Writes small JSON templates into a resource folder made for each test, loads and instantiates
 * them, and checks the limits on nesting, cycles, object count and number range. A test judges the
 * outcome by the shape of the tree that was built and by the captured log lines. A file that is
 * invalid in itself loads as null, while a bad include or number costs only that part of the tree.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"

#include <functional>

using engine::GameObject;
using engine::Resources;
using engine::Template;

namespace {

// Counts go itself and everything below it, so a childless object gives 1. It must not be null.
int CountObjects(GameObject* go)
{
    int count = 1;
    for (int i = 0; i < go->ChildCount(); ++i)
        count += CountObjects(go->Child(i));
    return count;
}

// Wraps an empty object in the given number of levels: Nested(1) gives
// {"name":"L","children":[{}]}. Loops build the text, so the depth costs the test itself no stack.
std::string Nested(int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += R"({"name":"L","children":[)";
    text += "{}";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text;
}

class TemplateLimitsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Files.emplace(DataDir / "res");
    }
    // Files is dropped last, so the folder object outlives the base teardown.
    void TearDown() override
    {
        EngineTest::TearDown();
        Files.reset();
    }
    // Hands the load result straight to Instantiate, so a test that expects a refused load calls
    // Load itself.
    GameObject* Make(const std::string& path) { return engine::Instantiate(Resources::Load<Template>(path)); }

    std::optional<ResourceDir> Files;
};

} // namespace

TEST_F(TemplateLimitsTest, AFileNestedThousandsDeepIsRefusedAtLoad)
{
    // Far past the 256 levels the log line names, deep enough that a reader recursing without a
    // limit could run out of stack.
    Files->Write("Templates/Deep.json", Nested(20000));
    EXPECT_EQ(Resources::Load<Template>("Templates/Deep"), nullptr);
    EXPECT_TRUE(Logs.Contains("\"Templates/Deep\" is not a valid template: nested deeper than 256 levels"));
}

TEST_F(TemplateLimitsTest, IncludesThatNestTooDeepAreCutWithTheirOwnLogLine)
{
    // Each template includes the next: 300 levels of nesting, none of them deep on its own.
    for (int i = 0; i < 300; ++i)
        Files->Write("Templates/Chain" + std::to_string(i) + ".json",
            R"({"name":"C","children":[{"template":"Templates/Chain)" + std::to_string(i + 1) + R"("}]})");
    // The chain has a real end, so a missing-file line cannot come from its last include.
    Files->Write("Templates/Chain300.json", R"({"name":"End"})");
    GameObject* root = Make("Templates/Chain0");
    ASSERT_NE(root, nullptr);
    // Uncut, the chain would give 301 objects, one for each file.
    EXPECT_LT(CountObjects(root), 130);
    EXPECT_EQ(Logs.Count("is nested too deep"), 1);
    EXPECT_FALSE(Logs.Contains("Could not find file"));
}

TEST_F(TemplateLimitsTest, ATemplateThatIncludesItselfIsRefusedByItsPath)
{
    // The second include spells the same file with its extension, and must still be recognised as
    // the template being built.
    Files->Write("Templates/Loop.json", R"({"name":"Loop","children":[{"template":"Templates/Loop"},{"template":"Templates/Loop.json"},
        {"name":"Box","children":[{"template":"Templates/Loop","name":"Inner"}]}]})");
    GameObject* root = Make("Templates/Loop");
    ASSERT_NE(root, nullptr);
    // The root, its two empty stand-ins, the box and the box's stand-in.
    EXPECT_EQ(CountObjects(root), 5);
    // An include that is refused still leaves an object, with the name given beside "template".
    EXPECT_EQ(root->Child(2)->Child(0)->Name(), "Inner");
    // Three refused includes, but one log line for the path.
    EXPECT_EQ(Logs.Count("[Template] Instantiate(): \"Templates/Loop\" includes itself"), 1);
    EXPECT_FALSE(Logs.Contains("Could not find file"));

    // A cycle through another template is found the same way.
    Files->Write("Templates/Ping.json", R"({"children":[{"template":"Templates/Pong"}]})");
    Files->Write("Templates/Pong.json", R"({"children":[{"template":"Templates/Ping"},{"template":"Templates/Ping"}]})");
    ASSERT_NE(Make("Templates/Ping"), nullptr);
    EXPECT_EQ(Logs.Count("\"Templates/Ping\" includes itself"), 1);
}

TEST_F(TemplateLimitsTest, IncludesThatMultiplyAreCappedInObjects)
{
    // Ten levels of four includes each would be a million objects.
    for (int i = 0; i < 10; ++i) {
        // Each file lists the next one four times, so an uncapped build would reach 4^10 =
        // 1,048,576 leaves.
        std::string next = R"({"template":"Templates/Fan)" + std::to_string(i + 1) + R"("})";
        Files->Write("Templates/Fan" + std::to_string(i) + ".json", R"({"children":[)" + next + "," + next + "," + next + "," + next + "]}");
    }
    Files->Write("Templates/Fan10.json", R"({"name":"Leaf"})");
    GameObject* root = Make("Templates/Fan0");
    ASSERT_NE(root, nullptr);
    // Hitting the cap gives a partial tree, not null.
    EXPECT_LE(CountObjects(root), 20000);
    EXPECT_EQ(Logs.Count("\"Templates/Fan0\" builds too many objects (more than 20000)"), 1);
}

TEST_F(TemplateLimitsTest, AFileThatIsJsonButNotAnObjectSaysSo)
{
    Files->Write("Templates/List.json", "[1, 2, 3]");
    Files->Write("Templates/Holder.json", R"({"children":[{"template":"Templates/List","name":"Slot"}]})");
    GameObject* holder = Make("Templates/Holder");
    ASSERT_NE(holder, nullptr);
    // The slot survives although its template was refused, so the holder's other content does not
    // shift.
    EXPECT_EQ(holder->Child(0)->Name(), "Slot");
    EXPECT_TRUE(Logs.Contains("\"Templates/List\" is not a valid template: it is JSON but not an object"));
    EXPECT_FALSE(Logs.Contains("Could not find file"));
}

TEST_F(TemplateLimitsTest, NumbersOutOfRangeAreRefusedWithALogLine)
{
    // Json is pasted as it stands into both the layer and the sorting order, and Expected is what
    // both must read back as.
    struct Case {
        const char* Json;
        int Expected;
        bool Logged;
    };
    // Fractions are cut towards zero, so -7.9 gives -7. 4294967297 is 2^32 + 1 and would wrap to 1
    // in 32 bits; reading 0 shows it was refused. The lowest int itself still fits.
    for (const Case& c : { Case { "12", 12, false }, Case { "-7.9", -7, false }, Case { "2e33", 0, true }, Case { "-2147483649", 0, true },
             Case { "4294967297", 0, true }, Case { "-2147483648", INT32_MIN, false } }) {
        // Some cases expect no log line, so what an earlier case logged has to go first.
        Logs.Clear();
        Files->Write("Templates/Numbers.json",
            std::string(R"({"name":"N","layer":)") + c.Json + R"(,"components":[{"type":"RectTransform","sizeDelta":[1e300,5]},
                {"type":"Canvas","sortingOrder":)" + c.Json + "}]}");
        // Each case rewrites the same path, and a cached template would bring back the previous
        // numbers.
        Resources::ClearCache();
        GameObject* go = Make("Templates/Numbers");
        ASSERT_NE(go, nullptr) << c.Json;
        EXPECT_EQ(go->GetComponent<engine::Canvas>()->SortingOrder(), c.Expected) << c.Json;
        EXPECT_EQ(go->Layer(), c.Expected) << c.Json;
        EXPECT_EQ(Logs.Contains("the field \"sortingOrder\" of \"N\": the number"), c.Logged) << c.Json;
        EXPECT_EQ(Logs.Contains("the layer of \"N\": the number"), c.Logged) << c.Json;
        // A vector with a number no float holds is left as it was.
        EXPECT_EQ(go->GetComponent<engine::RectTransform>()->SizeDelta(), glm::vec2(100, 100)) << c.Json;
    }
}
