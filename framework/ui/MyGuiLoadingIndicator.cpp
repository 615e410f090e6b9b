/*
 * Shows and hides a loading overlay that has two layouts, a simple one and one with tips and a
 * cancel button. Simple showings are tracked by id, and the overlay goes away when the last id is
 * hidden or times out; the tips layout has a single showing at a time. Public calls end in _Show()
 * or _Hide(), which keep the start time, the root object and the popup overlay in step. Delays run
 * as keyed coroutines that hold only a weak link to the indicator and check its state again after
 * waiting.
 */
#include "framework/ui/MyGuiLoadingIndicator.h"
#include "framework/ui/MyGuiCodeBuilt.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "framework/MyPrivateCoroutiner.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"

#include <algorithm>

namespace MyClasses::UI {

namespace {
using Preset = MyUtilities::EAnchorPreset;
using Pivot = MyUtilities::EAnchorPivot;

const char* const CLASS_NAME = "MyGuiLoadingIndicator";
constexpr float PICTURE_SIZE = 200;

// These names are also the names of the layout objects: _Show() compares them with the children,
// and Initialize() and CreateTemplate() use them too, so a template must keep to them.
const char* NameOf(MyGuiLoadingIndicator::ELoadingType type)
{
    switch (type) {
    case MyGuiLoadingIndicator::ELoadingType::None: return "None";
    case MyGuiLoadingIndicator::ELoadingType::Simple: return "Simple";
    case MyGuiLoadingIndicator::ELoadingType::Tips: return "Tips";
    }
    return "";
}

engine::GameObject* MakeChild(const char* name, engine::GameObject* parent)
{
    return engine::GameObject::CreateUI(name, parent ? parent->GetTransform() : nullptr);
}

engine::Text* MakeLabel(engine::GameObject* go, const char* text, const engine::Color& color)
{
    return MyGuiCodeBuilt::Label(go, text, 40, color);
}

// A black square under a white one: the real template gives them their pictures.
void MakePicture(engine::GameObject* parent)
{
    // The background is created first and so lies beneath the picture as the earlier sibling.
    for (auto [name, color] : { std::pair { "ImageBackground", engine::Color(0, 0, 0, 1) }, std::pair { "Image", engine::Color(1.0f) } }) {
        auto* go = MakeChild(name, parent);
        MyUtilities::Anchor(go->GetRectTransform(), Preset::MiddleCenter, Pivot::MiddleCenter, PICTURE_SIZE, PICTURE_SIZE, 0, 0);
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor(color);
        image->SetRaycastTarget(false);
    }
}
} // namespace

// Listeners and coroutines hold a weak reference to this pointer. Once the indicator and its mLife
// are gone, lock() gives null and they do nothing.
MyGuiLoadingIndicator::MyGuiLoadingIndicator() : mLife(std::make_shared<MyGuiLoadingIndicator*>(this)) { }

bool MyGuiLoadingIndicator::IsActive() const { return mRootObject && mRootObject->ActiveSelf(); }

engine::Transform* MyGuiLoadingIndicator::Transform() const { return mRootObject ? mRootObject->GetTransform() : nullptr; }

void MyGuiLoadingIndicator::Initialize(engine::GameObject* rootObject)
{
    mRootObject = rootObject;
    if (!rootObject)
        return;
    engine::GameObject* tips = MyUtilities::FindObjectInFirstLayer(rootObject, NameOf(ELoadingType::Tips));
    if (!tips)
        return;
    if (auto* go = MyUtilities::FindObject(tips, "Description"))
        mDescription = go->GetComponent<engine::Text>();
    if (auto* go = MyUtilities::FindObject(tips, "Tips"))
        mTips = go->GetComponent<engine::Text>();
    if (auto* go = MyUtilities::FindObject(tips, "ButtonCancel"))
        mButtonCancel = go->GetComponent<MyGuiButton>();
    if (!mButtonCancel)
        return;
    auto& onClick = mButtonCancel->OnEventPointerClick();
    // Cleared first so that initializing twice on the same button does not run the cancel twice.
    // Listeners added to it elsewhere are dropped as well.
    onClick.RemoveAllListeners();
    mCancelListener = onClick.AddListener([life = Life(mLife)](const engine::PointerEventData& eventData) {
        if (auto self = life.lock())
            (*self)->_OnClickCancel(eventData);
    });
}

std::string MyGuiLoadingIndicator::_Key(const std::string& suffix) const { return CLASS_NAME + suffix; }

bool MyGuiLoadingIndicator::_IsRegistered(int loadingID) const
{
    return std::find(mListSimpleID.begin(), mListSimpleID.end(), loadingID) != mListSimpleID.end();
}

void MyGuiLoadingIndicator::_Unregister(int loadingID) { std::erase(mListSimpleID, loadingID); }

// Finds the simple timeouts through the registered ids, so it has to run before the list is
// cleared.
void MyGuiLoadingIndicator::_StopTimeOuts()
{
    for (int loadingID : mListSimpleID)
        MyPrivateCoroutiner::Stop(_SimpleKey(loadingID));
    MyPrivateCoroutiner::Stop(_Key("_HideTips"));
}

float MyGuiLoadingIndicator::_Age() const { return static_cast<float>(engine::Time::Seconds() - mStartingTime); }

int MyGuiLoadingIndicator::ShowSimple(float timeOut, Action timeOutCallback)
{
    // Coming from another layout, old ids no longer count. In ShowTips() the same step makes a
    // pending simple timeout end without calling its callback.
    if (mLoadingType != ELoadingType::Simple)
        mListSimpleID.clear();
    mLoadingType = ELoadingType::Simple;
    // Ids count upwards and are not handed out again, so a late HideSimple() with an old id cannot
    // close a newer showing.
    const int loadingID = ++mCountSimple;
    mListSimpleID.push_back(loadingID);
    _Show();
    // With a timeout of zero or less, the showing stays until it is hidden by a call.
    if (timeOut > 0)
        MyPrivateCoroutiner::Start(_SimpleKey(loadingID), _DoHideSimple(mLife, loadingID, timeOut, std::move(timeOutCallback)));
    return loadingID;
}

void MyGuiLoadingIndicator::ShowTips(const std::string& tips, const std::string& description, bool isThreeDots, float timeOut,
    Action timeOutCallback, Action cancelCallback)
{
    if (mLoadingType != ELoadingType::Tips)
        mListSimpleID.clear();
    mLoadingType = ELoadingType::Tips;
    if (mTips)
        mTips->SetText(tips);
    if (mDescription)
        mDescription->SetText(description);
    mActionCancel = std::move(cancelCallback);
    _Show();
    // Keyed, so that showing the tips again replaces the dots instead of adding a second run of them.
    if (isThreeDots && mDescription)
        MyPrivateCoroutiner::Start(_Key("_ChangeDescription"),
            _DoChangeDescription(mLife, { description + ".", description + "..", description + "..." }, DOTS_INTERVAL));
    if (timeOut > 0)
        MyPrivateCoroutiner::Start(_Key("_HideTips"), _DoHideTips(mLife, timeOut, std::move(timeOutCallback)));
}

void MyGuiLoadingIndicator::HideSimple(int loadingID, float minLiveTime)
{
    if (!_IsRegistered(loadingID))
        return;
    // Hiding by hand cancels the timeout, and its callback is then not called.
    MyPrivateCoroutiner::Stop(_SimpleKey(loadingID));
    if (minLiveTime > 0 && _Age() < minLiveTime) {
        // The id stays registered during the rest of the wait, keeping the overlay up. With a
        // minimum of 2 seconds and an age of 0.5, it goes after another 1.5. No callback is
        // passed, because this is not a timeout.
        MyPrivateCoroutiner::Start(_SimpleKey(loadingID), _DoHideSimple(mLife, loadingID, minLiveTime - _Age(), nullptr));
        return;
    }
    _Unregister(loadingID);
    if (mListSimpleID.empty())
        _Hide();
}

void MyGuiLoadingIndicator::Hide(float minLiveTime)
{
    _StopTimeOuts();
    mListSimpleID.clear();
    // A negative start time means nothing is showing, so there is no minimum to wait for. The show
    // count goes along so that the delayed hide can tell whether a newer showing has begun.
    if (minLiveTime > 0 && mStartingTime >= 0 && _Age() < minLiveTime) {
        MyPrivateCoroutiner::Start(_Key("_Hide"), _DoHide(mLife, minLiveTime - _Age(), mShowCount));
        return;
    }
    _Hide();
}

void MyGuiLoadingIndicator::_Show()
{
    // Set only when coming from hidden, so with overlapping showings the minimum live time counts
    // from the first of them.
    if (mStartingTime < 0)
        mStartingTime = engine::Time::Seconds();
    // Counted even without a root object, since a pending _DoHide() compares against it.
    ++mShowCount;
    if (!mRootObject)
        return;
    const std::string layout = NameOf(mLoadingType);
    // Exactly the children named after the current layout are switched on; the rest, including
    // unrelated ones, are switched off.
    for (int i = 0; i < mRootObject->ChildCount(); ++i) {
        engine::GameObject* child = mRootObject->Child(i);
        child->SetActive(child->Name() == layout);
    }
    // Last among its siblings, so that it is drawn over them.
    mRootObject->GetTransform()->SetAsLastSibling();
    mRootObject->SetActive(true);
    _UpdatePopupOverlay();
}

void MyGuiLoadingIndicator::_Hide()
{
    // Marks the indicator as hidden, and the next _Show() starts a new age from this.
    mStartingTime = -1;
    mListSimpleID.clear();
    if (!mRootObject)
        return;
    mRootObject->SetActive(false);
    _UpdatePopupOverlay();
}

void MyGuiLoadingIndicator::_UpdatePopupOverlay() { MyGuiManager::Instance()->UpdatePopupOverlay(); }

void MyGuiLoadingIndicator::_OnClickCancel(const engine::PointerEventData&)
{
    // Hiding comes before the action, and the action is taken out of its member before it runs. An
    // action that shows the indicator again therefore keeps its new showing and its new cancel
    // action, and a second click cannot run the old one.
    Hide(0);
    if (Action cancel = std::exchange(mActionCancel, nullptr))
        cancel();
}

engine::Routine MyGuiLoadingIndicator::_DoHide(Life life, float delayTime, int64_t showCount)
{
    co_await engine::WaitSeconds { delayTime };
    auto self = life.lock();
    // A showing that began after this hide was asked for keeps the indicator up.
    if (self && (*self)->mShowCount == showCount)
        (*self)->_Hide();
}

engine::Routine MyGuiLoadingIndicator::_DoHideSimple(Life life, int loadingID, float delayTime, Action callback)
{
    co_await engine::WaitSeconds { delayTime };
    auto self = life.lock();
    if (!self)
        co_return;
    MyGuiLoadingIndicator& indicator = **self;
    // During the wait the layout may have changed or the id may have been hidden already; in both
    // cases the callback is skipped.
    if (indicator.mLoadingType != ELoadingType::Simple || !indicator._IsRegistered(loadingID))
        co_return;
    indicator._Unregister(loadingID);
    if (indicator.mListSimpleID.empty())
        indicator._Hide();
    // Runs even when other ids keep the overlay up. It comes last, after which the indicator is
    // not touched, so the callback may start a new showing.
    if (callback)
        callback();
}

engine::Routine MyGuiLoadingIndicator::_DoHideTips(Life life, float delayTime, Action callback)
{
    co_await engine::WaitSeconds { delayTime };
    auto self = life.lock();
    if (!self || (*self)->mLoadingType != ELoadingType::Tips)
        co_return;
    (*self)->_Hide();
    if (callback)
        callback();
}

engine::Routine MyGuiLoadingIndicator::_DoChangeDescription(Life life, std::vector<std::string> descriptions, float delayTime)
{
    // Goes round the texts without end, one, two, three dots and back to one, until the indicator
    // is gone, the layout is no longer Tips or the description text is missing. The check for an
    // empty list comes before the modulo is reached.
    for (size_t index = 0;; index = (index + 1) % descriptions.size()) {
        auto self = life.lock();
        if (!self || descriptions.empty())
            co_return;
        MyGuiLoadingIndicator& indicator = **self;
        if (indicator.mLoadingType != ELoadingType::Tips || !indicator.mDescription)
            co_return;
        indicator.mDescription->SetText(descriptions[index]);
        // Must be released before the wait. A strong reference held by the sleeping coroutine
        // would let lock() succeed after the indicator was destroyed, and the pointer inside would
        // dangle.
        self.reset();
        co_await engine::WaitSeconds { delayTime };
    }
}

engine::GameObject* MyGuiLoadingIndicator::CreateTemplate()
{
    auto* root = MakeChild(TEMPLATE_NAME, nullptr);
    MyUtilities::Anchor(root, Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(0.0f), glm::vec2(0.0f));
    engine::GameObject* layouts[2] {};
    for (ELoadingType type : { ELoadingType::Simple, ELoadingType::Tips }) {
        auto* layout = MakeChild(NameOf(type), root);
        MyUtilities::Anchor(layout, Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(0.0f), glm::vec2(0.0f));
        layout->SetActive(false);
        // Relies on Simple being 1 and Tips 2, which land in slots 0 and 1.
        layouts[static_cast<int>(type) - 1] = layout;
    }
    MakePicture(layouts[0]);

    engine::GameObject* tips = layouts[1];
    auto* loading = MakeChild("Loading", tips);
    MyUtilities::Anchor(loading->GetRectTransform(), Preset::MiddleCenter, Pivot::MiddleCenter, PICTURE_SIZE, PICTURE_SIZE, 0, 150);
    MakePicture(loading);

    // Description, ButtonCancel and Tips are the names Initialize() searches for, and it expects
    // the text or button component on the object itself, so renaming one here would disconnect it.
    auto* description = MakeChild("Description", tips);
    MyUtilities::Anchor(description, Preset::HorizontalStretchMiddle, Pivot::MiddleCenter, { 50, -50 }, { -50, 50 });
    MakeLabel(description, "description", engine::Color(1.0f));

    auto* cancel = MakeChild("ButtonCancel", tips);
    MyUtilities::Anchor(cancel->GetRectTransform(), Preset::MiddleCenter, Pivot::MiddleCenter, 240, 80, 0, -120);
    cancel->AddComponent<engine::Image>();
    cancel->AddComponent<MyGuiButton>();
    auto* cancelText = MakeChild("Text", cancel);
    MyUtilities::Anchor(cancelText, Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(0.0f), glm::vec2(0.0f));
    MakeLabel(cancelText, "Cancel", engine::Color(0, 0, 0, 1))->SetSupportRichText(false);

    auto* tipsText = MakeChild("Tips", tips);
    MyUtilities::Anchor(tipsText, Preset::HorizontalStretchBottom, Pivot::BottomCenter, { 50, 0 }, { -50, 100 });
    MakeLabel(tipsText, "tips", engine::Color(1.0f));
    return root;
}

} // namespace MyClasses::UI
