/*
 * Exercises MyUtilities on file digests, screenshots, side and point geometry, in-place sorting
 * and version values. The file and sorting tests run on an EngineTest fixture, which gives them
 * DataDir for their inputs and Logs for the messages the calls leave. Refused input is therefore
 * checked in two ways: by the empty or unchanged result and, in several tests, by the logged text.
 * The pure geometry and version tests need no fixture and compare against values worked out by
 * hand.
 */
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "framework/MyUtilities.h"

#include <fstream>
#include <glm/gtc/quaternion.hpp>

using MyClasses::MyUtilities;

namespace {
// Compares by component with a small absolute tolerance, because a quarter turn built from float
// sines and cosines leaves tiny residues where the exact answer is 0. A failure is reported at the
// lines below, not at the calling line.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}
} // namespace

class FileUtilitiesTest : public EngineTest {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the returned path is hashed. Binary mode and the string's own length keep line breaks and
    // zero bytes as given. An existing file of the same name is overwritten.
    std::filesystem::path Write(const std::string& name, const std::string& bytes)
    {
        auto file = DataDir / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};

TEST_F(FileUtilitiesTest, DigestsOfFiles)
{
    // An empty file still has a digest, which sets it apart from the missing file further down,
    // where the result is nullopt.
    auto empty = Write("empty.bin", "");
    EXPECT_EQ(MyUtilities::HashMD5Hex(empty), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(MyUtilities::HashMD5(empty), "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E");
    EXPECT_EQ(MyUtilities::HashSHA1Hex(empty), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(MyUtilities::HashSHA1(empty), "DA-39-A3-EE-5E-6B-4B-0D-32-55-BF-EF-95-60-18-90-AF-D8-07-09");

    // Larger than one read, with a zero byte inside.
    std::string bytes(200000, 'a');
    bytes[1000] = '\0';
    auto big = Write("big.bin", bytes);
    // Same bytes under another name: the digest has to depend on the content alone.
    auto again = Write("again.bin", bytes);
    EXPECT_EQ(MyUtilities::HashSHA1Hex(big), MyUtilities::HashSHA1Hex(again));
    EXPECT_NE(MyUtilities::HashSHA1Hex(big), MyUtilities::HashSHA1Hex(empty));
    EXPECT_EQ(MyUtilities::HashMD5Hex(Write("abc.txt", "abc")), "900150983CD24FB0D6963F7D28E17F72");

    EXPECT_EQ(MyUtilities::HashMD5(DataDir / "missing.bin"), std::nullopt);
    // A directory exists as a path but has no bytes to hash, so it ends in nullopt just like a
    // missing file.
    EXPECT_EQ(MyUtilities::HashSHA1Hex(DataDir), std::nullopt);
    EXPECT_TRUE(Logs.Contains("[MyUtilities] HashMD5(): Could not find file"));
}

TEST_F(FileUtilitiesTest, ScreenshotsStayInTheDataFolder)
{
    EXPECT_EQ(MyUtilities::GetScreenshotFilePath("shot.png"), engine::Application::PersistentDataPath() / "shot.png");
    // The names must be refused before they are joined to the folder: ".." climbs out of it, and
    // joining an absolute path such as "/tmp/shot.png" would replace the folder altogether. The
    // backslash is refused too, even on platforms where it is an ordinary character.
    for (std::string_view bad : { "", ".", "..", "../shot.png", "sub/shot.png", "/tmp/shot.png", "a\\b.png" }) {
        EXPECT_EQ(MyUtilities::GetScreenshotFilePath(bad), std::nullopt) << bad;
        EXPECT_EQ(MyUtilities::CaptureScreenshot(bad), nullptr) << bad;
    }
    EXPECT_TRUE(Logs.Contains("[MyUtilities] GetScreenshotFilePath(): \"../shot.png\" is not a plain file name"));
}

TEST_F(FileUtilitiesTest, CaptureAndReadBackAScreenshot)
{
    // These two calls must come before the display is created and the first capture is made: there
    // is no file to read yet, and no display to capture from.
    EXPECT_EQ(MyUtilities::GetScreenshot("shot.png"), nullptr);
    EXPECT_EQ(MyUtilities::CaptureScreenshot("shot.png"), nullptr);
    EXPECT_TRUE(Logs.Contains("[MyUtilities] CaptureScreenshot(): there is no display to read"));

    auto display = engine::Display::CreateHeadless(40, 30);
    ASSERT_NE(display, nullptr);
    Step();
    auto captured = MyUtilities::CaptureScreenshot("shot.png");
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->Width(), 40);
    EXPECT_EQ(captured->Height(), 30);
    // Reads the picture back by the same plain name that was given to the capture, so both calls
    // must resolve it to the same file.
    auto read = MyUtilities::GetScreenshot("shot.png");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Width(), 40);
    EXPECT_TRUE(std::filesystem::exists(engine::Application::PersistentDataPath() / "shot.png"));
}

TEST_F(FileUtilitiesTest, SidesOfATarget)
{
    auto* target = engine::GameObject::Create("Target")->GetTransform();
    // The result is a sign, not a distance: 1 for right, -1 for left, and 0 for a point straight
    // ahead, however far away. The unturned target faces +z with +x on its right.
    EXPECT_EQ(MyUtilities::GetLeftOrRightSide(target, { 1, 0, 0 }), 1);
    EXPECT_EQ(MyUtilities::GetLeftOrRightSide(target, { -1, 0, 0 }), -1);
    EXPECT_EQ(MyUtilities::GetLeftOrRightSide(target, { 0, 0, 5 }), 0);
    EXPECT_EQ(MyUtilities::GetFrontOrBackSide(target, { 0, 0, 1 }), 1);
    EXPECT_EQ(MyUtilities::GetFrontOrBackSide(target, { 0, 0, -1 }), -1);

    // Turned to face +x, standing at (10, 0, 0): +z is now on its left.
    target->SetPosition({ 10, 0, 0 });
    // The turn takes forward from +z to +x and right from +x to -z. The point (10, 0, 3) is (0, 0,
    // 3) from the target, against its right, hence -1; (12, 0, 0) is (2, 0, 0) away, along its
    // forward, hence 1. Without subtracting the position the answers would be about the origin.
    target->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_EQ(MyUtilities::GetLeftOrRightSide(target, { 10, 0, 3 }), -1);
    EXPECT_EQ(MyUtilities::GetFrontOrBackSide(target, { 12, 0, 0 }), 1);
}

TEST(SpaceUtilities, RotatePointAroundPivot)
{
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Pins down the turning direction of the quaternion itself first, so that a failure below
    // points at the pivot arithmetic.
    ExpectNear(quarterTurn * glm::vec3(0, 0, 1), { 1, 0, 0 });
    ExpectNear(MyUtilities::RotatePointAroundPivot({ 1, 0, 0 }, { 0, 0, 0 }, quarterTurn), { 0, 0, -1 });
    ExpectNear(MyUtilities::RotatePointAroundPivot({ 1, 0, 0 }, { 1, 0, 0 }, quarterTurn), { 1, 0, 0 });
    // The vector overload takes angles in degrees around the axes, so 90 about y must match the
    // quaternion case.
    ExpectNear(MyUtilities::RotatePointAroundPivot({ 1, 0, 0 }, { 0, 0, 0 }, glm::vec3(0, 90, 0)), { 0, 0, -1 });
    // The offset from the pivot is (1, 0, 0); half a turn about z makes it (-1, 0, 0), and adding
    // the pivot (1, 1, 0) back gives (0, 1, 0).
    ExpectNear(MyUtilities::RotatePointAroundPivot({ 2, 1, 0 }, { 1, 1, 0 }, glm::vec3(0, 0, 180)), { 0, 1, 0 });
}

TEST(SpaceUtilities, PointsInsideTrianglesAndQuadrilaterals)
{
    // The corners run clockwise with y pointing up. Points on a corner or an edge count as inside,
    // as mid and (0.5, 0) show.
    const glm::vec2 left { 0, 0 }, mid { 0.5f, 1 }, right { 1, 0 };
    EXPECT_TRUE(MyUtilities::CheckTriangleContainsPoint(left, mid, right, { 0.5f, 0.3f }));
    EXPECT_TRUE(MyUtilities::CheckTriangleContainsPoint(left, mid, right, mid));
    EXPECT_TRUE(MyUtilities::CheckTriangleContainsPoint(left, mid, right, { 0.5f, 0 }));
    EXPECT_FALSE(MyUtilities::CheckTriangleContainsPoint(left, mid, right, { 2, 2 }));
    EXPECT_FALSE(MyUtilities::CheckTriangleContainsPoint(left, mid, right, { 0.5f, -0.1f }));
    // The same triangle listed counterclockwise refuses even an inner point, so callers must keep
    // the clockwise order.
    EXPECT_FALSE(MyUtilities::CheckTriangleContainsPoint(right, mid, left, { 0.5f, 0.3f }));

    const glm::vec2 ul { 0, 2 }, ur { 3, 2 }, lr { 3, 0 }, ll { 0, 0 };
    EXPECT_TRUE(MyUtilities::CheckQuadrilateralContainsPoint(ul, ur, lr, ll, { 1.5f, 1 }));
    EXPECT_TRUE(MyUtilities::CheckQuadrilateralContainsPoint(ul, ur, lr, ll, { 3, 1 }));
    EXPECT_FALSE(MyUtilities::CheckQuadrilateralContainsPoint(ul, ur, lr, ll, { 3.1f, 1 }));
    // Quadrilaterals have the same rule: this order runs counterclockwise, and the centre is
    // refused.
    EXPECT_FALSE(MyUtilities::CheckQuadrilateralContainsPoint(ll, lr, ur, ul, { 1.5f, 1 }));
}

class SortTest : public EngineTest { };

TEST_F(SortTest, QuicksortWholeAndPartOfAnArray)
{
    std::vector<int> numbers { 3, 1, 2, 3, 0 };
    MyUtilities::Quicksort(numbers);
    EXPECT_EQ(numbers, (std::vector<int> { 0, 1, 2, 3, 3 }));

    std::vector<int> empty;
    MyUtilities::Quicksort(empty);
    EXPECT_TRUE(empty.empty());

    std::vector<int> part { 9, 5, -4, 7, 1, 0 };
    // Both bounds are inclusive: indexes 1 to 4 hold 5, -4, 7, 1 and become -4, 1, 5, 7, while the
    // 9 and the 0 outside stay put.
    MyUtilities::Quicksort(part, 1, 4);
    EXPECT_EQ(part, (std::vector<int> { 9, -4, 1, 5, 7, 0 }));
    // A start beyond the end is an empty range, not an error: nothing moves, and the count of two
    // messages below leaves no room for one from here.
    MyUtilities::Quicksort(part, 3, 2);
    EXPECT_EQ(part, (std::vector<int> { 9, -4, 1, 5, 7, 0 }));

    // Index 6 is one past the last element and -1 lies before the first. Such a range is refused
    // as a whole, not clamped to the part that fits.
    MyUtilities::Quicksort(part, 2, 6);
    MyUtilities::Quicksort(part, -1, 2);
    EXPECT_EQ(part, (std::vector<int> { 9, -4, 1, 5, 7, 0 }));
    EXPECT_EQ(Logs.Count("[MyUtilities] Quicksort(): the range"), 2);
}

TEST(Platform, VersionFromTheBuild)
{
    EXPECT_EQ(MyUtilities::GetVersionName(), engine::Application::Version());
    // This literal has to be changed together with the build's version, whereas the name check
    // above follows Application::Version() by itself.
    EXPECT_EQ(MyUtilities::GetVersionCode(), 100); // 0.1.0
}
