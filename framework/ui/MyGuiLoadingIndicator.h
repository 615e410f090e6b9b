#pragma once
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Subscription.h"
#include "engine/text/Text.h"
#include "engine/ui/events/PointerEventData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MyClasses::UI {

class MyGuiButton;

// The full-screen "please wait" picture that MyGuiManager owns. The simple layout stays up while at least
// one loading id given out by ShowSimple is registered; each id can end itself after a time-out with a
// callback. The tips layout adds a description with animated dots, a tips text and a cancel button.
//
// The registered showings are kept whether or not the indicator has a root object, so that a time-out
// always runs its callback: code waiting on it would otherwise wait for ever.
class MyGuiLoadingIndicator {
public:
    enum class ELoadingType : int32_t { None = 0, Simple = 1, Tips = 2 };
    using Action = std::function<void()>;

    static constexpr const char* TEMPLATE_NAME = "LoadingIndicator";
    static constexpr float DOTS_INTERVAL = 0.2f;

    MyGuiLoadingIndicator();
    MyGuiLoadingIndicator(const MyGuiLoadingIndicator&) = delete;
    MyGuiLoadingIndicator& operator=(const MyGuiLoadingIndicator&) = delete;

    // The root object exists and is itself active.
    bool IsActive() const;
    engine::GameObject* RootObject() const { return mRootObject.Get(); }
    engine::Transform* Transform() const;
    ELoadingType LoadingType() const { return mLoadingType; }
    const std::vector<int>& ListSimpleID() const { return mListSimpleID; }

    // Takes the root object and finds the parts of the tips layout.
    void Initialize(engine::GameObject* rootObject);
    // The new loading id (1, 2, 3, ... for the life of the indicator). With a time-out above 0 the id
    // drops itself after that many seconds of game time, hides the indicator when it was the last one,
    // and then calls the callback; a hide before that cancels both.
    int ShowSimple(float timeOut = -1, Action timeOutCallback = nullptr);
    void ShowTips(const std::string& tips, const std::string& description, bool isThreeDots, float timeOut = -1,
        Action timeOutCallback = nullptr, Action cancelCallback = nullptr);
    // Drops one id; the indicator hides when none is left, but not before it has been up `minLiveTime`.
    void HideSimple(int loadingID, float minLiveTime = 0);
    // Drops every registered showing at once (no pending time-out calls back any more) and hides the
    // indicator, or, when it has been up for less than `minLiveTime`, hides it when that time is reached
    // unless it has been shown again meanwhile.
    void Hide(float minLiveTime = 0);

    // The stand-in root object for when no template can be had.
    static engine::GameObject* CreateTemplate();

private:
    using Life = std::weak_ptr<MyGuiLoadingIndicator*>;

    std::string _Key(const std::string& suffix) const;
    std::string _SimpleKey(int loadingID) const { return _Key("_HideSimple" + std::to_string(loadingID)); }
    bool _IsRegistered(int loadingID) const;
    void _Unregister(int loadingID);
    void _StopTimeOuts();
    float _Age() const;
    void _Show();
    void _Hide();
    void _UpdatePopupOverlay();
    void _OnClickCancel(const engine::PointerEventData& eventData);

    static engine::Routine _DoHide(Life life, float delayTime, int64_t showCount);
    static engine::Routine _DoHideSimple(Life life, int loadingID, float delayTime, Action callback);
    static engine::Routine _DoHideTips(Life life, float delayTime, Action callback);
    static engine::Routine _DoChangeDescription(Life life, std::vector<std::string> descriptions, float delayTime);

    engine::Handle<engine::GameObject> mRootObject;
    engine::Handle<engine::Text> mTips;
    engine::Handle<engine::Text> mDescription;
    engine::Handle<MyGuiButton> mButtonCancel;
    ELoadingType mLoadingType { ELoadingType::None };
    std::vector<int> mListSimpleID;
    int mCountSimple { 0 };
    // Game time at which the current showing began; below 0 while hidden.
    double mStartingTime { -1 };
    Action mActionCancel;
    // Counts every show, so that a delayed hide can tell whether the indicator was shown again after it.
    int64_t mShowCount { 0 };
    engine::Subscription mCancelListener;
    // Held by the indicator only: routines and listeners reach it through weak copies, which go null
    // when the indicator is gone.
    std::shared_ptr<MyGuiLoadingIndicator*> mLife;
};

} // namespace MyClasses::UI
