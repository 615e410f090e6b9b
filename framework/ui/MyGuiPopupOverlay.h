#pragma once
#include "engine/Object.h"
#include "engine/Subscription.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
struct PointerEventData;
}

namespace MyClasses::UI {

class MyGuiButton;

// The dimmer kept directly below the top shown popup (or below the loading indicator), so that what
// lies under it is darkened and cannot be touched. A tap on it can close the current popup.
class MyGuiPopupOverlay {
public:
    static constexpr const char* TEMPLATE_NAME = "PopupOverlay";

    engine::GameObject* RootObject() const { return mRootObject.Get(); }
    void SetRootObject(engine::GameObject* rootObject) { mRootObject = rootObject; }
    engine::Transform* Transform() const;

    // Activates it and plays "Show", unless it is already showing.
    void Show();
    // Plays "Hide" (which leaves it active), or deactivates it when it has no animator.
    void Hide();

    // The built-in overlay: a stretched half-black image that catches touches, as a silent button.
    static engine::GameObject* CreateTemplate();

private:
    // Static: the listener stays on the object, which may outlive this record.
    static void _OnClickClose(const engine::PointerEventData& eventData);
    MyGuiButton* _TakeButton();
    engine::Animator* _TakeAnimator();

    engine::Handle<engine::GameObject> mRootObject;
    engine::Handle<engine::Animator> mAnimator;
    engine::Handle<MyGuiButton> mButton;
    engine::Subscription mClickListener;
    bool mIsAnimatorTaken { false };
    bool _isShown { false };
};

} // namespace MyClasses::UI
