/*
 * Builds one endlessly looping tween run in which a picture rises several times. Start appends a
 * wait for each flight and then has _AppendFlight add the reset, the move, the scaling and the
 * fades, so the order of these calls is the timeline. All random draws happen while building,
 * before anything plays.
 */
#include "game/RisingSequence.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Tweens.h"

namespace Tandeo {

namespace {

constexpr float NEAR_END = 1.0f;
// The fade in takes this part of the rise, the fade out the rest.
constexpr float FADE_IN_PART = 0.35f;

float Draw(const RisingSequence::Span& span) { return engine::Random::Range(span.Min, span.Max); }
int Draw(const RisingSequence::WholeSpan& span) { return engine::Random::Range(span.Min, span.Max); }

// Changes the caller's window, so a narrowing carries over to the later draws. With a window of 2
// to 6 and a narrowing of 0.5, a wait of 2.4 raises Min to 2.5, 5.5 lowers Max to 5.5, and 4
// changes nothing. A wait near both ends of a short window moves Min only.
float DrawWait(RisingSequence::Span& window, float narrowing)
{
    const float wait = Draw(window);
    if (wait < window.Min + NEAR_END)
        window.Min += narrowing;
    else if (wait > window.Max - NEAR_END)
        window.Max -= narrowing;
    return wait;
}

} // namespace

engine::Sequence RisingSequence::Start(const Flights& flights, engine::Image* image, engine::Object* owner)
{
    image->SetAlpha(0);
    auto sequence = engine::Tweens::NewSequence();
    // A copy, so the narrowing lasts for this run and the caller's flights keep their window.
    Span window = flights.Window;
    for (int i = 0; i < flights.Count; ++i) {
        const bool isOwnWait = i == 0 && flights.FirstWait;
        sequence.AppendInterval(isOwnWait ? Draw(*flights.FirstWait) : DrawWait(window, flights.Narrowing));
        _AppendFlight(sequence, flights, image);
    }
    // The flights repeat with the values drawn here, like every other looping decoration.
    sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(owner);
    return sequence;
}

void RisingSequence::_AppendFlight(engine::Sequence& sequence, const Flights& flights, engine::Image* image)
{
    auto* transform = image->GetTransform();
    const float z = transform->LocalPosition().z;
    const glm::vec3 bottom { Draw(flights.BottomX), Draw(flights.BottomY), z };
    const std::optional<float> turn = flights.Turn ? std::optional<float>(Draw(*flights.Turn)) : std::nullopt;
    // The flights share one transform and are all built up front, so each must put the picture
    // back at its own start when its turn comes, not now. The handle covers a transform that is
    // gone by then.
    sequence.AppendCallback([picture = engine::Handle<engine::Transform>(transform), bottom, turn] {
        auto* target = picture.Get();
        if (!target)
            return;
        target->SetLocalPosition(bottom);
        if (turn)
            target->SetLocalEulerAngles({ 0, 0, *turn });
        target->SetLocalScale(glm::vec3(0));
    });
    const float riseX = static_cast<float>(Draw(flights.RiseX));
    const float riseY = static_cast<float>(Draw(flights.RiseY));
    const float riseTime = Draw(flights.RiseTime);
    const float scale = Draw(flights.Scale);
    const float scaleTime = Draw(flights.ScaleTime);
    const float alpha = Draw(flights.Alpha);
    // With a rise of 2 seconds the fade in lasts 0.7 and the fade out the other 1.3, so both
    // together end with the move.
    const float fadeIn = FADE_IN_PART * riseTime;
    sequence.Append(engine::Tweens::LocalMove(transform, bottom + glm::vec3 { riseX, riseY, 0 }, riseTime).SetEase(engine::Ease::OutSine));
    sequence.Join(engine::Tweens::Scale(transform, scale, scaleTime));
    sequence.Join(engine::Tweens::Fade(image, alpha, fadeIn).SetEase(engine::Ease::OutQuad));
    // Starts as the fade in ends, so it fades from wherever that left the picture.
    sequence.Join(engine::Tweens::Fade(image, 0, riseTime - fadeIn).SetDelay(fadeIn).SetEase(engine::Ease::InQuad));
}

} // namespace Tandeo
