/*
 * Checks helpers that log collections, look up children and turn things around a pivot. Logging is
 * verified through the captured engine log, where both the text and the level matter. Child
 * lookups are tried on game objects and on transforms, including null ones. Rotations are compared
 * by distance to a point worked out by hand.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "framework/MyExtension.h"

using MyClasses::MyExtension;
using MyClasses::MyUtilities;

class ExtensionTest : public EngineTest {
protected:
    // Something must have been logged before, since back() on an empty list is undefined.
    const engine::LogCapture::Line& Last() const { return Logs.Lines().back(); }
};

TEST_F(ExtensionTest, LogsListsAndGridsAtTheirLevel)
{
    MyExtension::Log(std::vector<std::string> {});
    EXPECT_EQ(Last().Text, "[]");
    EXPECT_EQ(Last().Level, engine::LogLevel::Info);

    // A typed null pointer selects the pointer overload; a bare nullptr carries no element type.
    const std::vector<int>* absent = nullptr;
    MyExtension::LogError(absent);
    EXPECT_EQ(Last().Text, "null");
    EXPECT_EQ(Last().Level, engine::LogLevel::Error);

    MyExtension::LogWarning(MyUtilities::Grid<int> { { 1, 2 }, { 3 } });
    EXPECT_EQ(Last().Text, "[[1, 2], [3]]");
    EXPECT_EQ(Last().Level, engine::LogLevel::Warning);

    // The separator depends on the element type: strings, bools and bytes are joined by a plain
    // comma, ints by a comma and a space.
    const std::vector<std::string> words { "a", "b" };
    MyExtension::Log(&words);
    EXPECT_EQ(Last().Text, "[a,b]");
    MyExtension::Log(std::vector<bool> { true, false });
    EXPECT_EQ(Last().Text, "[True,False]");
    // uint8_t is a character type to C++ streams, so this makes sure that bytes are printed as
    // numbers.
    MyExtension::Log(std::vector<uint8_t> { 7, 255 });
    EXPECT_EQ(Last().Text, "[7,255]");
    MyExtension::Log(std::vector<int> { 1, -2 });
    EXPECT_EQ(Last().Text, "[1, -2]");
}

TEST_F(ExtensionTest, FirstAndLastChild)
{
    auto* parent = engine::GameObject::Create("Parent");
    EXPECT_EQ(MyExtension::GetFirstChild(parent), nullptr);
    EXPECT_EQ(MyExtension::GetLastChild(parent->GetTransform()), nullptr);
    // The casts choose between the overloads for game objects and transforms, and both must answer
    // null with null.
    EXPECT_EQ(MyExtension::GetFirstChild(static_cast<engine::GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(MyExtension::GetLastChild(static_cast<engine::Transform*>(nullptr)), nullptr);

    auto* only = engine::GameObject::Create("Only");
    only->GetTransform()->SetParent(parent->GetTransform());
    EXPECT_EQ(MyExtension::GetFirstChild(parent), only);
    EXPECT_EQ(MyExtension::GetLastChild(parent), only);

    auto* second = engine::GameObject::Create("Second");
    second->GetTransform()->SetParent(parent->GetTransform());
    EXPECT_EQ(MyExtension::GetFirstChild(parent->GetTransform()), only->GetTransform());
    EXPECT_EQ(MyExtension::GetLastChild(parent->GetTransform()), second->GetTransform());
}

TEST_F(ExtensionTest, RotationsAroundAPivot)
{
    auto* transform = engine::GameObject::Create("Turned")->GetTransform();
    transform->SetPosition({ 2, 0, 0 });
    // An orientation other than the identity, so that the check further down can show that it was
    // kept.
    const glm::quat orientation = glm::angleAxis(0.3f, glm::vec3(1, 0, 0));
    transform->SetRotation(orientation);

    // The object sits on the pivot itself, so it must not move.
    MyExtension::RotateAroundPivot(transform, glm::vec3(2, 0, 0), glm::vec3(0, 90, 0));
    EXPECT_NEAR(glm::distance(transform->Position(), glm::vec3(2, 0, 0)), 0.0f, 1e-5f);

    // Relative to the pivot the object is at (1, 0, 0). A quarter turn about y takes that to (0,
    // 0, -1), and adding the pivot gives (1, 0, -1).
    MyExtension::RotateAroundPivot(transform, glm::vec3(1, 0, 0), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_NEAR(glm::distance(transform->Position(), glm::vec3(1, 0, -1)), 0.0f, 1e-5f);
    // A dot product of 1 between unit quaternions means the same rotation: the object was moved
    // around the pivot but not turned.
    EXPECT_NEAR(glm::dot(transform->Rotation(), orientation), 1.0f, 1e-5f);

    glm::vec3 point { 1, 0, 0 };
    // Here the point itself is changed in place.
    MyExtension::RotateAroundPivot(point, glm::vec3(0), glm::vec3(0, 90, 0));
    EXPECT_NEAR(glm::distance(point, glm::vec3(0, 0, -1)), 0.0f, 1e-5f);

    glm::vec2 flat { 1, 0 };
    MyExtension::RotatePointAroundAnother(flat, { 0, 0 }, 180);
    EXPECT_NEAR(glm::distance(flat, glm::vec2(-1, 0)), 0.0f, 1e-5f);
    glm::vec2 quarter { 2, 1 };
    // Positive angles in degrees turn counterclockwise: the offset (1, 0) becomes (0, 1), and with
    // the pivot (1, 1) that is (1, 2).
    MyExtension::RotatePointAroundAnother(quarter, { 1, 1 }, 90);
    EXPECT_NEAR(glm::distance(quarter, glm::vec2(1, 2)), 0.0f, 1e-5f);
}
