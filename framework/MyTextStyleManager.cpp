/*
 * Serves text style records by style number from a shared table, which is loaded when the
 * component is enabled.
 */
#include "framework/MyTextStyleManager.h"

#include "engine/Registry.h"
#include "framework/MyStyleManagerAccess.h"
#include "framework/MyTextStyleConfig.h"

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyTextStyleManager, "MyClasses::MyTextStyleManager");

MyTextStyleManager* MyTextStyleManager::Instance() { return detail::StyleManagerInstance(mInstance, mSingletonLock); }

void MyTextStyleManager::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "config", mConfig); }

const std::vector<std::optional<MyTextStyleManager::MyTextStyleInfo>>& MyTextStyleManager::Infos() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<std::optional<MyTextStyleInfo>> none;
    return mConfig ? mConfig->Infos : none;
}

void MyTextStyleManager::LoadConfig()
{
    // A table that is already set is kept, and nothing is loaded.
    if (!mConfig)
        mConfig = detail::LoadStyleConfig<MyTextStyleConfig>("MyTextStyleManager", "MyTextStyleConfig");
}

const MyTextStyleManager::MyTextStyleInfo* MyTextStyleManager::GetInfo(EStyle type) const { return detail::StyleInfoAt(Infos(), type); }

} // namespace MyClasses
