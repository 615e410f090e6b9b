#pragma once
#include "engine/GameObject.h"
#include "engine/Instantiate.h"

#include <memory>
#include <string>
#include <vector>

namespace MyClasses {

// Copies of one template: handed-out ones (active, in the occupied list) and parked ones (inactive,
// under the "Free" holder, in the free list, oldest first). Instances are never destroyed here.
class MyPool {
public:
    // `path` is the pool's key, a resource path or a template name.
    MyPool(std::string path, engine::GameObject* rootFree, engine::GameObject* rootOccupied);

    const std::string& Name() const { return mPath; }
    void SetTemplate(std::shared_ptr<engine::Template> source) { mTemplate = std::move(source); }

    // The longest-parked inactive instance, else a new one; null when there is no template.
    engine::GameObject* Use();
    // A new instance under "Occupied", named after the key's last segment; null when there is no template.
    engine::GameObject* Create();
    // Parks the object under "Free", inactive; parking it twice keeps one entry.
    void Return(engine::GameObject* obj);

private:
    std::string mPath;
    std::string mObjectName;
    std::shared_ptr<engine::Template> mTemplate;
    engine::Handle<engine::GameObject> mFree;
    engine::Handle<engine::GameObject> mOccupied;
    std::vector<engine::Handle<engine::GameObject>> mListFreeObject;
    std::vector<engine::Handle<engine::GameObject>> mListOccupiedObject;
};

} // namespace MyClasses
