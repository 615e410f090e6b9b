/*
 * Holds the bundle loading and template copying shared by interface elements. An element with a
 * bundle address is polled through OnGuiLoadAssetBundle until the bundle has answered;
 * _CopyTemplate then instantiates the template from it, or from resources when no address is set.
 * Two flags carry the progress between polls, and OnGuiDestroy clears them so that the cycle can
 * run again.
 */
#include "framework/ui/MyGuiBase.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace MyClasses::UI {

MyGuiBase::MyGuiBase(std::string templateName)
    : mTemplateName(std::move(templateName))
{
}

engine::Transform* MyGuiBase::Transform() const
{
    return mRootObject ? mRootObject->GetTransform() : nullptr;
}

bool MyGuiBase::IsActive() const
{
    return mRootObject && mRootObject->ActiveSelf() && mState != EBaseState::Idle;
}

void MyGuiBase::SetAssetBundle(std::string url, int versionCode)
{
    mAssetBundleURL = std::move(url);
    mAssetBundleVersion = versionCode;
}

bool MyGuiBase::OnGuiLoadAssetBundle()
{
    if (mAssetBundleURL.empty() || mIsAssetBundleLoaded)
        return true;
    if (mIsAssetBundleLoading)
        return false;
    mIsAssetBundleLoading = true;
    // The callback holds only a weak copy of the life token, so a bundle that arrives after this
    // element is destroyed is dropped instead of touching freed memory.
    std::weak_ptr<MyGuiBase*> life = _life;
    MyAssetBundleManager::Load(
        mAssetBundleURL, mAssetBundleVersion,
        [life](std::shared_ptr<AssetBundle> bundle) {
            if (auto self = life.lock())
                (*self)->_OnLoadAssetBundleComplete(std::move(bundle));
        },
        MyAssetBundleManager::ECacheMode::UnremovableCache);
    // Load may have run the callback before returning, and then this is already true.
    return mIsAssetBundleLoaded;
}

void MyGuiBase::_OnLoadAssetBundleComplete(std::shared_ptr<AssetBundle> bundle)
{
    mAssetBundle = std::move(bundle);
    // Set even when the bundle is null, which ends the polling; _CopyTemplate then logs the error
    // and returns null.
    mIsAssetBundleLoaded = true;
}

void MyGuiBase::OnGuiInit()
{
    mIsLoaded = true;
}

void MyGuiBase::OnGuiEnter()
{
    if (mRootObject)
        mRootObject->SetActive(true);
}

void MyGuiBase::OnGuiDestroy()
{
    mIsAssetBundleLoading = false;
    mIsAssetBundleLoaded = false;
    mIsLoaded = false;
}

engine::GameObject* MyGuiBase::_CopyTemplate(std::string_view className, std::string_view directory, engine::GameObject* layer,
    const std::string& name) const
{
    const std::string prefix = "[" + std::string(className) + "] OnGuiInit(): ";
    std::shared_ptr<engine::Template> source;
    if (!IsUseAssetBundle()) {
        const std::string path = std::string(directory) + mTemplateName;
        source = engine::Resources::Load<engine::Template>(path);
        if (!source)
            engine::Log::Error(prefix + "Could not find file \"" + path + "\".");
    } else if (!mAssetBundle) {
        engine::Log::Error(prefix + "Asset bundle null.");
    } else if (source = mAssetBundle->LoadAsset(mTemplateName); !source) {
        engine::Log::Error(prefix + "Could not find asset \"" + mTemplateName + "\" in asset bundle \"" + mAssetBundleURL + "\".");
    }
    if (!source)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(source, layer ? layer->GetTransform() : nullptr, false);
    if (copy && !name.empty())
        copy->SetName(name);
    return copy;
}

} // namespace MyClasses::UI
