#pragma once
#include <map>
#include <optional>
#include "engine/Routine.h"
#include "engine/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace MyClasses {

// Loads by resource path and remembers what it loaded. A cached path is answered from the cache by
// every load; `isCache` only decides whether a new load is remembered. A missing resource logs
// "Could not find file" and gives null. Unloading forgets the cached references only.
class MyResourceManager {
public:
    template<class T>
    using OnLoaded = std::function<void(std::shared_ptr<T>)>;
    template<class T>
    using OnLoadedList = std::function<void(std::vector<std::shared_ptr<T>>)>;
    using OnLoading = std::function<void(float progress)>;

    // Shared by every control that uses them; always cached.
    static std::shared_ptr<engine::Material> GetMaterialAlphaMask();
    static std::shared_ptr<engine::Material> GetMaterialDarkening();
    static std::shared_ptr<engine::Material> GetMaterialGrayscale();
    static std::shared_ptr<engine::Material> GetMaterialBlur();

    // The list forms at once keep one entry per path (null where missing); over frames they call
    // back once with only what was found. Every callback is called exactly once.
    static std::shared_ptr<engine::Template> LoadTemplate(const std::string& path, bool isCache);
    static std::vector<std::shared_ptr<engine::Template>> LoadTemplates(const std::vector<std::string>& paths, bool isCache);
    // Reports progress every frame while the load runs; a cached path completes inside the call.
    static void LoadAsyncTemplate(const std::string& path, OnLoading onLoading, OnLoaded<engine::Template> onLoadComplete, bool isCache);
    static void LoadAsyncTemplates(const std::vector<std::string>& paths, OnLoadedList<engine::Template> onLoadComplete, bool isCache);
    static void UnloadTemplates();

    static std::shared_ptr<engine::Material> LoadMaterial(const std::string& path, bool isCache);
    static std::vector<std::shared_ptr<engine::Material>> LoadMaterials(const std::vector<std::string>& paths, bool isCache);
    static void LoadAsyncMaterial(const std::string& path, OnLoaded<engine::Material> onLoadComplete, bool isCache);
    static void LoadAsyncMaterials(const std::vector<std::string>& paths, OnLoadedList<engine::Material> onLoadComplete, bool isCache);
    static void UnloadMaterials();

    static std::shared_ptr<engine::Texture> LoadTexture(const std::string& path, bool isCache);
    static std::vector<std::shared_ptr<engine::Texture>> LoadTextures(const std::vector<std::string>& paths, bool isCache);
    static void LoadAsyncTexture(const std::string& path, OnLoaded<engine::Texture> onLoadComplete, bool isCache);
    static void LoadAsyncTextures(const std::vector<std::string>& paths, OnLoadedList<engine::Texture> onLoadComplete, bool isCache);
    static void UnloadTextures();

    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path, bool isCache);
    static std::vector<std::shared_ptr<engine::Sprite>> LoadSprites(const std::vector<std::string>& paths, bool isCache);
    static void LoadAsyncSprite(const std::string& path, OnLoaded<engine::Sprite> onLoadComplete, bool isCache);
    static void LoadAsyncSprites(const std::vector<std::string>& paths, OnLoadedList<engine::Sprite> onLoadComplete, bool isCache);

    // Atlases: every sprite stored under a path, by name.
    static void LoadAtlas(const std::string& path);
    static std::shared_ptr<engine::Sprite> LoadSpriteFromAtlas(const std::string& atlasPath, const std::string& spriteName, bool isCache);
    static void UnloadAtlas(const std::string& path);
    static void UnloadAllAtlases();

    static void UnloadAll();

private:
    template<class T>
    using Cache = std::unordered_map<std::string, std::shared_ptr<T>>;
    template<class T>
    struct Kind;

    template<class T>
    static std::shared_ptr<T> _Load(const std::string& path, bool isCache);
    template<class T>
    static std::vector<std::shared_ptr<T>> _LoadList(const std::vector<std::string>& paths, bool isCache);
    template<class T>
    static void _LoadAsync(const std::string& path, OnLoading onLoading, OnLoaded<T> onLoadComplete, bool isCache);
    template<class T>
    static engine::Routine _DoLoadAsync(std::string path, OnLoading onLoading, OnLoaded<T> onLoadComplete, bool isCache);
    template<class T>
    static engine::Routine _DoLoadAsyncList(std::vector<std::string> paths, OnLoadedList<T> onLoadComplete, bool isCache);

    static inline Cache<engine::Template> mDictTemplate;
    static inline Cache<engine::Material> mDictMaterial;
    static inline Cache<engine::Texture> mDictTexture;
    static inline Cache<engine::Sprite> mDictSprite;
    static inline std::map<std::string, std::map<std::string, std::shared_ptr<engine::Sprite>>> mDictAtlas;
    // The sprites of an atlas file, or the one sprite a plain picture at the path holds; none when neither exists.
    static std::optional<std::vector<std::shared_ptr<engine::Sprite>>> _LoadAllSprites(const std::string& path);
};

} // namespace MyClasses
