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
    return mAssetBundleURL.empty() || mIsAssetBundleLoaded;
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

engine::GameObject* MyGuiBase::_CopyTemplate(std::string_view className, const std::string& path, engine::GameObject* layer,
    const std::string& name)
{
    auto source = engine::Resources::Load<engine::Template>(path);
    if (!source) {
        engine::Log::Error("[" + std::string(className) + "] OnGuiInit(): Could not find file \"" + path + "\".");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(source, layer ? layer->GetTransform() : nullptr, false);
    if (copy)
        copy->SetName(name);
    return copy;
}

} // namespace MyClasses::UI
