#pragma once
#include "engine/AsyncOperation.h"
#include "engine/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Loads an engine scene by name over several frames; on completion the old scenes are unloaded
// (their objects destroyed) and the new one is active, its objects awake.
class SceneLoad : public AsyncOperation {
public:
    explicit SceneLoad(std::string name) : _name(std::move(name)) { }
    const std::string& SceneName() const { return _name; }
    // True when the scene file was missing or unreadable; nothing was changed then.
    bool Failed() const { return _failed; }

protected:
    void Step() override;

private:
    std::string _name;
    int _stage { 0 };
    bool _failed { false };
    std::shared_ptr<class JsonAsset> _data;
};

class SceneManager {
public:
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    // The scene that holds objects kept across loads.
    static Scene* PersistentScene();
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);

    // Scene files are "Scenes/<name>" under the resource folder.
    static std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    static bool LoadScene(const std::string& name);

    static void DontDestroyOnLoad(GameObject* go);

    // Active objects only, across the loaded scenes and the persistent set.
    template<class T>
    static T* FindObjectOfType();
    template<class T>
    static std::vector<T*> FindObjectsOfType();

    // Destroys every scene and object and starts over with one empty active scene.
    static void Reset();

private:
    friend class SceneLoad;
    static std::vector<Scene*> AllForSearch();
    static bool Activate(const std::string& name, const class JsonAsset& data);
};

template<class T>
T* SceneManager::FindObjectOfType()
{
    for (auto* scene : AllForSearch())
        for (auto* root : scene->GetRootGameObjects())
            if (auto* found = root->GetComponentInChildren<T>(false))
                return found;
    return nullptr;
}

template<class T>
std::vector<T*> SceneManager::FindObjectsOfType()
{
    std::vector<T*> found;
    for (auto* scene : AllForSearch())
        for (auto* root : scene->GetRootGameObjects()) {
            auto part = root->GetComponentsInChildren<T>(false);
            found.insert(found.end(), part.begin(), part.end());
        }
    return found;
}

} // namespace engine
