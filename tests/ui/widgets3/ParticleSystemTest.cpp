/*
 * Runs particle emitters built from templates and judges them by their child objects. Particles
 * are a fixed ring of children that are switched active and inactive, so counting active children
 * gives the number alive. Most checks step frames at the default rate, sixty to the second, and
 * allow a few frames of slack; the last test takes quarter-second steps so that positions, scale
 * and alpha can be worked out by hand.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/MyGuiParticleSystem.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using MyClasses::UI::MyGuiParticleSystem;

namespace {

class ParticleTest : public EngineTest {
protected:
    // An emitter of 40 x 30 on a canvas, from template fields over quiet defaults (no gravity, no spin).
    MyGuiParticleSystem* Make(nlohmann::json fields)
    {
        auto* canvas = engine::GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
        nlohmann::json component { { "type", "MyClasses::UI::MyGuiParticleSystem" }, { "mGravity", { 0, 0, 0 } } };
        // Make({}) passes a null value, on which update would throw, so the merge is skipped.
        // Otherwise the test's fields win over the quiet defaults, gravity included.
        if (fields.is_object())
            component.update(fields);
        engine::Template source;
        source.Root = { { "name", "Emitter" }, { "components", { { { "type", "RectTransform" }, { "sizeDelta", { 40, 30 } } }, component } } };
        auto* go = engine::Instantiate(source, canvas->GetGameObject()->GetTransform());
        return go->GetComponent<MyGuiParticleSystem>();
    }

    static std::vector<engine::GameObject*> Particles(MyGuiParticleSystem* emitter)
    {
        std::vector<engine::GameObject*> out;
        auto* go = emitter->GetGameObject();
        for (int i = 0; i < go->ChildCount(); ++i)
            out.push_back(go->Child(i));
        return out;
    }

    // A finished particle stays in the ring as an inactive child, so ChildCount alone would give
    // the ring's size and not the live count.
    static int Alive(MyGuiParticleSystem* emitter)
    {
        int alive = 0;
        for (auto* p : Particles(emitter))
            alive += p->ActiveSelf() ? 1 : 0;
        return alive;
    }
};

} // namespace

TEST_F(ParticleTest, RingSizeFollowsLifetimeAndRateUpToTheLimit)
{
    // The default lifetime and rate ask for 51 particles. A limit of 100 leaves that alone and a
    // limit of 20 cuts it to 20.
    const struct {
        int Limit;
        size_t Ring;
    } cases[] { { 100, 51 }, { 20, 20 } };
    for (auto& c : cases) {
        auto* emitter = Make({ { "mMaxParticleQuantity", c.Limit }, { "mIsPlayOnStartup", false }, { "mIsPlayOnEnable", false } });
        auto particles = Particles(emitter);
        // No frame has been stepped yet: the ring is complete as soon as the template is
        // instantiated.
        ASSERT_EQ(particles.size(), c.Ring);
        EXPECT_EQ(particles[3]->Name(), "MyGuiParticle (3)");
        EXPECT_FALSE(particles[0]->ActiveSelf());
        EXPECT_EQ(particles[0]->GetRectTransform()->GetRect().Size(), glm::vec2(40, 30));
        EXPECT_NE(particles[0]->GetComponent<engine::Image>(), nullptr);
        EXPECT_FALSE(emitter->IsPlaying());
        // The parent is the canvas from Make, so destroying it takes the emitter and its particles
        // along before the next case.
        engine::DestroyImmediate(emitter->GetGameObject()->Parent());
    }
}

TEST_F(ParticleTest, SpawnsAboutEverySixthFrameAtTenPerSecond)
{
    auto* emitter = Make({});
    std::vector<int> spawnFrames;
    int alive = Alive(emitter);
    for (int frame = 1; frame <= 120; ++frame) {
        Step();
        const int now = Alive(emitter);
        // A rise in the live count stands for a spawn. A particle dying in the same frame would
        // hide it, so this count relies on particles that outlive the 120 frames.
        if (now > alive)
            spawnFrames.push_back(frame);
        alive = now;
    }
    // 120 frames are two seconds, hence 20 spawns at ten a second, give or take one at the ends.
    ASSERT_GE(spawnFrames.size(), 19u);
    EXPECT_LE(spawnFrames.size(), 21u);
    for (size_t i = 1; i < spawnFrames.size(); ++i) {
        EXPECT_GE(spawnFrames[i] - spawnFrames[i - 1], 5);
        EXPECT_LE(spawnFrames[i] - spawnFrames[i - 1], 7);
    }
}

TEST_F(ParticleTest, FullRingLosesSpawnsInsteadOfRestartingParticles)
{
    auto* emitter = Make({ { "mMaxParticleQuantity", 20 } });
    // Twenty particles at ten a second need about 120 frames, so after 150 the ring is full.
    Step(150);
    ASSERT_EQ(Alive(emitter), 20);
    const auto first = Particles(emitter)[19]->GetTransform()->LocalPosition();
    Step(30);
    EXPECT_EQ(Alive(emitter), 20);
    // A restarted particle would be back near the emitter; one still on its first flight has
    // climbed further.
    EXPECT_GT(Particles(emitter)[19]->GetTransform()->LocalPosition().y, first.y) << "still on its first flight";
}

TEST_F(ParticleTest, NonLoopingEmitterStopsAfterItsDurationAndLetsParticlesFinish)
{
    auto* emitter = Make({ { "mIsLooping", false }, { "mDuration", 2 }, { "mLifetime", 1 } });
    Step(60);
    EXPECT_TRUE(emitter->IsPlaying());
    // This brings the total to 123 frames, just past the two seconds of emission. Particles
    // spawned near the end still have most of their second to live.
    Step(63);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_GT(Alive(emitter), 0);
    // At 193 frames even a particle spawned at frame 120 has had more than its 60 frames.
    Step(70);
    EXPECT_EQ(Alive(emitter), 0);
    Step(60);
    EXPECT_EQ(Alive(emitter), 0) << "no spawn after the end";
}

TEST_F(ParticleTest, DisablingHidesEveryParticleAndEnablingPlaysAgain)
{
    auto* emitter = Make({});
    Step(60);
    ASSERT_GT(Alive(emitter), 5);
    emitter->GetGameObject()->SetActive(false);
    // Checked without a step in between: disabling must stop the emitter and hide its particles at
    // once, and enabling must start it again at once.
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(Alive(emitter), 0);

    emitter->GetGameObject()->SetActive(true);
    EXPECT_TRUE(emitter->IsPlaying());
    Step(30);
    EXPECT_GT(Alive(emitter), 2);
}

TEST_F(ParticleTest, DelayedPlayWaitsAndIsNotStartedTwice)
{
    auto* emitter = Make({ { "mDelayTime", 1 } });
    // This call comes on top of the emitter's own start, so two delayed starts could be pending
    // together.
    emitter->Play();
    Step(54);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(Alive(emitter), 0);
    Step(10);
    EXPECT_TRUE(emitter->IsPlaying());
    Step(60);
    // Emission began around frame 60 of 124, which makes ten or eleven particles. Two emissions
    // side by side would give about twice as many.
    EXPECT_LE(Alive(emitter), 11) << "one emission at ten a second, not two";
}

TEST_F(ParticleTest, ParticlesFlyWithinTheSpreadAroundTheDirection)
{
    // The range is the full width of the spread, so 90 allows 45 degrees to either side. The small
    // extra absorbs rounding.
    const struct {
        float Range;
        float MaxDegrees;
    } cases[] { { 0, 0.001f }, { 90, 45.001f } };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Range);
        auto* emitter = Make({ { "mEmissionRange", c.Range }, { "mDirection", { 3, 0, 0 } } });
        Step(120);
        float widest = 0;
        for (auto* p : Particles(emitter)) {
            if (!p->ActiveSelf())
                continue;
            const glm::vec3 at = p->GetTransform()->LocalPosition();
            // Even a particle spawned in this very frame must already have left the origin, or its
            // angle would mean nothing.
            ASSERT_GT(at.x, 0);
            widest = std::max(widest, std::abs(glm::degrees(std::atan2(at.y, at.x))));
        }
        EXPECT_LE(widest, c.MaxDegrees);
        // The upper bound would also hold with no spread at all, so a real spread must show as
        // well.
        if (c.Range > 0) {
            EXPECT_GT(widest, 5) << "spread shows";
        }
        engine::DestroyImmediate(emitter->GetGameObject()->Parent());
    }
}

TEST_F(ParticleTest, LifeMovesFallsSpinsScalesAndFadesEachFrame)
{
    // One spawn at the second quarter-second frame; the particle lives one second.
    auto* emitter = Make({ { "mLifetime", 1 }, { "mNumParticlePerSecond", 2 }, { "mEmissionRange", 0 }, { "mGravity", { 0, -10, 0 } }, { "mRotationRange", { 90, 90 } },
        { "mSize", 2 }, { "mSizeOverLifetime", { { 0, 1 }, { 1, 3 } } }, { "mSpeedOverLifetime", { { 0, 1 }, { 1, 1 } } },
        { "mColorOverLifetime", { { "colorKeys", nlohmann::json::array() }, { "alphaKeys", { { { "alpha", 1 }, { "time", 0 } }, { { "alpha", 0 }, { "time", 1 } } } } } } });
    // The search stops at the first frame with a live particle, which by then has already made its
    // first run, at age 0.25.
    engine::GameObject* particle = nullptr;
    for (int frame = 0; frame < 8 && !particle; ++frame) {
        Step(1, 0.25);
        for (auto* p : Particles(emitter))
            if (p->ActiveSelf())
                particle = p;
    }
    ASSERT_NE(particle, nullptr);

    // Each run adds direction x speed and gravity x age: ages 0.25, 0.5, 0.75, 1.
    const float heights[] { 2.5f, 2.5f, 0.0f, -5.0f };
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        const float age = 0.25f * (run + 1);
        ASSERT_TRUE(particle->ActiveSelf());
        auto* t = particle->GetTransform();
        EXPECT_NEAR(t->LocalPosition().y, heights[run], 1e-4f);
        EXPECT_NEAR(t->LocalPosition().x, 0, 1e-4f);
        // The curve climbs from 1 to 3 over the one-second life and multiplies the size of 2: at
        // age 0.5 the scale is 2 x 2 = 4.
        EXPECT_NEAR(t->LocalScale().x, 2 * (1 + 2 * age), 1e-4f);
        EXPECT_NEAR(glm::degrees(glm::angle(t->LocalRotation())), 90 * age, 1e-2f);
        EXPECT_NEAR(particle->GetComponent<engine::Image>()->GetColor().a, 1 - age, 1e-4f);
        Step(1, 0.25);
    }
    // At age 1 the particle was still active with alpha 0; the next run, past its life, switches
    // it off.
    EXPECT_FALSE(particle->ActiveSelf()) << "gone at the end of its life";
}
