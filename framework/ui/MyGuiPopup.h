#pragma once
#include "engine/Registry.h"
#include "framework/ui/MyGuiBase.h"
#include "framework/ui/MyGuiIds.h"

#include <any>
#include <functional>

namespace engine {
class Animator;
}

namespace MyClasses::UI {

class MyGuiManager;

// Base of the game's popups. MyGuiManager::ShowPopup makes or reuses one and runs it; it closes itself
// with Hide. Entering plays the root's "Show" animation, exiting its "Hide" animation, and the close
// callback runs once when hiding has finished.
class MyGuiPopup : public MyGuiBase {
public:
    using Action = std::function<void()>;

    // A repeatable popup gets a new copy for every showing and is destroyed after hiding; any other is
    // parked for reuse.
    MyGuiPopup(EPopupID id, std::string templateName, bool isFloat, bool isRepeatable);

    EPopupID ID() const { return mID; }
    bool IsFloat() const { return mIsFloat; }
    bool IsRepeatable() const { return mIsRepeatable; }
    bool IsRetainable() const { return mIsRetainable; }
    // Entered or on the way there or back (states Enter to Invisible).
    bool IsShowing() const;
    const std::any& AttachedData() const { return mAttachedData; }
    void SetAttachedData(std::any attachedData) { mAttachedData = std::move(attachedData); }
    void SetOnCloseCallback(Action onCloseCallback) { mOnCloseCallback = std::move(onCloseCallback); }

    // The child of the popup layer named after the template, else a copy of the template (a repeatable
    // popup always copies); a missing template gets an empty stand-in so that the popup still runs.
    void OnGuiInit() override;
    // Activates the root, puts it above its siblings and plays "Show".
    void OnGuiEnter() override;
    // True without an animator, else once the current animation has played to its end.
    bool OnGuiVisible() override;
    void OnGuiUpdate(float deltaTime) override { (void)deltaTime; }
    // Plays "Hide".
    void OnGuiExit() override;
    // True once "Hide" has ended or the root is inactive; then runs the close callback once.
    bool OnGuiInvisible() override;
    void OnGuiDestroy() override { MyGuiBase::OnGuiDestroy(); }
    // The device's back key while this is the current popup: goes back, which hides the top popup.
    virtual void OnGuiBackKey();
    // Leaves through Exit and Invisible; parked or destroyed afterwards by its flags.
    virtual void Hide();
    // Hides and destroys, even a popup that would be parked.
    void HideAndDestroy();

protected:
    EPopupID mID;
    engine::Handle<engine::Animator> mAnimator;
    bool mIsFloat;
    bool mIsRepeatable;
    bool mIsRetainable;
    std::any mAttachedData;
    Action mOnCloseCallback;

private:
    friend class MyGuiManager;
    // OnGuiEnter has run and OnGuiExit not yet: a showing that has to be left before it is entered again.
    bool _isEntered { false };
};

} // namespace MyClasses::UI

// At namespace scope in the class's .cpp: lets the configuration name the class, simply or in full.
#define MYGUI_REGISTER_POPUP(Type, FullName) \
    static const bool ENGINE_CONCAT(sRegisteredMyGuiPopup_, __LINE__) = [] { \
        ::engine::Registry::RegisterClass<Type, ::MyClasses::UI::MyGuiPopup, ::MyClasses::UI::EPopupID, std::string, bool, bool>(FullName); \
        return true; \
    }()
