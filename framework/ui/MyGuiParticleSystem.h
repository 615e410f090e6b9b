#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/ui/MyGuiLine.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace MyClasses::UI {

// A small emitter of UI images: a fixed ring of particles under its object, brought to life one after
// another at a set rate. Each flies from the centre in a spread around the main direction, falls, spins,
// scales and changes colour over its life. No object is made or destroyed while it plays. Motion is
// added per frame, so it depends on the frame rate.
class MyGuiParticleSystem : public engine::Behaviour {
public:
    // Preset names; the emitter itself reads none of them.
    enum class EParticleTemplate : int32_t { None = 0, CircleSteam = 1, ColorfulBubbleExplosion = 2, ColorfulStarExplosion = 3, Mist = 4, Volcano = 5 };

    // A factor by relative age 0..1: keys of (age, factor) blended linearly, the end keys holding beyond
    // the ends. Without keys the factor is 1.
    struct Curve {
        std::vector<glm::vec2> Keys;
        float Evaluate(float time) const;
    };

    bool IsPlaying() const { return mIsPlaying; }
    // Starts emitting after the delay, unless it already emits or waits to.
    void Play();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void _Initialize();
    engine::Routine _DoPlayParticles(float delayTime);
    engine::Routine _DoPlayParticle(engine::Image* particle);
    void _Spawn();

    bool mIsPlayOnStartup { true };
    bool mIsPlayOnEnable { true };
    bool mIsLooping { true };
    float mDelayTime { 0 };
    float mDuration { 5 };
    float mLifetime { 5 };
    float mEmissionRange { 90 };
    float mNumParticlePerSecond { 10 };
    int mMaxParticleQuantity { 100 };
    std::shared_ptr<engine::Sprite> mSprite;
    MyGuiLine::ColorGradient mColorOverLifetime;
    glm::vec3 mGravity { 0, -9.81f, 0 };
    glm::vec3 mDirection { 0, 1, 0 };
    float mSize { 1 };
    Curve mSizeOverLifetime;
    float mSpeed { 5 };
    Curve mSpeedOverLifetime;
    glm::vec2 mRotationRange { 0, 0 };
    std::vector<engine::Handle<engine::Image>> mParticles;
    int mParticleIndex { 0 };
    bool mIsPlaying { false };
    float mPlaytime { 0 };
    // Waiting out the delay: a second Play() then would start a second emission at the same time.
    bool _isStarting { false };
};

} // namespace MyClasses::UI
