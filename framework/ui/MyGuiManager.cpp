/*
 * Drives the user interface through state machines that Update advances frame by frame: the engine
 * scene, the current screen, its HUD and the popups. ShowScene and ShowEngineScene mainly record
 * what is wanted next, and later frames carry it out. The engine scene has to load first, because
 * its load finds or builds the canvases, layers and overlay that the other parts are parented to.
 * Screens go through load bundle, init, enter, visible, update, exit and invisible; the HUD and
 * popups use variants of the same states. Messages and the loading indicator stand outside these
 * machines and are made on first use.
 */
#include "framework/ui/MyGuiManager.h"

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/MyAssetBundleManager.h"
#include "framework/MyComponentSingleton.h"
#include "framework/MyPrivateCoroutiner.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiConfigEngineScenes.h"
#include "framework/ui/MyGuiConfigPopups.h"
#include "framework/ui/MyGuiLoadingIndicator.h"
#include "framework/ui/MyGuiPopupOverlay.h"
#include "framework/ui/MyGuiSceneFading.h"

#include <algorithm>
#include <malloc.h>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiManager, "MyClasses::UI::MyGuiManager");

std::recursive_mutex MyGuiManager::mSingletonLock;
engine::Handle<MyGuiManager> MyGuiManager::mInstance;

namespace {
const char* const CANVAS_NAME = "Canvas";
const char* const CANVAS_ON_TOP_NAME = "CanvasOnTop";
const char* const CANVAS_SCENE_FADING_NAME = "CanvasSceneFading";
const char* const HUD_LAYER_NAME = "HUD";
const char* const POPUP_LAYER_NAME = "Popups";
const char* const FLOAT_POPUP_LAYER_NAME = "FloatPopups";
const char* const LOADING_INDICATOR_LAYER_NAME = "LoadingIndicator";
const char* const CAMERA_NAME = "UICamera";
const std::string POPUP_OVERLAY_ROUTINE_KEY = "_DoUpdatePopupOverlay";

// A higher order is drawn later. A canvas left at order 0 therefore lands above the main canvas
// and below the on-top one, and the fading canvas covers both.
constexpr int CANVAS_SORTING_ORDER = -1000;
constexpr int CANVAS_ON_TOP_SORTING_ORDER = 1000;
constexpr int CANVAS_SCENE_FADING_SORTING_ORDER = 10000;
const glm::vec2 DEFAULT_DESIGN_RESOLUTION { 1920.0f, 1080.0f };

void Run(MyGuiManager::Action& action)
{
    // Taken out first: a callback may store a new one for the next switch.
    auto taken = std::move(action);
    // A moved-from callable has no guaranteed content, so the slot is emptied explicitly;
    // otherwise the same callback might run again at the next switch.
    action = nullptr;
    if (taken)
        taken();
}

engine::GameObject* FindActiveByName(engine::GameObject* go, std::string_view name)
{
    // An inactive object cuts off its whole subtree, since nothing below it can be active in the
    // hierarchy either.
    if (!go->ActiveInHierarchy())
        return nullptr;
    if (go->Name() == name)
        return go;
    // Depth first: everything below one child is searched before its next sibling, which decides
    // the winner when a name occurs twice.
    for (int i = 0; i < go->ChildCount(); ++i)
        if (auto* found = FindActiveByName(go->Child(i), name))
            return found;
    return nullptr;
}

// The engine's search of the active objects by name, across the loaded scenes.
engine::GameObject* FindActiveByName(std::string_view name)
{
    // Scenes are walked in index order and the first match ends the search, so of two objects with
    // the same name the one in the lower-numbered scene is found.
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        for (auto* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            if (auto* found = FindActiveByName(root, name))
                return found;
    return nullptr;
}

std::string ActiveSceneName()
{
    auto* scene = engine::SceneManager::ActiveScene();
    return scene ? scene->Name() : std::string();
}

void Stretch(engine::GameObject* go)
{
    MyUtilities::Anchor(go, MyUtilities::EAnchorPreset::DualStretch, MyUtilities::EAnchorPivot::MiddleCenter, glm::vec2(0.0f),
        glm::vec2(0.0f));
}

// Gives a canvas built in code a reference size of 1920 by 1080, which DesignResolution later
// reads back from the scaler.
engine::CanvasScaler* AddDesignScaler(engine::GameObject* go)
{
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(DEFAULT_DESIGN_RESOLUTION);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return scaler;
}

// Configured class names are simple names, or full names with "." or "::" between the parts.
std::string RegisteredName(std::string name)
{
    // Going on at at + 2 steps over the two characters just put in: "A.B.C" becomes "A::B.C", the
    // search resumes at B, and the result is "A::B::C". A name already written with "::" holds no
    // dot and passes unchanged.
    for (size_t at = name.find('.'); at != std::string::npos; at = name.find('.', at + 2))
        name.replace(at, 1, "::");
    return name;
}

// States before Enter and after Update do not count. _TopShownPopup relies on this to pass over a
// popup that is just leaving when it picks the one to become current.
bool IsEnteredOrEntering(EBaseState state)
{
    return state == EBaseState::Enter || state == EBaseState::Visible || state == EBaseState::Update;
}
} // namespace

MyGuiManager::MyGuiManager() = default;

MyGuiManager::~MyGuiManager() = default;

MyGuiManager* MyGuiManager::Instance()
{
    return detail::FindOrCreateComponent<MyGuiManager>(mInstance, mSingletonLock, false);
}

void MyGuiManager::Awake()
{
    // The first instance to wake keeps the role. A second one is disabled and returns before it
    // registers itself or reads the configuration.
    if (mInstance && mInstance.Get() != this) {
        engine::Log::Error("[MyGuiManager] Awake(): There is more than one instance of this class.");
        SetEnabled(false);
        return;
    }
    mInstance = this;
    // One manager for the whole run, also when it comes with the first engine scene's data.
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    engine::Screen::SetSleepDisabled(true);
    _InitConfig();
}

// ---- Configuration ----------------------------------------------------------------------------------

void MyGuiManager::_InitConfig()
{
    mListEngineScene.clear();
    const std::string prefix = CONFIG_DIRECTORY;
    auto engineScenes = MyGuiConfigEngineScenes::Load(prefix + "MyGuiConfigEngineScenes");
    // A missing engine scene file is logged and leaves the list empty, but the popup configuration
    // below is still read.
    if (!engineScenes) {
        engine::Log::Error("[MyGuiManager] _InitConfig(): Could not scene config file.");
    } else {
        for (const auto& config : engineScenes->ListEngineScene) {
            auto record = std::make_unique<MyGuiEngineScene>(config.ID, config.SceneName);
            if (!config.HUDScriptName.empty()) {
                if (config.HUDTemplateName.empty()) {
                    engine::Log::Error("[MyGuiManager] _InitConfig(): HUD template of " + config.HUDScriptName
                        + " is empty. Please setup it on Menu Bar.");
                    return;
                }
                record->SetHUD(_CreateElement<MyGuiHUD>(config.HUDScriptName, { config.HUDTemplateName }));
            }
            for (const auto& scene : config.ListScene)
                record->AddScene(_CreateElement<MyGuiScene>(scene.ScriptName,
                    { scene.ID, scene.TemplateName, scene.IsInitWhenLoadEngineScene, scene.IsHideHUD, scene.FadeInDuration,
                        scene.FadeOutDuration }));
            mListEngineScene.push_back(std::move(record));
        }
    }

    mDictPopupConfig.clear();
    auto popups = MyGuiConfigPopups::Load(prefix + "MyGuiConfigPopups");
    if (!popups) {
        engine::Log::Error("[MyGuiManager] _InitConfig(): Could not load popup config file.");
        return;
    }
    // An ID that is listed twice keeps its later entry, because the assignment overwrites the
    // earlier one.
    for (const auto& config : popups->ListPopup)
        mDictPopupConfig[config.ID] = config;
}

// Builds an object by its configured class name through the engine's registry, which is how the
// configuration chooses the HUD and screen classes without this code naming them. A name that
// yields no object is logged and null is returned.
template<class T>
std::unique_ptr<T> MyGuiManager::_CreateElement(const std::string& className, const engine::ArgList& args)
{
    auto element = engine::Registry::Create<T>(RegisteredName(className), args);
    if (!element)
        engine::Log::Error("[MyGuiManager] _InitConfig(): Could not create " + className + ". Please re-check its class name.");
    return element;
}

void MyGuiManager::SetAssetBundleForCore(std::string url, int version)
{
    // This only stores the address and version. The bundle is requested when an engine scene
    // reaches its Load state, and _CopySpecial looks it up afterwards.
    mCoreAssetBundleConfig = AssetBundleConfig { std::move(url), version };
}

void MyGuiManager::SetAssetBundleForHUDs(const std::string& url, int version)
{
    for (auto& record : mListEngineScene)
        if (auto* hud = record->HUD())
            hud->SetAssetBundle(url, version);
}

void MyGuiManager::SetAssetBundleForScene(ESceneID sceneID, const std::string& url, int version)
{
    // The walk does not stop at the first match, so a screen ID used in several engine scenes gets
    // the bundle in each of them.
    for (auto& record : mListEngineScene)
        for (auto& scene : record->ListScene())
            if (scene->ID() == sceneID)
                scene->SetAssetBundle(url, version);
}

void MyGuiManager::SetAssetBundleForPopup(EPopupID popupID, const std::string& url, int version)
{
    // This changes the configuration that _CreatePopup reads, so it affects popups created from
    // now on; a popup that already exists keeps the bundle it was given. An ID without
    // configuration is ignored.
    auto it = mDictPopupConfig.find(popupID);
    if (it == mDictPopupConfig.end())
        return;
    it->second.AssetBundleURL = url;
    it->second.AssetBundleVersion = version;
}

// ---- Accessors --------------------------------------------------------------------------------------

bool MyGuiManager::IsShowingLoadingIndicator() const
{
    return mCurrentLoadingIndicator && mCurrentLoadingIndicator->IsActive();
}

bool MyGuiManager::IsTouchingOnUI() const
{
    return engine::EventSystem::Current().IsPointerOverGameObject();
}

glm::vec2 MyGuiManager::DesignResolution()
{
    // The scaler is looked up on first need and then kept. Without a canvas or a scaler the size
    // of the screen in pixels stands in for the design resolution.
    if (!mCanvasScaler && mCanvas)
        mCanvasScaler = mCanvas->GetComponent<engine::CanvasScaler>();
    if (mCanvasScaler)
        return mCanvasScaler->ReferenceResolution();
    return { static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()) };
}

glm::vec3 MyGuiManager::ScreenToWorldPoint(const glm::vec3& screenPoint) const
{
    // The z of the argument is not used: the main canvas's plane distance replaces it, so that the
    // result lies on the plane of the UI. Without a UI camera the screen coordinates are returned
    // unconverted, with that same depth.
    const float depth = mCanvas ? mCanvas->PlaneDistance() : 0.0f;
    if (!mCameraUI)
        return { screenPoint.x, screenPoint.y, depth };
    return mCameraUI->ScreenToWorldPoint({ screenPoint.x, screenPoint.y, depth });
}

// ---- Per frame --------------------------------------------------------------------------------------

void MyGuiManager::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    _UpdateEngineScene();
    // The screen must be stepped before the HUD. A screen that leaves for one without a HUD sets
    // the HUD to Exit, and _UpdateHUD handles this in the same frame, while the leaving screen is
    // still current. Once the new screen is current, _UpdateHUD returns early and the HUD would
    // not get its exit.
    _UpdateScene(deltaTime);
    _UpdateHUD(deltaTime);
    _UpdatePopupList(mListPopup, deltaTime);
    _UpdatePopupList(mListFloatPopup, deltaTime);
    if (mCurrentRunningMessage)
        mCurrentRunningMessage->Update(deltaTime);
}

void MyGuiManager::LateUpdate()
{
    if (mCurrentToastMessage)
        mCurrentToastMessage->LateUpdate(engine::Time::DeltaTime(), mCanvasOnTop ? mCanvasOnTop->GetGameObject()->GetComponent<engine::CanvasScaler>() : nullptr);
}

bool MyGuiManager::_TakeBackKey()
{
    const int64_t frame = engine::Time::FrameCount();
    // The frame number marks the press as used. Whoever asks first in a frame gets true and later
    // callers in that frame get false, so one press cannot both close a popup and act on something
    // else. Calling this consumes the press, so callers must test their other conditions first.
    if (mBackKeyTakenFrame == frame || !engine::Input::GetKeyDown(engine::KeyCode::Escape))
        return false;
    mBackKeyTakenFrame = frame;
    return true;
}

// ---- Engine scenes ----------------------------------------------------------------------------------

void MyGuiManager::ShowEngineScene(EEngineSceneID engineSceneID, ESceneID sceneID)
{
    auto it = std::find_if(mListEngineScene.begin(), mListEngineScene.end(), [&](auto& record) { return record->ID() == engineSceneID; });
    if (it == mListEngineScene.end())
        return;
    MyGuiEngineScene* record = it->get();
    // Asking again for the engine scene that is up and running switches screens within it; dropping the
    // current screen would leave nothing shown.
    if (record == mCurrentEngineScene && record == mNextEngineScene && record->State() == EEngineSceneState::Update) {
        ShowScene(sceneID, false, true);
        return;
    }
    // On the very first request the record itself is sent through Unload, so that the start takes
    // the same path as a switch.
    if (!mCurrentEngineScene) {
        mCurrentEngineScene = record;
        record->SetState(EEngineSceneState::Unload);
    }
    // A running engine scene is not stopped here. Its Update state notices in a later frame that
    // this pointer differs and moves on to Unload.
    mNextEngineScene = record;
    MyGuiScene* scene = record->FindScene(sceneID);
    if (!scene)
        return;
    // The current screen leaves at once. The result of OnGuiInvisible is not waited for, unlike in
    // _UpdateScene, because the screen is dropped right below.
    if (mCurrentScene && mCurrentScene->IsLoaded()) {
        mCurrentScene->OnGuiExit();
        mCurrentScene->OnGuiInvisible();
    }
    // With no current screen, _UpdateScene and _UpdateHUD do nothing while the engine scenes
    // change. The PosLoad state puts mNextScene in this place when the canvases are ready.
    mCurrentScene = nullptr;
    mNextScene = scene;
    // The engine scene ID has to be set before the screen goes on the stack, because the search
    // for an equal entry there compares it.
    scene->SetEngineSceneID(record->ID());
    _AddSceneIntoSceneStack(scene);
}

void MyGuiManager::_UpdateEngineScene()
{
    MyGuiEngineScene* record = mCurrentEngineScene;
    if (!record)
        return;
    switch (record->State()) {
    case EEngineSceneState::Unload:
        // A fade that is still running holds back the unloading; the state is simply tried again
        // in the next frame.
        if (mCurrentSceneFading && mCurrentSceneFading->IsFading())
            return;
        _UnloadEngineScene();
        record->SetState(EEngineSceneState::Unloading);
        return;
    case EEngineSceneState::Unloading:
        if (mEngineSceneUnloadUnusedAsset && !mEngineSceneUnloadUnusedAsset->IsDone())
            return;
        // What the release freed goes back to the system off the main thread. The first engine scene
        // follows nothing: a thread started then would only wait on libraries still loading at start.
        if (mHasLoadedEngineScene)
            engine::BackgroundJobs::Run("MyGuiManager_CollectGC", [] { malloc_trim(0); });
        // The local pointer has to move along with the member: the cases below are reached by
        // falling through and must work on the new engine scene, not on the one just left.
        mCurrentEngineScene = record = mNextEngineScene;
        record->SetState(EEngineSceneState::Load);
        [[fallthrough]];
    case EEngineSceneState::Load:
        mHasLoadedEngineScene = true;
        if (_HasCoreBundle())
            MyAssetBundleManager::Load(mCoreAssetBundleConfig->URL, mCoreAssetBundleConfig->Version, nullptr,
                MyAssetBundleManager::ECacheMode::UnremovableCache);
        // A null operation means that there is nothing to wait for. This is the case when the
        // wanted scene is already the active one, and Loading then goes on to build the canvases
        // in this same frame.
        mEngineSceneLoad = nullptr;
        if (ActiveSceneName() != record->Name())
            mEngineSceneLoad = engine::SceneManager::LoadSceneAsync(record->Name());
        record->SetState(EEngineSceneState::Loading);
        [[fallthrough]];
    case EEngineSceneState::Loading:
        if (mEngineSceneLoad && !mEngineSceneLoad->IsDone())
            return;
        // _InitCanvas has to come first: the camera is attached to mCanvas, the fading object
        // moves under mCanvasSceneFading, and the overlay moves under mCanvasOnTopPopup.
        _InitCanvas();
        _InitCamera();
        _InitSceneFading();
        _InitPopupOverlay();
        mPreviousInitSceneIndex = 0;
        record->SetState(EEngineSceneState::PosLoad);
        return;
    case EEngineSceneState::PosLoad:
        if (!_InitFlaggedScenes())
            return;
        // The requested screen starts only after the flagged screens are initialised, so if it is
        // one of them its Init state finds it loaded and can enter without a further wait.
        if (mNextScene) {
            mCurrentScene = mNextScene;
            mCurrentScene->SetState(EBaseState::LoadAssetBundle);
        }
        record->SetState(EEngineSceneState::Update);
        return;
    case EEngineSceneState::Update:
        if (mNextEngineScene != record)
            record->SetState(EEngineSceneState::Unload);
        return;
    case EEngineSceneState::Idle:
        return;
    }
}

void MyGuiManager::_UnloadEngineScene()
{
    MyGuiEngineScene* record = mCurrentEngineScene;
    // The overlay goes first. From here on UpdatePopupOverlay does nothing, so popups that are
    // dropped below cannot start its routine while their layer is going away.
    mCurrentPopupOverlay.reset();
    // Whatever is entered leaves, so that no listener of it outlives it; their objects go with the
    // engine scene, or are found again when the same one stays loaded.
    if (auto* hud = record->HUD(); hud && hud->IsLoaded()) {
        if (hud->State() == EBaseState::Update)
            hud->OnGuiExit();
        hud->SetState(EBaseState::Invisible);
        hud->OnGuiInvisible();
    }
    for (auto& scene : record->ListScene())
        scene->OnGuiDestroy();
    for (auto& popup : mListPopup)
        if (popup)
            _DropPopup(*popup);
    mListPopup.clear();
    mCurrentPopup = nullptr;
    mCurrentFloatPopup = nullptr;
    // The current message pointers refer to objects owned by these lists, so they must be cleared
    // together with the lists.
    mListFlyingMessage.clear();
    mCurrentFlyingMessage = nullptr;
    mCurrentToastMessage.reset();
    mListRunningMessage.clear();
    mCurrentRunningMessage = nullptr;
    // The release runs asynchronously; the Unloading state waits for it before the next engine
    // scene is loaded.
    mEngineSceneUnloadUnusedAsset = engine::Resources::UnloadUnusedAsync();
}

// Ends a popup immediately, without the Invisible state it would normally pass through. OnGuiExit
// is called just for a popup that has entered, which keeps enter and exit paired.
void MyGuiManager::_DropPopup(MyGuiPopup& popup)
{
    if (popup._isEntered) {
        popup.OnGuiExit();
        popup._isEntered = false;
    }
    engine::GameObject* root = popup.RootObject();
    if (!root)
        return;
    if (popup.IsRetainable())
        root->SetActive(false);
    else
        engine::Destroy(root);
}

bool MyGuiManager::_InitFlaggedScenes()
{
    constexpr int MAX_INIT_PER_FRAME = 2;
    const auto& list = mCurrentEngineScene->ListScene();
    const int count = static_cast<int>(list.size());
    int initialised = 0;
    // Spreads the work over frames, with mPreviousInitSceneIndex remembering the place between
    // calls. With five flagged screens the calls handle 0 and 1, then 2 and 3, then 4, and the
    // third call returns true. Screens without the flag are stepped over and do not use up the
    // limit of two.
    while (mPreviousInitSceneIndex < count && initialised < MAX_INIT_PER_FRAME) {
        MyGuiScene* scene = list[static_cast<size_t>(mPreviousInitSceneIndex++)].get();
        if (scene->IsInitWhenLoadEngineScene()) {
            scene->OnGuiInit();
            ++initialised;
        }
    }
    return mPreviousInitSceneIndex >= count;
}

engine::Canvas* MyGuiManager::_FindOrBuildCanvas(const char* name, int sortingOrder)
{
    engine::GameObject* go = FindActiveByName(name);
    engine::Canvas* canvas = go ? go->GetComponent<engine::Canvas>() : nullptr;
    // This also covers an object that has the right name but no Canvas component: a new object of
    // that name is made beside it. A scaler is added only to a canvas built here, while one found
    // in the scene keeps its own settings.
    if (!canvas) {
        engine::Log::Error(std::string("[MyGuiManager] OnGuiInit(): Could not find \"") + name + "\" in scene \"" + ActiveSceneName()
            + "\". Please create \"" + name + "\" first.");
        go = engine::GameObject::CreateUI(name);
        canvas = go->AddComponent<engine::Canvas>();
        AddDesignScaler(go);
    }
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

engine::GameObject* MyGuiManager::_FindOrCreateLayer(const char* name)
{
    // Layers live under the on-top canvas, so mCanvasOnTop must be set before this is called.
    engine::GameObject* top = mCanvasOnTop->GetGameObject();
    if (auto* found = MyUtilities::FindObjectInFirstLayer(top, name))
        return found;
    auto* layer = engine::GameObject::CreateUI(name, top->GetTransform());
    Stretch(layer);
    return layer;
}

void MyGuiManager::_InitCanvas()
{
    mCanvas = _FindOrBuildCanvas(CANVAS_NAME, CANVAS_SORTING_ORDER);
    mCanvasOnTop = _FindOrBuildCanvas(CANVAS_ON_TOP_NAME, CANVAS_ON_TOP_SORTING_ORDER);
    if (CurrentHUD()) {
        mCanvasOnTopHUD = _FindOrCreateLayer(HUD_LAYER_NAME);
        mCanvasOnTopHUD->GetTransform()->SetAsFirstSibling();
    }
    // Moving each layer to the end in turn fixes their order: Popups, then FloatPopups, then
    // LoadingIndicator last and thus in front. Changing the order of this list changes what covers
    // what.
    for (auto [name, layer] : { std::pair { POPUP_LAYER_NAME, &mCanvasOnTopPopup }, std::pair { FLOAT_POPUP_LAYER_NAME, &mCanvasOnTopFloatPopup },
             std::pair { LOADING_INDICATOR_LAYER_NAME, &mCanvasOnTopLoadingIndicator } }) {
        *layer = _FindOrCreateLayer(name);
        (*layer)->GetTransform()->SetAsLastSibling();
    }

    // The fading canvas is kept across engine scenes, unlike the canvases above, so it is set up
    // once and reused while it exists.
    if (mCanvasSceneFading)
        return;
    engine::GameObject* fading = FindActiveByName(CANVAS_SCENE_FADING_NAME);
    if (!fading) {
        engine::Log::Error(std::string("[MyGuiManager] OnGuiInit(): Could not find \"") + CANVAS_SCENE_FADING_NAME + "\" in scene \""
            + ActiveSceneName() + "\". A template was created instead.");
        fading = engine::GameObject::CreateUI(CANVAS_SCENE_FADING_NAME);
        fading->AddComponent<engine::CanvasScaler>();
    }
    auto* canvas = fading->GetComponent<engine::Canvas>();
    if (!canvas)
        canvas = fading->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(CANVAS_SCENE_FADING_SORTING_ORDER);
    engine::SceneManager::DontDestroyOnLoad(fading);
    mCanvasSceneFading = fading;
}

void MyGuiManager::_InitCamera()
{
    if (!mCameraUI) {
        engine::GameObject* go = MyUtilities::FindObjectInRoot(CAMERA_NAME);
        engine::Camera* camera = go ? go->GetComponent<engine::Camera>() : nullptr;
        if (!camera) {
            go = engine::GameObject::Create(CAMERA_NAME);
            go->GetTransform()->SetLocalPosition({ 0.0f, 1.0f, -10.0f });
            camera = go->AddComponent<engine::Camera>();
        }
        mCameraUI = camera;
    }
    // Also for a camera kept from before: a new main canvas needs it all the same.
    if (mCanvas->GetRenderMode() != engine::RenderMode::ScreenSpaceCamera)
        return;
    mCanvas->SetWorldCamera(mCameraUI.Get());
    const glm::vec2 reference = DesignResolution();
    // Centres the camera on the design area. With a reference of 1920 by 1080 and a plane distance
    // of 100 it stands at (960, 540, -100).
    mCameraUI->GetTransform()->SetPosition({ reference.x * 0.5f, reference.y * 0.5f, -mCanvas->PlaneDistance() });
}

// Makes an instance of one of the special UI objects from the core bundle, from the resources or
// from code. The operation and label arguments serve the log messages only.
engine::GameObject* MyGuiManager::_CopySpecial(const char* operation, const char* name, const char* label,
    const std::function<engine::GameObject*()>& createTemplate)
{
    const std::string prefix = std::string("[MyGuiManager] ") + operation + "(): ";
    // When a core bundle is configured it is the only source asked: if the object is missing
    // there, the template built in code is used and the resources are not tried.
    if (_HasCoreBundle()) {
        auto bundle = MyAssetBundleManager::Get(mCoreAssetBundleConfig->URL, mCoreAssetBundleConfig->Version);
        if (auto source = bundle ? bundle->LoadAsset(name) : nullptr)
            return engine::Instantiate(source);
        engine::Log::Error(prefix + "Could not get asset bundle which contains " + label + ". A template was created instead.");
        return createTemplate();
    }
    const std::string path = std::string(SPECIAL_DIRECTORY) + name;
    if (auto source = engine::Resources::Load<engine::Template>(path))
        return engine::Instantiate(source);
    engine::Log::Error(prefix + "Could not find file \"" + path + "\". A template was created instead.");
    return createTemplate();
}

void MyGuiManager::_InitSceneFading()
{
    // The fading object outlives an engine scene, so it is normally found intact here. It is built
    // anew when its root is gone.
    if (mCurrentSceneFading && mCurrentSceneFading->RootObject())
        return;
    mCurrentSceneFading = std::make_unique<MyGuiSceneFading>();
    engine::GameObject* root = MyUtilities::FindObjectInFirstLayer(mCanvasOnTop->GetGameObject(), MyGuiSceneFading::TEMPLATE_NAME);
    if (!root)
        root = _CopySpecial("_InitSceneFading", MyGuiSceneFading::TEMPLATE_NAME, "Scene Fading", &MyGuiSceneFading::CreateTemplate);
    root->SetName(MyGuiSceneFading::TEMPLATE_NAME);
    // A root found under the on-top canvas is moved too, as that canvas can go with its engine
    // scene while the fading canvas stays.
    root->GetTransform()->SetParent(mCanvasSceneFading->GetTransform(), false);
    mCurrentSceneFading->SetRootObject(root);
    mCurrentSceneFading->TurnOnFading();
}

void MyGuiManager::_InitPopupOverlay()
{
    if (mCurrentPopupOverlay && mCurrentPopupOverlay->RootObject())
        return;
    mCurrentPopupOverlay = std::make_unique<MyGuiPopupOverlay>();
    engine::GameObject* root = MyUtilities::FindObjectInFirstLayer(mCanvasOnTopPopup.Get(), MyGuiPopupOverlay::TEMPLATE_NAME);
    if (!root)
        root = _CopySpecial("_InitPopupOverlay", MyGuiPopupOverlay::TEMPLATE_NAME, "Popup Overlay", &MyGuiPopupOverlay::CreateTemplate);
    root->SetName(MyGuiPopupOverlay::TEMPLATE_NAME);
    // The overlay starts switched off; _PlacePopupOverlay shows it once there is something for it
    // to lie beneath.
    root->SetActive(false);
    root->GetTransform()->SetParent(mCanvasOnTopPopup->GetTransform(), false);
    mCurrentPopupOverlay->SetRootObject(root);
}

// ---- Loading indicator and messages ----------------------------------------------------------------

MyGuiLoadingIndicator* MyGuiManager::_InitLoadingIndicator()
{
    // The existing indicator is reused as long as its root object lives. Otherwise a new one
    // replaces it, and that one counts its loading ids from 1 again.
    if (mCurrentLoadingIndicator && mCurrentLoadingIndicator->RootObject())
        return mCurrentLoadingIndicator.get();
    mCurrentLoadingIndicator = std::make_unique<MyGuiLoadingIndicator>();
    engine::GameObject* root = MyUtilities::FindObjectInFirstLayer(mCanvasOnTopLoadingIndicator.Get(), MyGuiLoadingIndicator::TEMPLATE_NAME);
    if (!root)
        root = _CopySpecial("_InitLoadingIndicator", MyGuiLoadingIndicator::TEMPLATE_NAME, "Loading Indicator", &MyGuiLoadingIndicator::CreateTemplate);
    mCurrentLoadingIndicator->Initialize(root);
    root->SetName(MyGuiLoadingIndicator::TEMPLATE_NAME);
    root->SetActive(false);
    // The indicator may be asked for before an engine scene has built the layers, in which case
    // there is no parent to give it.
    if (mCanvasOnTopLoadingIndicator)
        root->GetTransform()->SetParent(mCanvasOnTopLoadingIndicator->GetTransform(), false);
    return mCurrentLoadingIndicator.get();
}

int MyGuiManager::ShowLoadingIndicator()
{
    // The time-out of -1 means none, so this showing lasts until it is hidden; the returned id is
    // what the overload of HideLoadingIndicator with a loading id expects.
    return _InitLoadingIndicator()->ShowSimple(-1, nullptr);
}

int MyGuiManager::ShowLoadingIndicator(float timeOut, Action timeOutCallback)
{
    return _InitLoadingIndicator()->ShowSimple(timeOut, std::move(timeOutCallback));
}

void MyGuiManager::ShowLoadingIndicatorWithTips(const std::string& tips, const std::string& description, bool isThreeDots,
    Action cancelCallback)
{
    _InitLoadingIndicator()->ShowTips(tips, description, isThreeDots, -1, nullptr, std::move(cancelCallback));
}

void MyGuiManager::ShowLoadingIndicatorWithTips(const std::string& tips, const std::string& description, bool isThreeDots, float timeOut,
    Action timeOutCallback, Action cancelCallback)
{
    _InitLoadingIndicator()->ShowTips(tips, description, isThreeDots, timeOut, std::move(timeOutCallback), std::move(cancelCallback));
}

void MyGuiManager::HideLoadingIndicator(double minLiveTime)
{
    if (mCurrentLoadingIndicator)
        mCurrentLoadingIndicator->Hide(static_cast<float>(minLiveTime));
}

void MyGuiManager::HideLoadingIndicator(int loadingID, double minLiveTime)
{
    if (mCurrentLoadingIndicator)
        mCurrentLoadingIndicator->HideSimple(loadingID, static_cast<float>(minLiveTime));
}

void MyGuiManager::ShowFlyingMessage(const std::string& content, MyGuiFlyingMessage::EType type)
{
    _InitFlyingMessage()->Show(content, type);
}

MyGuiFlyingMessage* MyGuiManager::_InitFlyingMessage()
{
    // A message whose object went with its canvas is of no more use.
    std::erase_if(mListFlyingMessage, [](auto& message) { return !message->RootObject(); });
    // The erase above may have destroyed the message this pointed to, so the choice starts again
    // from nothing.
    mCurrentFlyingMessage = nullptr;
    for (auto& message : mListFlyingMessage) {
        if (message->IsPlaying())
            continue;
        // The first message that is not playing is switched on and reused, and further idle ones
        // are switched off. With a playing, an idle and another idle message, the second is
        // chosen, the third is hidden and the first is left alone.
        message->RootObject()->SetActive(!mCurrentFlyingMessage);
        if (!mCurrentFlyingMessage)
            mCurrentFlyingMessage = message.get();
    }
    if (!mCurrentFlyingMessage) {
        auto message = std::make_unique<MyGuiFlyingMessage>();
        engine::GameObject* root
            = _CopySpecial("_InitFlyingMessage", MyGuiFlyingMessage::TEMPLATE_NAME, "Flying Message", &MyGuiFlyingMessage::CreateTemplate);
        root->SetName(MyGuiFlyingMessage::TEMPLATE_NAME);
        if (mCanvasOnTop)
            root->GetTransform()->SetParent(mCanvasOnTop->GetTransform(), false);
        message->SetRootObject(root);
        // The raw pointer is taken before ownership moves into the list. It stays valid there,
        // because moving a unique_ptr, or growing the vector, does not move the message itself.
        mCurrentFlyingMessage = message.get();
        mListFlyingMessage.push_back(std::move(message));
    }
    mCurrentFlyingMessage->Transform()->SetAsLastSibling();
    return mCurrentFlyingMessage;
}

void MyGuiManager::ShowToastMessage(const std::string& content, EToastMessageDuration duration)
{
    // The number behind the enum value is used directly as the duration, so changing the enum's
    // values changes how long toasts stay.
    ShowToastMessage(content, static_cast<float>(duration));
}

void MyGuiManager::ShowToastMessage(const std::string& content, float duration)
{
    _InitToastMessage()->Show(content, duration);
}

void MyGuiManager::HideToast()
{
    if (mCurrentToastMessage)
        mCurrentToastMessage->Hide();
}

MyGuiToastMessage* MyGuiManager::_InitToastMessage()
{
    engine::GameObject* layer = mCanvasOnTop ? mCanvasOnTop->GetGameObject() : nullptr;
    // One toast object serves all messages and is rebuilt only when its root has gone. Moving it
    // to the end of its siblings below keeps it in front of whatever was added to the canvas
    // since.
    if (!mCurrentToastMessage || !mCurrentToastMessage->RootObject()) {
        mCurrentToastMessage = std::make_unique<MyGuiToastMessage>();
        engine::GameObject* root = MyUtilities::FindObjectInFirstLayer(layer, MyGuiToastMessage::TEMPLATE_NAME);
        if (!root)
            root = _CopySpecial("_InitToastMessage", MyGuiToastMessage::TEMPLATE_NAME, "Toast Message", &MyGuiToastMessage::CreateTemplate);
        root->SetName(MyGuiToastMessage::TEMPLATE_NAME);
        root->SetActive(false);
        if (layer)
            root->GetTransform()->SetParent(layer->GetTransform(), false);
        mCurrentToastMessage->SetRootObject(root);
    }
    mCurrentToastMessage->Transform()->SetAsLastSibling();
    return mCurrentToastMessage.get();
}

void MyGuiManager::ShowRunningMessage(const std::string& content, ERunningMessageSpeed speed, MyGuiRunningMessage::EType type)
{
    MyGuiRunningMessage* ticker = _InitRunningMessage(type);
    // The limit has to be set before Show, which works with the queue. A type without an entry
    // keeps the ticker's own limit.
    if (auto limit = mDictRunningMessageMaxQueue.find(type); limit != mDictRunningMessageMaxQueue.end())
        ticker->SetMaxQueue(limit->second);
    const float minSpeed = static_cast<float>(speed);
    // The enum's number is the lower speed and the upper one is a fifth higher: 100 gives 100 and
    // 120.
    ticker->Show(content, minSpeed, minSpeed * 1.2f);
}

void MyGuiManager::SetRunningMessageMaxQueue(MyGuiRunningMessage::EType type, int maxQueue)
{
    // Limits are kept by type and not in the ticker, so they can be set before a ticker exists and
    // still apply after it has been rebuilt.
    mDictRunningMessageMaxQueue[type] = maxQueue;
}

void MyGuiManager::HideRunningMessage()
{
    if (mCurrentRunningMessage)
        mCurrentRunningMessage->Hide();
}

MyGuiRunningMessage* MyGuiManager::_InitRunningMessage(MyGuiRunningMessage::EType type)
{
    // On a change of type the visible ticker is hidden at once, and an earlier one of the wanted
    // type is taken up again. If there is none the pointer becomes null, which leads into the
    // creation below.
    if (mCurrentRunningMessage && mCurrentRunningMessage->RootObject() && mCurrentRunningMessage->Type() != type) {
        mCurrentRunningMessage->HideImmedialy();
        auto same = std::find_if(mListRunningMessage.begin(), mListRunningMessage.end(), [&](auto& ticker) { return ticker->Type() == type; });
        mCurrentRunningMessage = same == mListRunningMessage.end() ? nullptr : same->get();
    }
    if (!mCurrentRunningMessage || !mCurrentRunningMessage->RootObject()) {
        // A ticker whose object went with its canvas is of no more use.
        std::erase_if(mListRunningMessage, [](auto& ticker) { return !ticker->RootObject(); });
        auto ticker = std::make_unique<MyGuiRunningMessage>(type);
        const std::string name = MyGuiRunningMessage::ObjectName(type);
        engine::GameObject* layer = mCanvasOnTop ? mCanvasOnTop->GetGameObject() : nullptr;
        engine::GameObject* root = MyUtilities::FindObjectInFirstLayer(layer, name);
        if (!root)
            root = _CopySpecial("_InitRunningMessage", name.c_str(), "Running Message", [type] { return MyGuiRunningMessage::CreateTemplate(type); });
        root->SetName(name);
        root->SetActive(false);
        if (layer)
            root->GetTransform()->SetParent(layer->GetTransform(), false);
        ticker->SetRootObject(root);
        // The clean-up above may have destroyed the ticker this pointed to, so the pointer must be
        // set again before the function ends.
        mCurrentRunningMessage = ticker.get();
        mListRunningMessage.push_back(std::move(ticker));
    }
    mCurrentRunningMessage->Transform()->SetAsLastSibling();
    return mCurrentRunningMessage;
}

// ---- Screens ----------------------------------------------------------------------------------------

void MyGuiManager::ShowScene(ESceneID sceneID, bool isHideRunningMessageWhenSwitchingScene, bool isHideToastWhenSwitchingScene,
    Action onPreEnterCallback, Action onPostEnterCallback, Action onPostVisibleCallback)
{
    MyGuiScene* scene = GetScene(sceneID);
    if (!scene)
        return;
    // These settings wait here until the switch reaches them. A later ShowScene overwrites them,
    // so callbacks of an earlier call that have not yet run are dropped.
    mIsHideRunningMessageWhenSwitchingScene = isHideRunningMessageWhenSwitchingScene;
    mIsHideToastWhenSwitchingScene = isHideToastWhenSwitchingScene;
    mOnScenePreEnterCallback = std::move(onPreEnterCallback);
    mOnScenePostEnterCallback = std::move(onPostEnterCallback);
    mOnScenePostVisibleCallback = std::move(onPostVisibleCallback);
    // With no current screen the new one starts right away. Otherwise the current one stays until
    // _UpdateScene, in its Update state, sees that mNextScene differs and lets it exit first.
    if (!mCurrentScene) {
        mCurrentScene = scene;
        scene->SetState(EBaseState::LoadAssetBundle);
    }
    mNextScene = scene;
    // The current engine scene cannot be null here: GetScene returns a screen only when there is
    // one.
    scene->SetEngineSceneID(mCurrentEngineScene->ID());
    _AddSceneIntoSceneStack(scene);
}

MyGuiScene* MyGuiManager::GetScene(ESceneID sceneID) const
{
    return mCurrentEngineScene ? mCurrentEngineScene->FindScene(sceneID) : nullptr;
}

void MyGuiManager::_AddSceneIntoSceneStack(MyGuiScene* scene)
{
    // Showing a screen that is already on the stack goes back to it, dropping it and what lies
    // above before it is pushed again. With A, B, C on the stack, showing B leaves A, B; showing D
    // finds nothing to erase and gives A, B, C, D.
    auto same = std::find_if(mListScene.begin(), mListScene.end(),
        [&](MyGuiScene* entry) { return entry->ID() == scene->ID() && entry->EngineSceneID() == scene->EngineSceneID(); });
    mListScene.erase(same, mListScene.end());
    mListScene.push_back(scene);
}

bool MyGuiManager::Back()
{
    // Returns true when a popup or a screen was told to go. The loading indicator blocks going
    // back altogether, and a shown popup is closed before the screen changes.
    if (IsShowingLoadingIndicator())
        return false;
    if (_HideTopPopup(mListPopup))
        return true;
    if (mListScene.size() < 2)
        return false;
    // The entry below the top is the target, and showing it again cuts the stack back: A, B, C
    // becomes A, B. This is why at least two entries are needed.
    MyGuiScene* below = mListScene[mListScene.size() - 2];
    // The entry may belong to another engine scene, because the stack is kept across them; such a
    // screen can only be reached by switching the engine scene too.
    if (mCurrentEngineScene && below->EngineSceneID() == mCurrentEngineScene->ID())
        ShowScene(below->ID(), false, true);
    else
        ShowEngineScene(below->EngineSceneID(), below->ID());
    return true;
}

void MyGuiManager::_UpdateScene(float deltaTime)
{
    MyGuiScene* scene = mCurrentScene;
    if (!scene)
        return;
    while (true) {
        switch (scene->State()) {
        case EBaseState::LoadAssetBundle: {
            if (scene->OnGuiLoadAssetBundle()) {
                scene->SetState(EBaseState::Init);
                // The nested call continues in Init during this same frame. A screen that is
                // already loaded thus goes on to enter without a wait, while a new one is
                // initialised now and enters in the next frame.
                _UpdateScene(deltaTime);
            }
            MyGuiHUD* hud = CurrentHUD();
            // The HUD is sent to load when it has no object, or when it is not loaded and this
            // screen wants it. _UpdateHUD picks this up later in the same frame, or, if this
            // screen hides the HUD, when a screen that shows it becomes current.
            if (hud && (!hud->RootObject() || (!hud->IsLoaded() && !scene->IsHideHUD())))
                hud->SetState(EBaseState::LoadAssetBundle);
            return;
        }
        case EBaseState::Init:
            if (scene->IsLoaded()) {
                scene->SetState(EBaseState::Enter);
                continue;
            }
            scene->OnGuiInit();
            scene->SetState(EBaseState::Enter);
            return;
        case EBaseState::Enter:
            _EnterScene();
            return;
        case EBaseState::Visible:
            // Asked again frame after frame until it returns true, so a screen can take several
            // frames to appear. The post-visible callback and normal updates wait for that.
            if (!scene->OnGuiVisible())
                return;
            Run(mOnScenePostVisibleCallback);
            scene->SetState(EBaseState::Update);
            continue;
        case EBaseState::Update:
            // A requested switch is noticed only in this state, so a screen that is still entering
            // first becomes visible before it leaves again.
            if (mNextScene != scene) {
                scene->SetState(EBaseState::Exit);
                continue;
            }
            scene->OnGuiUpdate(deltaTime);
            // A popup that is up, coming or going keeps the back key from the screen below it.
            if (mNextScene == scene && !mCurrentPopup && !_IsAnyPopupShowing() && _TakeBackKey())
                scene->OnGuiBackKey();
            return;
        case EBaseState::Exit: {
            scene->OnGuiExit();
            scene->SetState(EBaseState::Invisible);
            MyGuiHUD* hud = CurrentHUD();
            // The HUD leaves only if the next screen hides it; between two screens that both show
            // it, it stays up and is told of the change in _EnterScene.
            if (hud && hud->IsLoaded() && mNextScene && mNextScene->IsHideHUD())
                hud->SetState(EBaseState::Exit);
            return;
        }
        case EBaseState::Invisible:
            if (!scene->OnGuiInvisible())
                return;
            if (mIsHideRunningMessageWhenSwitchingScene)
                HideRunningMessage();
            if (mIsHideToastWhenSwitchingScene)
                HideToast();
            // The flags belong to the switch that set them.
            mIsHideRunningMessageWhenSwitchingScene = false;
            mIsHideToastWhenSwitchingScene = false;
            // The next screen starts its own states in the following frame. The flags have been
            // cleared before this point, so they cannot carry over to a later switch.
            _SwitchToNextScene();
            return;
        case EBaseState::Idle:
            return;
        }
    }
}

void MyGuiManager::_EnterScene()
{
    MyGuiScene* scene = mCurrentScene;
    // Normal popups belong to the screen being left and are told to hide; floating popups stay
    // across screens.
    HideAllPopups(true, false);
    // The previous screen's object is switched off only here, when the new screen is ready to
    // enter, so that nothing blank shows while the new one loads.
    if (mPreviousScene && mPreviousScene->RootObject())
        mPreviousScene->RootObject()->SetActive(false);
    Run(mOnScenePreEnterCallback);
    scene->OnGuiEnter();
    Run(mOnScenePostEnterCallback);
    if (MyGuiHUD* hud = CurrentHUD(); hud && hud->IsLoaded()) {
        // A HUD that is already up is merely told of the new screen. One that has left is brought
        // back if this screen wants it, and one that is not loaded is handled by its own states.
        if (hud->State() != EBaseState::Invisible)
            hud->OnGuiSceneSwitch(scene);
        else if (!scene->IsHideHUD())
            hud->SetState(EBaseState::Enter);
    }
    scene->SetState(EBaseState::Visible);
}

void MyGuiManager::_SwitchToNextScene()
{
    mPreviousScene = mCurrentScene;
    mCurrentScene = mNextScene;
    if (mCurrentScene)
        mCurrentScene->SetState(EBaseState::LoadAssetBundle);
}

void MyGuiManager::_UpdateHUD(float deltaTime)
{
    MyGuiHUD* hud = CurrentHUD();
    // While the current screen hides the HUD its state stands still, whatever it is set to; it
    // moves on when a screen with a HUD becomes current.
    if (!hud || !mCurrentScene || mCurrentScene->IsHideHUD())
        return;
    while (true) {
        switch (hud->State()) {
        case EBaseState::LoadAssetBundle:
            if (!hud->OnGuiLoadAssetBundle())
                return;
            hud->SetState(EBaseState::Init);
            continue;
        case EBaseState::Init:
            // A HUD whose object still exists is not initialised a second time and enters in the
            // same frame.
            if (hud->RootObject() && hud->IsLoaded()) {
                hud->SetState(EBaseState::Enter);
                continue;
            }
            hud->OnGuiInit();
            hud->SetState(EBaseState::Enter);
            return;
        case EBaseState::Enter:
            hud->OnGuiEnter();
            // Unlike a screen, the HUD does not wait for the result of OnGuiVisible and counts as
            // running from the next frame on.
            hud->OnGuiVisible();
            hud->SetState(EBaseState::Update);
            return;
        case EBaseState::Update:
            hud->OnGuiUpdate(deltaTime);
            return;
        case EBaseState::Exit:
            hud->OnGuiExit();
            hud->SetState(EBaseState::Invisible);
            hud->OnGuiInvisible();
            return;
        case EBaseState::Idle:
        case EBaseState::Visible:
        case EBaseState::Invisible:
            return;
        }
    }
}

// ---- Popups -----------------------------------------------------------------------------------------

std::shared_ptr<MyGuiPopup> MyGuiManager::ShowPopup(EPopupID popupID, std::any attachedData, Action onCloseCallback)
{
    // IDs with a number below 3 may be shown several times at once: two calls with ID 2 give two
    // popups, while two calls with ID 3 reuse the same one. Renumbering the popup IDs therefore
    // changes this behaviour.
    const bool isDialog = static_cast<int32_t>(popupID) < 3;
    return _ShowPopup(popupID, isDialog, std::move(attachedData), std::move(onCloseCallback));
}

std::shared_ptr<MyGuiPopup> MyGuiManager::ShowRepeatablePopup(EPopupID popupID, std::any attachedData, Action onCloseCallback)
{
    return _ShowPopup(popupID, true, std::move(attachedData), std::move(onCloseCallback));
}

std::shared_ptr<MyGuiPopup> MyGuiManager::ShowFloatPopup(EPopupID popupID, std::any attachedData)
{
    return _ShowFloatPopup(popupID, false, std::move(attachedData));
}

std::shared_ptr<MyGuiPopup> MyGuiManager::ShowRepeatableFloatPopup(EPopupID popupID, std::any attachedData)
{
    return _ShowFloatPopup(popupID, true, std::move(attachedData));
}

std::shared_ptr<MyGuiPopup> MyGuiManager::_CreatePopup(EPopupID popupID, bool isFloat, bool isRepeatable)
{
    auto it = mDictPopupConfig.find(popupID);
    if (it == mDictPopupConfig.end())
        return nullptr;
    const MyGuiConfigPopup& config = it->second;
    // The registry's object is taken over by a shared pointer, because the popup list, the current
    // popup and the caller hold it together.
    std::shared_ptr<MyGuiPopup> popup = engine::Registry::Create<MyGuiPopup>(RegisteredName(config.ScriptName),
        { config.ID, config.TemplateName, isFloat, isRepeatable });
    if (popup)
        popup->SetAssetBundle(config.AssetBundleURL, config.AssetBundleVersion);
    return popup;
}

std::shared_ptr<MyGuiPopup> MyGuiManager::_ShowPopup(EPopupID popupID, bool isRepeatable, std::any attachedData, Action onCloseCallback)
{
    std::shared_ptr<MyGuiPopup> popup;
    // A non-repeatable popup is looked up by ID in the list, which also finds a parked one. The
    // test for null is needed because a slot stays empty for a while after its popup has ended.
    if (!isRepeatable) {
        auto found = std::find_if(mListPopup.begin(), mListPopup.end(), [&](auto& entry) { return entry && entry->ID() == popupID; });
        if (found != mListPopup.end())
            popup = *found;
    }
    const bool isNew = !popup;
    if (isNew)
        popup = _CreatePopup(popupID, false, isRepeatable);
    if (!popup) {
        engine::Log::Error("[MyGuiManager] _ShowPopup(): Could not create popup " + ToString(popupID) + ". Please re-check popup config.");
        return nullptr;
    }
    // Until the new popup enters, none is current, so a popup underneath does not answer the back
    // key in the meantime.
    mCurrentPopup = nullptr;
    // A showing that has entered is left first, so that entering again attaches its listeners once.
    if (popup->_isEntered) {
        popup->OnGuiExit();
        popup->_isEntered = false;
        popup->SetState(EBaseState::LoadAssetBundle);
    } else if (popup->State() == EBaseState::Idle && popup->IsLoaded()) {
        // A parked popup is still loaded, so it skips the bundle and init states and enters
        // directly.
        popup->SetState(EBaseState::Enter);
    } else {
        popup->SetState(EBaseState::LoadAssetBundle);
    }
    // Data and callback must be in place before the step below, since for a parked popup that step
    // already runs OnGuiEnter.
    popup->SetAttachedData(std::move(attachedData));
    popup->SetOnCloseCallback(std::move(onCloseCallback));
    _UpdatePopup(popup, 0.0f);
    // Added only after its first step, and only when new; a reused popup already has its place in
    // the list.
    if (isNew)
        mListPopup.push_back(popup);
    return popup;
}

std::shared_ptr<MyGuiPopup> MyGuiManager::_ShowFloatPopup(EPopupID popupID, bool isRepeatable, std::any attachedData)
{
    // There is no search for an existing popup as in _ShowPopup: each successful call creates
    // another object, which leaves the list when it ends unless it is retainable.
    auto popup = _CreatePopup(popupID, true, isRepeatable);
    if (!popup) {
        engine::Log::Error("[MyGuiManager] _ShowFloatPopup(): Could not create float popup " + ToString(popupID)
            + ". Please re-check popup config.");
        return nullptr;
    }
    if (!isRepeatable)
        mCurrentFloatPopup = nullptr;
    popup->SetAttachedData(std::move(attachedData));
    popup->SetState(EBaseState::LoadAssetBundle);
    _UpdatePopup(popup, 0.0f);
    mListFloatPopup.push_back(popup);
    return popup;
}

void MyGuiManager::_UpdatePopupList(std::vector<std::shared_ptr<MyGuiPopup>>& list, float deltaTime)
{
    // Walking backwards means that erasing a slot does not shift those still to come, and that a
    // popup appended by another popup's code waits for the next frame.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        // A popup's code can make the list shorter during the walk, so the index is checked again
        // before it is used.
        if (static_cast<size_t>(i) >= list.size())
            continue;
        if (!list[static_cast<size_t>(i)]) {
            list.erase(list.begin() + i);
            continue;
        }
        // Held here: the popup's own code may drop it from the list while it runs.
        std::shared_ptr<MyGuiPopup> popup = list[static_cast<size_t>(i)];
        if (_UpdatePopup(popup, deltaTime))
            continue;
        // The slot is searched again because the list may have changed during the step. It is
        // emptied rather than erased, and the next walk removes it: A, B, C becomes A, empty, C
        // when B ends, and A, C one frame later. Code that reads the lists must therefore expect
        // null entries.
        auto slot = std::find(list.begin(), list.end(), popup);
        if (slot != list.end())
            slot->reset();
    }
}

// Advances one popup as far as it can go in this frame. The result tells whether the popup stays
// in its list; false comes only from one that has ended and is not retained.
bool MyGuiManager::_UpdatePopup(const std::shared_ptr<MyGuiPopup>& popup, float deltaTime)
{
    const bool isFloat = popup->IsFloat();
    std::shared_ptr<MyGuiPopup>& current = isFloat ? mCurrentFloatPopup : mCurrentPopup;
    while (true) {
        switch (popup->State()) {
        case EBaseState::LoadAssetBundle:
            if (!popup->OnGuiLoadAssetBundle())
                return true;
            popup->SetState(EBaseState::Init);
            continue;
        case EBaseState::Init:
            // A popup shown again through the bundle state may still be loaded, and then it is not
            // initialised twice.
            if (!popup->IsLoaded())
                popup->OnGuiInit();
            popup->SetState(EBaseState::Enter);
            return true;
        case EBaseState::Enter:
            // The popup becomes current before OnGuiEnter runs, so code called from there already
            // sees it as the current one.
            current = popup;
            popup->OnGuiEnter();
            popup->_isEntered = true;
            popup->SetState(EBaseState::Visible);
            UpdatePopupOverlay();
            return true;
        case EBaseState::Visible:
            if (!popup->OnGuiVisible())
                return true;
            popup->SetState(EBaseState::Update);
            continue;
        case EBaseState::Update:
            popup->OnGuiUpdate(deltaTime);
            // OnGuiUpdate may have hidden the popup, hence the second look at its state. Only the
            // current normal popup may take the key; floating ones do not react to it.
            if (!isFloat && popup->State() == EBaseState::Update && current == popup && _TakeBackKey())
                popup->OnGuiBackKey();
            return true;
        case EBaseState::Exit:
            popup->OnGuiExit();
            popup->_isEntered = false;
            popup->SetState(EBaseState::Invisible);
            return true;
        case EBaseState::Invisible: {
            bool isAlive = true;
            // The close callback may have shown this popup again: then it is neither parked nor destroyed.
            if (popup->OnGuiInvisible() && popup->State() == EBaseState::Invisible) {
                // The next popup in front takes over as current. The one that is ending is in
                // state Invisible, so the search does not return it.
                if (current == popup)
                    current = isFloat ? nullptr : _TopShownPopup(mListPopup);
                if (popup->IsRetainable()) {
                    // A retained popup is parked: it keeps its object and its list slot, and
                    // _ShowPopup can bring it back from Idle.
                    popup->SetState(EBaseState::Idle);
                    if (auto* root = popup->RootObject())
                        root->SetActive(false);
                } else {
                    if (auto* root = popup->RootObject())
                        engine::Destroy(root);
                    isAlive = false;
                }
            }
            // This runs on each frame of the leaving phase, so the overlay is placed anew when the
            // popup above it has gone.
            if (!isFloat)
                UpdatePopupOverlay();
            return isAlive;
        }
        case EBaseState::Idle:
            return true;
        }
    }
}

std::shared_ptr<MyGuiPopup> MyGuiManager::_TopShownPopup(const std::vector<std::shared_ptr<MyGuiPopup>>& list)
{
    std::shared_ptr<MyGuiPopup> top;
    // Popups without an object count as index -1, and starting at -2 lets even these be chosen
    // when there is nothing else. Equal indices go to the later entry. With indices 3, 5 and none,
    // the popup at 5 wins.
    int topIndex = -2;
    for (const auto& popup : list) {
        if (!popup || !IsEnteredOrEntering(popup->State()))
            continue;
        const int index = popup->RootObject() ? popup->RootObject()->SiblingIndex() : -1;
        if (index >= topIndex) {
            top = popup;
            topIndex = index;
        }
    }
    return top;
}

bool MyGuiManager::_IsAnyPopupShowing() const
{
    return std::any_of(mListPopup.begin(), mListPopup.end(), [](auto& popup) { return popup && popup->IsShowing(); });
}

// Returns whether there was a popup to hide. The choice follows the order of the objects in their
// layer, not the order in which the popups were shown.
bool MyGuiManager::_HideTopPopup(const std::vector<std::shared_ptr<MyGuiPopup>>& list)
{
    auto top = _TopShownPopup(list);
    if (!top)
        return false;
    top->Hide();
    return true;
}

void MyGuiManager::HideCurrentPopup()
{
    _HideTopPopup(mListPopup);
}

void MyGuiManager::HideCurrentFloatPopup()
{
    _HideTopPopup(mListFloatPopup);
}

void MyGuiManager::HideAllPopups(bool isHidePopup, bool isHideFloatPopup)
{
    // Copies: a popup's own Hide may show another one.
    if (isHidePopup)
        for (auto popup : std::vector(mListPopup))
            if (popup && popup->IsActive())
                popup->Hide();
    if (isHideFloatPopup)
        for (auto popup : std::vector(mListFloatPopup))
            if (popup)
                popup->Hide();
}

void MyGuiManager::UpdatePopupOverlay()
{
    // Without an overlay, as while the engine scene changes, there is nothing to place and no
    // routine is started.
    if (mCurrentPopupOverlay)
        MyPrivateCoroutiner::Start(POPUP_OVERLAY_ROUTINE_KEY, _DoUpdatePopupOverlay());
}

engine::Routine MyGuiManager::_DoUpdatePopupOverlay()
{
    // The handle is taken before the routine is suspended. After the wait the manager may be gone,
    // and this has to be tested before a member is touched.
    engine::Handle<MyGuiManager> self(this);
    _PlacePopupOverlay();
    // The frame of waiting lets a popup that has just ended lose its slot in the list; until then
    // it would still count as showing and the overlay would stay up.
    co_await engine::NextFrame {};
    if (!self || !mCurrentPopupOverlay || !mCurrentPopupOverlay->RootObject() || !mCanvasOnTopPopup)
        co_return;
    if (IsShowingLoadingIndicator() || _IsPopupAboveIdle())
        _PlacePopupOverlay();
    else {
        // The overlay may be lying in the loading indicator's layer, so it is brought back to the
        // popup layer before it is hidden.
        mCurrentPopupOverlay->Transform()->SetParent(mCanvasOnTopPopup->GetTransform(), false);
        mCurrentPopupOverlay->Transform()->SetAsFirstSibling();
        mCurrentPopupOverlay->Hide();
    }
}

bool MyGuiManager::_IsPopupAboveIdle() const
{
    // A popup that is still loading its bundle counts already, so the overlay stays up when one
    // popup closes and the next is on its way.
    return std::any_of(mListPopup.begin(), mListPopup.end(),
        [](auto& popup) { return popup && popup->State() != EBaseState::Idle && popup->State() != EBaseState::Init; });
}

void MyGuiManager::_PlacePopupOverlay()
{
    MyGuiPopupOverlay* overlay = mCurrentPopupOverlay.get();
    engine::GameObject* root = overlay ? overlay->RootObject() : nullptr;
    if (!root)
        return;
    engine::Transform* transform = root->GetTransform();
    // The loading indicator goes before the popups: the overlay moves into its layer as first
    // child, behind the indicator and in front of the popup layers.
    if (IsShowingLoadingIndicator() && mCanvasOnTopLoadingIndicator) {
        transform->SetParent(mCanvasOnTopLoadingIndicator->GetTransform(), false);
        transform->SetAsFirstSibling();
        overlay->Show();
        return;
    }
    if (!mCanvasOnTopPopup)
        return;
    engine::GameObject* layer = mCanvasOnTopPopup.Get();
    // The overlay has to be in the popup layer before the loop, because both the child count and
    // the comparison of sibling indices assume that it is one of the children.
    if (root->Parent() != layer)
        transform->SetParent(layer->GetTransform(), false);
    // The search starts at the last child, so the first active one met is the popup in front. If
    // there is none, the overlay's visibility is left as it is and _DoUpdatePopupOverlay decides
    // about hiding it.
    for (int i = layer->ChildCount() - 1; i >= 0; --i) {
        engine::GameObject* child = layer->Child(i);
        if (!child->ActiveSelf() || child->Name() == root->Name())
            continue;
        // Directly below that child, wherever the overlay comes from.
        const int own = root->SiblingIndex();
        // Taking the overlay out from below the child moves the child down by one. With the
        // overlay at 1 and the child at 3 the target is 2, and the child ends up at 3 again. With
        // the overlay at 4 and the child at 2 nothing below shifts, so the target is 2 and the
        // child moves to 3.
        transform->SetSiblingIndex(own < i ? i - 1 : i);
        overlay->Show();
        return;
    }
}

} // namespace MyClasses::UI
