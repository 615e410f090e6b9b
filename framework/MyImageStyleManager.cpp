#include "framework/MyImageStyleManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "framework/MyImageStyleConfig.h"

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyImageStyleManager, "MyClasses::MyImageStyleManager");

MyImageStyleManager* MyImageStyleManager::Instance()
{
    if (MyImageStyleManager* live = mInstance.Get())
        return live;
    std::lock_guard guard(mSingletonLock);
    MyImageStyleManager* manager = detail::FindOrCreateComponent<MyImageStyleManager>(mInstance, mSingletonLock, false);
    // One placed in a scene is kept across loads too.
    if (engine::Application::IsPlaying())
        engine::SceneManager::DontDestroyOnLoad(manager->GetGameObject());
    return manager;
}

void MyImageStyleManager::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "config", mConfig); }

const std::vector<std::optional<MyImageStyleManager::MyImageStyleInfo>>& MyImageStyleManager::Infos() const
{
    static const std::vector<std::optional<MyImageStyleInfo>> none;
    return mConfig ? mConfig->Infos : none;
}

void MyImageStyleManager::LoadConfig()
{
    if (mConfig)
        return;
    const std::string path = std::string(CONFIG_DIRECTORY) + "MyImageStyleConfig" + ".asset";
    mConfig = engine::Resources::Load<MyImageStyleConfig>(path);
    if (!mConfig)
        engine::Log::Error("[MyImageStyleManager] LoadConfig(): Could not find file \"" + path + "\"");
}

const MyImageStyleManager::MyImageStyleInfo* MyImageStyleManager::GetInfo(EStyle style) const
{
    const int number = static_cast<int>(style);
    const auto& infos = Infos();
    if (number <= static_cast<int>(EStyle::UNDEFINED) || number >= static_cast<int>(EStyle::Length) || static_cast<size_t>(number) >= infos.size())
        return nullptr;
    const auto& info = infos[static_cast<size_t>(number)];
    return info ? &*info : nullptr;
}

} // namespace MyClasses
