/*
 * Takes rockets from the object pool and checks the two things a flight depends on: the move path,
 * with its delay and completion callback, and the smoke trail. Paths are inspected as data without
 * running frames, while trails are driven by moving the rocket and stepping the engine. The trail
 * test also sends a rocket back to the pool and takes it out again, because leftovers of one
 * flight must not show in the next.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/Mesh.h"
#include "framework/MyPoolManager.h"
#include "game/RocketTrail.h"
#include "game/RocketView.h"

using Tandeo::RocketTrail;
using Tandeo::RocketView;

namespace {
class RocketViewTest : public EngineTest {
protected:
    // A rocket from its pool, under a canvas as the play screen puts it.
    RocketView* Take(const char* name)
    {
        // A template that does not load, or one without a RocketView, ends in nullptr, which the
        // tests assert on before using the rocket.
        auto source = engine::Resources::Load<engine::Template>(std::string("Templates/Game/") + name);
        auto* go = source ? MyClasses::MyPoolManager::Instance()->Use(source) : nullptr;
        auto* rocket = go ? go->GetComponent<RocketView>() : nullptr;
        if (rocket)
            go->GetTransform()->SetParent(Canvas->GetTransform(), false);
        return rocket;
    }
    static RocketTrail* Trail(RocketView* rocket) { return rocket->GetGameObject()->GetComponentInChildren<RocketTrail>(true); }

    void SetUp() override
    {
        // The engine has to be set up before the canvas is created, and Take() needs the canvas as
        // the parent of its rocket.
        EngineTest::SetUp();
        Canvas = engine::GameObject::CreateUI("Canvas");
    }

    engine::GameObject* Canvas { nullptr };
};
} // namespace

TEST_F(RocketViewTest, EveryTemplateCarriesARocketWithATrail)
{
    for (const char* name : { "RocketB1View", "RocketG2View", "MiniRocketB1View" }) {
        SCOPED_TRACE(name);
        auto* rocket = Take(name);
        ASSERT_NE(rocket, nullptr);
        ASSERT_NE(Trail(rocket), nullptr);
        EXPECT_EQ(rocket->MovePath(), nullptr) << "no path before one is set";
    }
}

TEST_F(RocketViewTest, APathWaitsForItsDelayBeforeItStarts)
{
    auto* rocket = Take("RocketG2View");
    ASSERT_NE(rocket, nullptr);
    int completed = 0;
    rocket->SetMovePathData(nullptr, [&completed](RocketView*) { ++completed; }, { 0, 0, 0 }, { 1, 2, 0 }, { 3, 2, 0 }, { 4, 0, 0 }, 0.8f, 0.55f);
    auto* path = rocket->MovePath();
    ASSERT_NE(path, nullptr);
    // The delay is held as a negative start time: 0.55 gives -0.55, while the duration keeps its
    // full 0.8.
    EXPECT_FLOAT_EQ(path->MoveTime, -0.55f);
    EXPECT_FLOAT_EQ(path->Duration, 0.8f);
    EXPECT_EQ(path->BezierPoint4, glm::vec3(4, 0, 0));
    // Called by hand, as no frame has run, so the count of 1 comes from this call.
    path->OnComplete(rocket);
    EXPECT_EQ(completed, 1);
    rocket->ClearMovePath();
    EXPECT_EQ(rocket->MovePath(), nullptr);
}

// The trail is off from the moment the rocket leaves its pool until its launch move is done, and each
// flight starts with fresh smoke.
TEST_F(RocketViewTest, ATrailStartsAfreshOnEveryFlight)
{
    auto* rocket = Take("RocketB1View");
    ASSERT_NE(rocket, nullptr);
    auto* trail = Trail(rocket);
    rocket->DeactiveTrail();
    EXPECT_FALSE(rocket->IsTrailActive());
    // Leaves a curve of a single value, so that a size above 1 after ActiveTrail() proves the
    // original was restored.
    trail->SetWidthCurve({ 0.1f });
    rocket->ActiveTrail();
    EXPECT_TRUE(rocket->IsTrailActive());
    EXPECT_GT(trail->WidthCurve().size(), 1u) << "the rocket's own width curve is put back";
    // The trail gains points as the rocket moves, here 20 units a frame, and needs two of them to
    // have a stretch to draw.
    for (int i = 0; i < 10; ++i) {
        rocket->GetTransform()->SetLocalPosition({ 20.0f * static_cast<float>(i), 0, 0 });
        Step();
    }
    EXPECT_GE(trail->NumPoints(), 2u);
    engine::MeshBuilder mesh;
    trail->PopulateMesh(mesh);
    EXPECT_FALSE(mesh.Indices.empty());

    // The rocket goes back with smoke points still on it, which gives the check for 0 points on
    // the next flight its meaning.
    MyClasses::MyPoolManager::Instance()->Return(rocket->GetGameObject());
    auto* again = Take("RocketB1View");
    ASSERT_EQ(again, rocket) << "the pool hands the same rocket out again";
    again->DeactiveTrail();
    again->ActiveTrail();
    EXPECT_EQ(Trail(again)->NumPoints(), 0u);

    // A rocket that stands still leaves its smoke behind for only a moment.
    for (int i = 0; i < 5; ++i) {
        again->GetTransform()->SetLocalPosition({ 30.0f * static_cast<float>(i), 0, 0 });
        Step();
    }
    // Sixty frames without movement let the old points run out; one may remain at the rocket
    // itself.
    Step(60);
    EXPECT_LE(Trail(again)->NumPoints(), 1u);
}
