#pragma once
#include "engine/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One loaded engine scene: a name and its ordered root objects, which it owns.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) { }
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Lifecycle;

    std::string _name;
    bool _loaded { true };
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
