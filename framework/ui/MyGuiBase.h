#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/MyAssetBundleManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}

namespace MyClasses::UI {

enum class EBaseState : int32_t {
    Idle = 0,
    LoadAssetBundle = 1,
    Init = 2,
    Enter = 3,
    Visible = 4,
    Update = 5,
    Exit = 6,
    Invisible = 7,
};

// What every screen, popup and heads-up display shares: the lifecycle state that MyGuiManager drives
// frame by frame, the root object made from a template, and an optional bundle holding that template.
// Derived classes call the base first in every lifecycle override.
class MyGuiBase {
public:
    using AssetBundle = MyAssetBundleManager::AssetBundle;

    explicit MyGuiBase(std::string templateName);
    virtual ~MyGuiBase() = default;
    MyGuiBase(const MyGuiBase&) = delete;
    MyGuiBase& operator=(const MyGuiBase&) = delete;

    EBaseState State() const { return mState; }
    void SetState(EBaseState state) { mState = state; }
    engine::GameObject* RootObject() const { return mRootObject.Get(); }
    void SetRootObject(engine::GameObject* rootObject) { mRootObject = rootObject; }
    // Null without a root object.
    engine::Transform* Transform() const;
    // The root object exists, is itself active, and the element is not idle.
    bool IsActive() const;
    const std::string& TemplateName() const { return mTemplateName; }
    const std::shared_ptr<AssetBundle>& Bundle() const { return mAssetBundle; }
    bool IsUseAssetBundle() const { return !mAssetBundleURL.empty(); }
    const std::string& AssetBundleURL() const { return mAssetBundleURL; }
    int AssetBundleVersion() const { return mAssetBundleVersion; }
    bool IsLoaded() const { return mIsLoaded; }
    void SetIsLoaded(bool isLoaded) { mIsLoaded = isLoaded; }

    void SetAssetBundle(std::string url, int versionCode);
    // Asked every frame in LoadAssetBundle until true; a bundle already cached answers true at once.
    bool OnGuiLoadAssetBundle();

    virtual void OnGuiInit();
    // Activates the root object.
    virtual void OnGuiEnter();
    virtual bool OnGuiVisible() { return true; }
    // Seconds of game time since the last frame.
    virtual void OnGuiUpdate(float deltaTime) { (void)deltaTime; }
    virtual void OnGuiExit() { }
    virtual bool OnGuiInvisible() { return true; }
    // Forgets the load, so that the next showing loads again.
    virtual void OnGuiDestroy();

protected:
    // A copy of the template under `layer` with the template's own local layout: the resource at
    // `directory` + template name, or the bundle's asset of that name when a bundle address is set.
    // Named `name` when one is given. Null, after an error line naming `className`, when it is missing.
    engine::GameObject* _CopyTemplate(std::string_view className, std::string_view directory, engine::GameObject* layer,
        const std::string& name) const;
    // The bundle cache's completion.
    void _OnLoadAssetBundleComplete(std::shared_ptr<AssetBundle> bundle);

    EBaseState mState { EBaseState::Idle };
    engine::Handle<engine::GameObject> mRootObject;
    std::shared_ptr<AssetBundle> mAssetBundle;
    std::string mAssetBundleURL;
    std::string mTemplateName;
    int mAssetBundleVersion { 0 };
    bool mIsAssetBundleLoading { false };
    bool mIsAssetBundleLoaded { false };
    bool mIsLoaded { false };

private:
    // Bundle loads answer later through weak copies: an element gone by then hears nothing.
    std::shared_ptr<MyGuiBase*> _life { std::make_shared<MyGuiBase*>(this) };
};

} // namespace MyClasses::UI
