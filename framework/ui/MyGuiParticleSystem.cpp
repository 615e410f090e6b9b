/*
 * Emits UI images from a pool by means of routines. Awake fills the pool from the settings, Play
 * starts one emission routine, and that routine turns elapsed time into _Spawn calls. Each
 * successful spawn starts a further routine that moves one image until its lifetime is over. The
 * active flag of an image is the shared state between them: inactive means free to spawn, active
 * means in flight.
 */
#include "framework/ui/MyGuiParticleSystem.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/JsonUtil.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiParticleSystem, "MyClasses::UI::MyGuiParticleSystem");

namespace {
// Shorter directions count as zero, which avoids dividing by a length near zero.
constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
const glm::vec3 DEPTH_AXIS { 0, 0, 1 };

nlohmann::json CurveToJson(const MyGuiParticleSystem::Curve& curve)
{
    nlohmann::json keys = nlohmann::json::array();
    for (auto& key : curve.Keys)
        keys.push_back({ key.x, key.y });
    return keys;
}

// Keys that do not parse are left out; the rest are put in time order.
MyGuiParticleSystem::Curve CurveFromJson(const nlohmann::json& keys)
{
    MyGuiParticleSystem::Curve curve;
    if (!keys.is_array())
        return curve;
    for (auto& key : keys)
        if (key.is_array() && key.size() == 2)
            if (auto time = engine::JsonNumber<float>(key[0]), value = engine::JsonNumber<float>(key[1]); time && value)
                curve.Keys.emplace_back(*time, *value);
    // A stable sort keeps keys of equal time in their listed order, and Evaluate turns such a pair
    // into a step.
    std::stable_sort(curve.Keys.begin(), curve.Keys.end(), [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x; });
    return curve;
}

// Turns the direction about the depth axis and scales it to length 1: (0, 1, 0) by 90 degrees
// gives (-1, 0, 0). Depth is dropped after scaling, so (3, 0, 4) unturned gives (0.6, 0, 0), a
// slower flight in the plane.
glm::vec3 SpreadDirection(const glm::vec3& direction, float degrees)
{
    glm::vec3 turned = glm::angleAxis(glm::radians(degrees), DEPTH_AXIS) * direction;
    const float length = glm::length(turned);
    turned = length > MIN_DIRECTION_LENGTH ? turned / length : glm::vec3(0.0f);
    turned.z = 0;
    return turned;
}
} // namespace

float MyGuiParticleSystem::Curve::Evaluate(float time) const
{
    if (Keys.empty())
        return 1;
    if (time <= Keys.front().x)
        return Keys.front().y;
    // The first key at or after the time closes the segment. With keys (0, 1) and (0.5, 3), time
    // 0.25 gives 1 + 2 * 0.25 / 0.5 = 2. Of two keys at one time, the earlier holds at that time
    // and the later just after it.
    for (size_t i = 1; i < Keys.size(); ++i)
        if (time <= Keys[i].x) {
            const glm::vec2& a = Keys[i - 1];
            const glm::vec2& b = Keys[i];
            return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
        }
    return Keys.back().y;
}

void MyGuiParticleSystem::Play()
{
    // Both flags are set by the emission routine itself, so they guard from the moment it has
    // begun to run.
    if (mIsPlaying || _isStarting)
        return;
    Routines().Start(_DoPlayParticles(mDelayTime));
}

void MyGuiParticleSystem::Awake()
{
    // The pool is built once. Later changes to lifetime, rate or maximum do not resize it.
    if (mParticles.empty())
        _Initialize();
    if (mIsPlayOnStartup)
        Play();
}

void MyGuiParticleSystem::OnEnable()
{
    if (mIsPlayOnEnable)
        Play();
}

void MyGuiParticleSystem::OnDisable()
{
    // Clearing both flags lets Play start again on the next enabling, and a clear mIsPlaying also
    // ends the emission loop when it is next tested. Switching the images off returns them to the
    // pool.
    mIsPlaying = false;
    _isStarting = false;
    for (auto& particle : mParticles)
        if (auto* image = particle.Get())
            image->GetGameObject()->SetActive(false);
}

void MyGuiParticleSystem::_Initialize()
{
    // Enough particles for a full lifetime plus one: 5 s at 10 per second gives 51, so a round of
    // the ring takes 5.1 s and each has ended before its next turn. When the maximum cuts this
    // down, turns come round sooner and spawns are lost.
    const int size = std::min(mMaxParticleQuantity, static_cast<int>(mLifetime * mNumParticlePerSecond) + 1);
    auto* transform = GetGameObject()->GetTransform();
    const glm::vec2 rectSize = GetGameObject()->GetRectTransform()->GetRect().Size();
    for (int i = 0; i < size; ++i) {
        auto* go = engine::GameObject::CreateUI("MyGuiParticle (" + std::to_string(i) + ")");
        // Inactive from the start, because _Spawn takes only inactive particles.
        go->SetActive(false);
        go->GetTransform()->SetParent(transform, false);
        go->GetRectTransform()->SetSizeDelta(rectSize);
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(mSprite);
        // Decoration: taps go through to what lies beneath.
        image->SetRaycastTarget(false);
        mParticles.emplace_back(image);
    }
}

engine::Routine MyGuiParticleSystem::_DoPlayParticles(float delayTime)
{
    if (delayTime > 0) {
        // Raised only for the wait; from then on mIsPlaying blocks a second start.
        _isStarting = true;
        co_await engine::WaitSeconds { delayTime };
        _isStarting = false;
    }
    mIsPlaying = true;
    mPlaytime = 0;
    mParticleIndex = static_cast<int>(mParticles.size()) - 1;
    float clock = 0;
    while (mIsPlaying) {
        if (!mIsLooping) {
            // Only emission stops here. Particles in flight have their own routines and finish
            // their lives.
            if (mPlaytime >= mDuration) {
                mIsPlaying = false;
                co_return;
            }
            mPlaytime += engine::Time::DeltaTime();
        }
        // A rate of zero or below never spawns (and would never leave the loop below).
        if (mNumParticlePerSecond > 0) {
            const float interval = 1.0f / mNumParticlePerSecond;
            // The clock carries the remainder over to the next frame. At 10 per second a frame of
            // 0.25 s spawns two particles and leaves 0.05 s, so the mean rate holds at uneven
            // frame times.
            clock += engine::Time::DeltaTime();
            for (; clock > interval; clock -= interval)
                _Spawn();
        }
        co_await engine::EndOfFrame {};
    }
}

// A particle still alive at its turn is left alone and that spawn is lost.
void MyGuiParticleSystem::_Spawn()
{
    const int size = static_cast<int>(mParticles.size());
    if (size == 0)
        return;
    // Steps backwards through the ring and wraps from 0 to the last index. Emission sets the index
    // to the last one and this step comes first, so a pool of 51 begins with particle 49.
    mParticleIndex = mParticleIndex - 1 < 0 ? size - 1 : mParticleIndex - 1;
    auto* particle = mParticles[mParticleIndex].Get();
    if (particle && !particle->GetGameObject()->ActiveSelf())
        Routines().Start(_DoPlayParticle(particle));
}

engine::Routine MyGuiParticleSystem::_DoPlayParticle(engine::Image* particle)
{
    // The raw pointers below are used only while this handle is still set, which the loop tests
    // again after every wait.
    engine::Handle<engine::Image> handle = particle;
    auto* transform = particle->GetGameObject()->GetTransform();
    particle->GetGameObject()->SetActive(true);
    transform->SetLocalPosition(glm::vec3(0.0f));
    // The spread is centred on the main direction: a range of 90 turns it by -45 to 45 degrees.
    const glm::vec3 direction = SpreadDirection(mDirection, engine::Random::Range(-mEmissionRange / 2, mEmissionRange / 2));
    const float spin = engine::Random::Range(mRotationRange.x, mRotationRange.y);
    float age = 0;
    // The particle may be destroyed with its scene while this runs.
    while (handle) {
        // Tested before the division below, so a lifetime of zero ends the particle at once
        // instead of dividing by zero.
        if (age >= mLifetime) {
            particle->GetGameObject()->SetActive(false);
            co_return;
        }
        age += engine::Time::DeltaTime();
        // Can pass 1 slightly on the last frame, as age grows after the test; the curves then hold
        // their last key.
        const float t = age / mLifetime;
        // Speed is a step per frame, not per second. The gravity step grows with age: a gravity of
        // -9.81 adds -9.81 per frame at age 1 and -19.62 at age 2, which bends the path.
        transform->SetLocalPosition(transform->LocalPosition() + direction * mSpeedOverLifetime.Evaluate(t) * mSpeed + mGravity * age);
        // Set from the total age instead of added up, so spin is in degrees per second: 90 gives
        // 180 degrees at age 2.
        transform->SetLocalRotation(glm::angleAxis(glm::radians(spin * age), DEPTH_AXIS));
        transform->SetLocalScale(glm::vec3(1.0f) * mSizeOverLifetime.Evaluate(t) * mSize);
        particle->SetColor(mColorOverLifetime.Evaluate(t));
        co_await engine::EndOfFrame {};
    }
}

void MyGuiParticleSystem::VisitFields(engine::FieldVisitor& v)
{
    engine::Behaviour::VisitFields(v);
    engine::Field(v, "mIsPlayOnStartup", mIsPlayOnStartup);
    engine::Field(v, "mIsPlayOnEnable", mIsPlayOnEnable);
    engine::Field(v, "mIsLooping", mIsLooping);
    engine::Field(v, "mDelayTime", mDelayTime);
    engine::Field(v, "mDuration", mDuration);
    engine::Field(v, "mLifetime", mLifetime);
    engine::Field(v, "mEmissionRange", mEmissionRange);
    engine::Field(v, "mNumParticlePerSecond", mNumParticlePerSecond);
    engine::Field(v, "mMaxParticleQuantity", mMaxParticleQuantity);
    engine::Field(v, "mSprite", mSprite);
    // The gradient and the curves travel as JSON. Writing hands out these copies; reading may
    // replace them, and they are converted back below.
    nlohmann::json gradient = mColorOverLifetime.ToJson();
    v.Visit("mColorOverLifetime", gradient);
    engine::Field(v, "mGravity", mGravity);
    engine::Field(v, "mDirection", mDirection);
    engine::Field(v, "mSize", mSize);
    nlohmann::json sizeCurve = CurveToJson(mSizeOverLifetime);
    v.Visit("mSizeOverLifetime", sizeCurve);
    engine::Field(v, "mSpeed", mSpeed);
    nlohmann::json speedCurve = CurveToJson(mSpeedOverLifetime);
    v.Visit("mSpeedOverLifetime", speedCurve);
    engine::Field(v, "mRotationRange", mRotationRange);
    if (!v.IsReading())
        return;
    // A gradient that does not parse keeps the current one, whereas an unreadable curve becomes
    // empty and so counts as factor 1.
    if (auto read = MyGuiLine::ColorGradient::FromJson(gradient))
        mColorOverLifetime = std::move(*read);
    mSizeOverLifetime = CurveFromJson(sizeCurve);
    mSpeedOverLifetime = CurveFromJson(speedCurve);
}

} // namespace MyClasses::UI
