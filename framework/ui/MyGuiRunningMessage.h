#pragma once
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <string>

namespace MyClasses::UI {

// Base scrolling speeds, in canvas units per second.
enum class ERunningMessageSpeed : int32_t { VerySlow = 50, Slow = 100, Normal = 150, Fast = 200, VeryFast = 300 };

// A ticker: texts scroll from right to left through a band near the top of the screen, one after the
// other, from a small queue. One per type (each with its own template); MyGuiManager advances the
// current one each frame.
class MyGuiRunningMessage {
public:
    enum class EType : int32_t { Default = 0, Custom = 1, Custom2 = 2, Custom3 = 3 };
    enum class EState : int32_t { Idle = 0, PreShow = 1, Show = 2, Update = 3, Hide = 4, Hiding = 5 };

    static constexpr const char* TEMPLATE_NAME = "RunningMessage";
    // A negative limit means this many.
    static constexpr int UNLIMITED_QUEUE = 999;

    // The object and template name of a type.
    static std::string ObjectName(EType type);

    explicit MyGuiRunningMessage(EType type) : mType(type) { }

    engine::GameObject* RootObject() const { return mRootObject.Get(); }
    void SetRootObject(engine::GameObject* rootObject) { mRootObject = rootObject; }
    engine::Transform* Transform() const { return mRootObject ? mRootObject->GetTransform() : nullptr; }
    bool IsShow() const { return mRootObject && mRootObject->ActiveSelf(); }
    EType Type() const { return mType; }
    EState State() const { return mState; }
    float Speed() const { return mSpeed; }
    const std::deque<std::string>& Contents() const { return mContents; }

    void SetMaxQueue(int maxQueue) { mMaxContentQueue = maxQueue < 0 ? UNLIMITED_QUEUE : maxQueue; }
    // Queues the text; an idle ticker starts. The speeds apply from the next text.
    void Show(const std::string& content, float minSpeed, float maxSpeed);
    // Empties the queue and finishes with the "Hide" animation over the next frames.
    void Hide();
    // Empties the queue and deactivates the ticker before returning.
    void HideImmedialy();
    void Update(float dt);

    // The stand-in root object for when no template can be had.
    static engine::GameObject* CreateTemplate(EType type);

private:
    void _Init();
    void _PlaceText();

    engine::Handle<engine::Text> mText;
    engine::Handle<engine::Animator> mAnimator;
    engine::Handle<engine::GameObject> mRootObject;
    engine::Handle<engine::GameObject> mContainer;
    engine::Handle<engine::RectTransform> mMask;
    glm::vec3 mCurPos { 0.0f };
    EState mState { EState::Idle };
    EType mType;
    engine::Color mTextOriginalColor { 1.0f };
    float mSpeed { 0 };
    float mMinSpeed { 0 };
    float mMaxSpeed { 0 };
    float mEndX { 0 };
    std::deque<std::string> mContents;
    int mMaxContentQueue { 3 };
};

} // namespace MyClasses::UI
