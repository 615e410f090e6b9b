#pragma once
#include "engine/Behaviour.h"
#include "engine/Instantiate.h"
#include "framework/MyPool.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace MyClasses {

// Pools keyed by resource path or template name, each under a holder child named with the key that
// has the two children "Free" and "Occupied". Instances are taken with Use and given back with Return,
// never destroyed.
class MyPoolManager : public engine::Behaviour {
public:
    static constexpr const char* GROUP_FREE = "Free";
    static constexpr const char* GROUP_OCCUPIED = "Occupied";

    // Found among the loaded objects or created on a persistent object "MyPoolManager".
    static MyPoolManager* Instance();

    // From the pool of the resource at `path`; `isForceCreate` makes a new instance even when one is parked.
    engine::GameObject* Use(const std::string& path, bool isForceCreate);
    // From the pool keyed by the template's name; the template replaces the pool's for new instances.
    engine::GameObject* Use(const std::shared_ptr<engine::Template>& source);
    // Ignored for objects that no known pool made.
    void Return(engine::GameObject* obj);

private:
    MyPool& _MakePool(const std::string& key);

    std::map<std::string, std::unique_ptr<MyPool>> mDictPooler;

    static inline std::recursive_mutex mSingletonLock;
    static inline engine::Handle<MyPoolManager> mInstance;
};

} // namespace MyClasses
