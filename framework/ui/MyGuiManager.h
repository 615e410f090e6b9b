#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ui/MyGuiConfigPopup.h"
#include "framework/ui/MyGuiEngineScene.h"
#include "framework/ui/MyGuiFlyingMessage.h"
#include "framework/ui/MyGuiIds.h"
#include "framework/ui/MyGuiPopup.h"
#include "framework/ui/MyGuiRunningMessage.h"
#include "framework/ui/MyGuiScene.h"
#include "framework/ui/MyGuiToastMessage.h"

#include <any>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AsyncOperation;
class Routine;
}

namespace MyClasses::UI {

class MyGuiLoadingIndicator;
class MyGuiPopupOverlay;
class MyGuiSceneFading;

// The one interface manager: drives, once per frame, the engine scene, the current screen with its back
// stack, the HUD and the popups through their lifecycle, and owns the screen fading and the dimming
// overlay. Found in the first engine scene or created on first use, and kept for the whole run.
class MyGuiManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* CONFIG_DIRECTORY = "Configs/Gui/";
    static constexpr const char* SCENE_DIRECTORY = "Templates/Gui/Scenes/";
    static constexpr const char* POPUP_DIRECTORY = "Templates/Gui/Popups/";
    static constexpr const char* HUD_DIRECTORY = "Templates/Gui/HUDs/";
    static constexpr const char* SPECIAL_DIRECTORY = "Templates/Gui/Specials/";

    struct AssetBundleConfig {
        std::string URL;
        int Version { 0 };
    };

    MyGuiManager();
    ~MyGuiManager() override;

    static MyGuiManager* Instance();

    engine::Camera* Camera() const { return mCameraUI.Get(); }
    engine::Canvas* Canvas() const { return mCanvas.Get(); }
    engine::Canvas* CanvasOnTop() const { return mCanvasOnTop.Get(); }
    engine::GameObject* CanvasOnTopHUD() const { return mCanvasOnTopHUD.Get(); }
    engine::GameObject* CanvasOnTopPopup() const { return mCanvasOnTopPopup.Get(); }
    engine::GameObject* CanvasOnTopFloatPopup() const { return mCanvasOnTopFloatPopup.Get(); }
    engine::GameObject* CanvasOnTopLoadingIndicator() const { return mCanvasOnTopLoadingIndicator.Get(); }
    MyGuiEngineScene* CurrentEngineScene() const { return mCurrentEngineScene; }
    MyGuiScene* CurrentScene() const { return mCurrentScene; }
    MyGuiScene* PreviousScene() const { return mPreviousScene; }
    MyGuiHUD* CurrentHUD() const { return mCurrentEngineScene ? mCurrentEngineScene->HUD() : nullptr; }
    MyGuiSceneFading* CurrentSceneFading() const { return mCurrentSceneFading.get(); }
    MyGuiPopupOverlay* CurrentPopupOverlay() const { return mCurrentPopupOverlay.get(); }
    // The popup that receives the back key.
    MyGuiPopup* CurrentPopup() const { return mCurrentPopup.get(); }
    MyGuiPopup* CurrentFloatPopup() const { return mCurrentFloatPopup.get(); }
    MyGuiLoadingIndicator* CurrentLoadingIndicator() const { return mCurrentLoadingIndicator.get(); }
    MyGuiToastMessage* CurrentToastMessage() const { return mCurrentToastMessage.get(); }
    MyGuiRunningMessage* CurrentRunningMessage() const { return mCurrentRunningMessage; }
    const std::vector<std::shared_ptr<MyGuiPopup>>& ListPopup() const { return mListPopup; }
    const std::vector<MyGuiScene*>& ListScene() const { return mListScene; }
    bool IsShowingLoadingIndicator() const;
    bool IsClosePopupByClickingOutside() const { return mIsClosePopupByClickingOutside; }
    void SetIsClosePopupByClickingOutside(bool value) { mIsClosePopupByClickingOutside = value; }
    // Whether a pointer is over a raycast target of the interface.
    bool IsTouchingOnUI() const;
    // The main canvas scaler's reference resolution, in interface units.
    glm::vec2 DesignResolution();
    // At the depth of the main canvas's plane; the point's z is not used.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

    void SetAssetBundleForCore(std::string url, int version);
    void SetAssetBundleForHUDs(const std::string& url, int version);
    void SetAssetBundleForScene(ESceneID sceneID, const std::string& url, int version);
    void SetAssetBundleForPopup(EPopupID popupID, const std::string& url, int version);

    // Asks for an engine scene and one of its screens; the switch runs over the next frames.
    void ShowEngineScene(EEngineSceneID engineSceneID, ESceneID sceneID);
    // Asks for a screen of the current engine scene and pushes it on the back stack; showing a screen
    // that is already on the stack first removes it and everything above it.
    void ShowScene(ESceneID sceneID, bool isHideRunningMessageWhenSwitchingScene = false, bool isHideToastWhenSwitchingScene = true,
        Action onPreEnterCallback = nullptr, Action onPostEnterCallback = nullptr, Action onPostVisibleCallback = nullptr);
    MyGuiScene* GetScene(ESceneID sceneID) const;
    // Hides the top shown popup, else shows the screen below the top of the back stack. False, with
    // nothing done, while the loading indicator shows or when there is nothing to go back to.
    bool Back();

    // The generic dialogs (ids below 3) get a new copy every time; any other popup reuses its copy. A new
    // popup has run its initialisation when this returns and enters on the next frame; a parked one has
    // already entered. The close callback runs once, when hiding has finished.
    std::shared_ptr<MyGuiPopup> ShowPopup(EPopupID popupID, std::any attachedData = {}, Action onCloseCallback = nullptr);
    std::shared_ptr<MyGuiPopup> ShowRepeatablePopup(EPopupID popupID, std::any attachedData = {}, Action onCloseCallback = nullptr);
    std::shared_ptr<MyGuiPopup> ShowFloatPopup(EPopupID popupID, std::any attachedData = {});
    std::shared_ptr<MyGuiPopup> ShowRepeatableFloatPopup(EPopupID popupID, std::any attachedData = {});
    // Hides the top shown popup (the one drawn above the others), if any.
    void HideCurrentPopup();
    void HideCurrentFloatPopup();
    void HideAllPopups(bool isHidePopup, bool isHideFloatPopup);
    // Moves the dimming overlay below the top shown popup (or the loading indicator), now and a frame later.
    void UpdatePopupOverlay();

    // The simple indicator: each call registers one showing and gives its loading id. With a time-out
    // above 0 (seconds of game time) the showing ends by itself, and then the callback runs.
    int ShowLoadingIndicator();
    int ShowLoadingIndicator(float timeOut, Action timeOutCallback = nullptr);
    void ShowLoadingIndicatorWithTips(const std::string& tips, const std::string& description, bool isThreeDots,
        Action cancelCallback = nullptr);
    void ShowLoadingIndicatorWithTips(const std::string& tips, const std::string& description, bool isThreeDots, float timeOut,
        Action timeOutCallback = nullptr, Action cancelCallback = nullptr);
    // Drops every showing (no pending time-out calls back) and hides the indicator once it has been up
    // for `minLiveTime` seconds. Nothing when no indicator was ever made.
    void HideLoadingIndicator(double minLiveTime = 0.15);
    // Drops one showing; the indicator hides when none is left.
    void HideLoadingIndicator(int loadingID, double minLiveTime = 0.15);

    // A short text flying over everything, on a free message of the pool.
    void ShowFlyingMessage(const std::string& content, MyGuiFlyingMessage::EType type = MyGuiFlyingMessage::EType::ShortFlyFromBot);

    // A text in a bubble that hides itself after `duration` (seconds of game time); a new one replaces it.
    void ShowToastMessage(const std::string& content, EToastMessageDuration duration = EToastMessageDuration::Medium);
    void ShowToastMessage(const std::string& content, float duration);
    void HideToast();

    // Queues a text on the ticker of `type`; a ticker of another type that shows disappears at once.
    void ShowRunningMessage(const std::string& content, ERunningMessageSpeed speed = ERunningMessageSpeed::Normal,
        MyGuiRunningMessage::EType type = MyGuiRunningMessage::EType::Default);
    // The most texts that may wait on the ticker of `type` (negative: no practical limit), from its next text on.
    void SetRunningMessageMaxQueue(MyGuiRunningMessage::EType type = MyGuiRunningMessage::EType::Default, int maxQueue = -1);
    void HideRunningMessage();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Engine scenes.
    void _InitConfig();
    // A configured screen or HUD made by its class name; null, after an error line, for an unknown class.
    template<class T>
    static std::unique_ptr<T> _CreateElement(const std::string& className, const engine::ArgList& args);
    void _UpdateEngineScene();
    void _UnloadEngineScene();
    // Leaves an entered popup and parks or destroys its object, for an engine scene that goes.
    static void _DropPopup(MyGuiPopup& popup);
    void _InitCanvas();
    void _InitCamera();
    void _InitSceneFading();
    void _InitPopupOverlay();
    bool _InitFlaggedScenes();
    // An engine-scene layer ("Canvas", "CanvasOnTop"), else a code-built one after the error line.
    engine::Canvas* _FindOrBuildCanvas(const char* name, int sortingOrder);
    engine::GameObject* _FindOrCreateLayer(const char* name);
    // The special template `name`: from the core bundle when one is set, else from "Templates/Gui/Specials/";
    // when it cannot be had, the code-built stand-in after an error line naming `operation` and `label`.
    engine::GameObject* _CopySpecial(const char* operation, const char* name, const char* label,
        const std::function<engine::GameObject*()>& createTemplate);
    bool _HasCoreBundle() const { return mCoreAssetBundleConfig && !mCoreAssetBundleConfig->URL.empty(); }

    // Screens.
    void _UpdateScene(float deltaTime);
    void _UpdateHUD(float deltaTime);
    void _AddSceneIntoSceneStack(MyGuiScene* scene);
    void _EnterScene();
    void _SwitchToNextScene();

    // Loading indicator and messages.
    MyGuiLoadingIndicator* _InitLoadingIndicator();
    MyGuiFlyingMessage* _InitFlyingMessage();
    MyGuiToastMessage* _InitToastMessage();
    MyGuiRunningMessage* _InitRunningMessage(MyGuiRunningMessage::EType type);

    // Popups.
    std::shared_ptr<MyGuiPopup> _ShowPopup(EPopupID popupID, bool isRepeatable, std::any attachedData, Action onCloseCallback);
    std::shared_ptr<MyGuiPopup> _ShowFloatPopup(EPopupID popupID, bool isRepeatable, std::any attachedData);
    std::shared_ptr<MyGuiPopup> _CreatePopup(EPopupID popupID, bool isFloat, bool isRepeatable);
    // Runs one popup's machine; false once it has destroyed the popup.
    bool _UpdatePopup(const std::shared_ptr<MyGuiPopup>& popup, float deltaTime);
    void _UpdatePopupList(std::vector<std::shared_ptr<MyGuiPopup>>& list, float deltaTime);
    // The popup of the list in Enter, Visible or Update whose root is drawn above the others.
    static std::shared_ptr<MyGuiPopup> _TopShownPopup(const std::vector<std::shared_ptr<MyGuiPopup>>& list);
    bool _IsAnyPopupShowing() const;
    bool _HideTopPopup(const std::vector<std::shared_ptr<MyGuiPopup>>& list);
    // The back key went down this frame and nobody has taken it yet; taking it uses it up.
    bool _TakeBackKey();
    engine::Routine _DoUpdatePopupOverlay();
    void _PlacePopupOverlay();
    bool _IsPopupAboveIdle() const;

    static std::recursive_mutex mSingletonLock;
    static engine::Handle<MyGuiManager> mInstance;

    engine::Handle<engine::Camera> mCameraUI;
    engine::Handle<engine::Canvas> mCanvas;
    engine::Handle<engine::Canvas> mCanvasOnTop;
    engine::Handle<engine::CanvasScaler> mCanvasScaler;
    engine::Handle<engine::GameObject> mCanvasOnTopHUD;
    engine::Handle<engine::GameObject> mCanvasOnTopPopup;
    engine::Handle<engine::GameObject> mCanvasOnTopFloatPopup;
    engine::Handle<engine::GameObject> mCanvasOnTopLoadingIndicator;
    engine::Handle<engine::GameObject> mCanvasSceneFading;
    std::map<EPopupID, MyGuiConfigPopup> mDictPopupConfig;
    std::optional<AssetBundleConfig> mCoreAssetBundleConfig;
    std::vector<std::unique_ptr<MyGuiEngineScene>> mListEngineScene;
    std::vector<MyGuiScene*> mListScene;
    std::vector<std::shared_ptr<MyGuiPopup>> mListPopup;
    std::vector<std::shared_ptr<MyGuiPopup>> mListFloatPopup;
    MyGuiEngineScene* mCurrentEngineScene { nullptr };
    MyGuiEngineScene* mNextEngineScene { nullptr };
    MyGuiScene* mPreviousScene { nullptr };
    MyGuiScene* mNextScene { nullptr };
    MyGuiScene* mCurrentScene { nullptr };
    std::unique_ptr<MyGuiSceneFading> mCurrentSceneFading;
    std::unique_ptr<MyGuiPopupOverlay> mCurrentPopupOverlay;
    std::shared_ptr<MyGuiPopup> mCurrentPopup;
    std::shared_ptr<MyGuiPopup> mCurrentFloatPopup;
    std::unique_ptr<MyGuiLoadingIndicator> mCurrentLoadingIndicator;
    std::vector<std::unique_ptr<MyGuiFlyingMessage>> mListFlyingMessage;
    MyGuiFlyingMessage* mCurrentFlyingMessage { nullptr };
    std::unique_ptr<MyGuiToastMessage> mCurrentToastMessage;
    std::vector<std::unique_ptr<MyGuiRunningMessage>> mListRunningMessage;
    MyGuiRunningMessage* mCurrentRunningMessage { nullptr };
    std::map<MyGuiRunningMessage::EType, int> mDictRunningMessageMaxQueue;
    std::shared_ptr<engine::AsyncOperation> mEngineSceneUnloadUnusedAsset;
    bool mHasLoadedEngineScene { false };
    std::shared_ptr<engine::AsyncOperation> mEngineSceneLoad;
    Action mOnScenePreEnterCallback;
    Action mOnScenePostEnterCallback;
    Action mOnScenePostVisibleCallback;
    bool mIsClosePopupByClickingOutside { false };
    bool mIsHideRunningMessageWhenSwitchingScene { false };
    bool mIsHideToastWhenSwitchingScene { false };
    int mPreviousInitSceneIndex { 0 };
    int64_t mBackKeyTakenFrame { -1 };
};

} // namespace MyClasses::UI
