#include "framework/MyImageStyleManager.h"

#include "engine/Registry.h"
#include "framework/MyStyleManagerAccess.h"
#include "framework/MyImageStyleConfig.h"

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyImageStyleManager, "MyClasses::MyImageStyleManager");

MyImageStyleManager* MyImageStyleManager::Instance() { return detail::StyleManagerInstance(mInstance, mSingletonLock); }

void MyImageStyleManager::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "config", mConfig); }

const std::vector<std::optional<MyImageStyleManager::MyImageStyleInfo>>& MyImageStyleManager::Infos() const
{
    static const std::vector<std::optional<MyImageStyleInfo>> none;
    return mConfig ? mConfig->Infos : none;
}

void MyImageStyleManager::LoadConfig()
{
    if (!mConfig)
        mConfig = detail::LoadStyleConfig<MyImageStyleConfig>("MyImageStyleManager", "MyImageStyleConfig");
}

const MyImageStyleManager::MyImageStyleInfo* MyImageStyleManager::GetInfo(EStyle style) const { return detail::StyleInfoAt(Infos(), style); }

} // namespace MyClasses
