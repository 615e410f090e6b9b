#include "framework/MyTextStyleManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "framework/MyTextStyleConfig.h"

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyTextStyleManager, "MyClasses::MyTextStyleManager");

MyTextStyleManager* MyTextStyleManager::Instance()
{
    if (MyTextStyleManager* live = mInstance.Get())
        return live;
    std::lock_guard guard(mSingletonLock);
    MyTextStyleManager* manager = detail::FindOrCreateComponent<MyTextStyleManager>(mInstance, mSingletonLock, false);
    // One placed in a scene is kept across loads too.
    if (engine::Application::IsPlaying())
        engine::SceneManager::DontDestroyOnLoad(manager->GetGameObject());
    return manager;
}

void MyTextStyleManager::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "config", mConfig); }

const std::vector<std::optional<MyTextStyleManager::MyTextStyleInfo>>& MyTextStyleManager::Infos() const
{
    static const std::vector<std::optional<MyTextStyleInfo>> none;
    return mConfig ? mConfig->Infos : none;
}

void MyTextStyleManager::LoadConfig()
{
    if (mConfig)
        return;
    const std::string path = std::string(CONFIG_DIRECTORY) + "MyTextStyleConfig" + ".asset";
    mConfig = engine::Resources::Load<MyTextStyleConfig>(path);
    if (!mConfig)
        engine::Log::Error("[MyTextStyleManager] LoadConfig(): Could not find file \"" + path + "\"");
}

const MyTextStyleManager::MyTextStyleInfo* MyTextStyleManager::GetInfo(EStyle type) const
{
    const int number = static_cast<int>(type);
    const auto& infos = Infos();
    if (number <= static_cast<int>(EStyle::UNDEFINED) || number >= static_cast<int>(EStyle::Length) || static_cast<size_t>(number) >= infos.size())
        return nullptr;
    const auto& info = infos[static_cast<size_t>(number)];
    return info ? &*info : nullptr;
}

} // namespace MyClasses
