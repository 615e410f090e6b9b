/*
 * Keeps the list of scenes and switches between them. A switch reads a JSON document, destroys the
 * objects of the scenes other than the persistent one, then builds and refreshes the new scene's
 * roots. LoadScene() does this within the call, SceneLoad over several steps, and both end in
 * Activate(). Objects that must survive a switch are moved to the persistent scene, which is
 * created when first needed.
 */
#include "engine/SceneManager.h"

#include "engine/JsonAsset.h"
#include "engine/Lifecycle.h"
#include "engine/Transform.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateBuilder.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* PERSISTENT_SCENE = "DontDestroyOnLoad";

struct SceneState {
    // Held by unique_ptr, so a Scene pointer stays valid when the vector grows, until its entry is
    // erased.
    std::vector<std::unique_ptr<Scene>> Scenes;
    Scene* Active { nullptr };
    Scene* Persistent { nullptr };
};

SceneState& S()
{
    static SceneState state;
    // Guarantees a scene and a non-null Active even before the first load.
    if (state.Scenes.empty()) {
        state.Scenes.push_back(std::make_unique<Scene>("Untitled"));
        state.Active = state.Scenes.back().get();
    }
    return state;
}

void UnloadScene(Scene* scene)
{
    // Roots are fetched anew each turn, because destroying one object may remove or add others.
    // DestroyImmediate() must take the object out of the scene, or the loop would not end.
    while (!scene->GetRootGameObjects().empty())
        Lifecycle::DestroyImmediate(scene->GetRootGameObjects().front());
}
} // namespace

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (auto& r : _roots)
        roots.push_back(r.get());
    return roots;
}

Scene* SceneManager::ActiveScene() { return S().Active; }

void SceneManager::SetActiveScene(Scene* scene)
{
    // Null and the persistent scene are ignored, so Active stays on an ordinary scene.
    if (scene && scene != S().Persistent)
        S().Active = scene;
}

Scene* SceneManager::PersistentScene()
{
    auto& s = S();
    if (!s.Persistent) {
        s.Scenes.push_back(std::make_unique<Scene>(PERSISTENT_SCENE));
        s.Persistent = s.Scenes.back().get();
    }
    return s.Persistent;
}

int SceneManager::SceneCount() { return static_cast<int>(S().Scenes.size()); }

Scene* SceneManager::GetSceneAt(int index)
{
    auto& scenes = S().Scenes;
    // Positions shift on a switch: with "Untitled" at 0 and the persistent scene at 1, the
    // persistent scene moves to 0 and the new one gets 1.
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name)
{
    for (auto& scene : S().Scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::AllForSearch()
{
    std::vector<Scene*> all;
    for (auto& scene : S().Scenes)
        all.push_back(scene.get());
    return all;
}

void SceneLoad::Step()
{
    switch (_stage++) {
    case 0:
        _data = Resources::Load<JsonAsset>("Scenes/" + _name);
        // Checked before anything is destroyed, so a failed load leaves the current scenes in
        // place.
        if (!_data || !_data->Data.is_object()) {
            Log::Error("[SceneManager] LoadSceneAsync(): Could not find file \"Scenes/" + _name + "\"");
            _failed = true;
            Complete();
            return;
        }
        SetProgress(0.5f);
        return;
    case 1:
        SetProgress(0.9f);
        return;
    default:
        SceneManager::Activate(_name, *_data);
        // Lets go of the document, so that UnloadUnused() can drop it from the cache.
        _data.reset();
        Complete();
    }
}

// `data` must hold a JSON object, as both callers check, because value() throws on other types.
bool SceneManager::Activate(const std::string& name, const JsonAsset& data)
{
    auto& s = S();
    PersistentScene();
    std::vector<Scene*> old;
    for (auto& scene : s.Scenes)
        if (scene.get() != s.Persistent)
            old.push_back(scene.get());
    for (auto* scene : old) {
        UnloadScene(scene);
        scene->_loaded = false;
    }
    // Erased only after all old scenes are emptied, so code that runs during the destruction still
    // finds Active pointing at a live scene.
    std::erase_if(s.Scenes, [&](auto& scene) { return std::find(old.begin(), old.end(), scene.get()) != old.end(); });

    s.Scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = s.Scenes.back().get();
    // Set before building, so a query for the active scene meanwhile gets the new one.
    s.Active = scene;
    // A document without "roots" gives an empty scene.
    auto roots = TemplateBuilder::BuildScene(data.Data.value("roots", nlohmann::json::array()), scene);
    std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
    // Refreshing starts only once all roots are built, and each handle is read just before its
    // turn.
    for (auto& root : handles)
        Lifecycle::Refresh(root.Get());
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name)
{
    auto op = std::make_shared<SceneLoad>(name);
    AsyncOperation::Track(op);
    return op;
}

bool SceneManager::LoadScene(const std::string& name)
{
    auto data = Resources::Load<JsonAsset>("Scenes/" + name);
    if (!data || !data->Data.is_object()) {
        Log::Error("[SceneManager] LoadScene(): Could not find file \"Scenes/" + name + "\"");
        return false;
    }
    return Activate(name, *data);
}

void SceneManager::DontDestroyOnLoad(GameObject* go)
{
    if (!go || !go->IsAlive())
        return;
    // The whole tree moves with its root, even when `go` is a child deep inside it.
    GameObject* root = go->GetTransform()->Root()->GetGameObject();
    Scene* persistent = PersistentScene();
    if (root->GetScene() == persistent)
        return;
    auto owned = root->TakeFromOwner();
    if (owned)
        GameObject::Place(std::move(owned), nullptr, persistent, -1);
}

void SceneManager::Reset()
{
    auto& s = S();
    for (auto& scene : s.Scenes)
        UnloadScene(scene.get());
    // Flushed while the scenes still exist. Unlike Activate(), this method empties the persistent
    // scene too, and PersistentScene() makes a new one on demand.
    Lifecycle::FlushDestroyed();
    s.Scenes.clear();
    s.Persistent = nullptr;
    s.Scenes.push_back(std::make_unique<Scene>("Untitled"));
    s.Active = s.Scenes.back().get();
}

} // namespace engine
