/*
 * One set of private templates loads four kinds of resource, and most public methods are thin
 * calls into it. Kind links each type to its static cache and to its name in the log. Direct loads
 * return their result, while the async ones run as coroutines on MyPrivateCoroutiner and answer
 * through a callback. Atlases take a separate route, with a map from sprite name to sprite under
 * each path.
 */
#include "framework/MyResourceManager.h"

#include "engine/Template.h"
#include "engine/render/SpriteAtlas.h"

#include "engine/Log.h"
#include "framework/MyPrivateCoroutiner.h"

namespace MyClasses {

// Kind has no general definition, so a type without a specialization does not compile; a new kind
// of resource needs one here, ahead of the templates that use it. Dict returns a reference, so
// writes reach the shared cache.
template<>
struct MyResourceManager::Kind<engine::Template> {
    static constexpr const char* NAME = "Template";
    static Cache<engine::Template>& Dict() { return mDictTemplate; }
};

template<>
struct MyResourceManager::Kind<engine::Material> {
    static constexpr const char* NAME = "Material";
    static Cache<engine::Material>& Dict() { return mDictMaterial; }
};

template<>
struct MyResourceManager::Kind<engine::Texture> {
    static constexpr const char* NAME = "Texture";
    static Cache<engine::Texture>& Dict() { return mDictTexture; }
};

template<>
struct MyResourceManager::Kind<engine::Sprite> {
    static constexpr const char* NAME = "Sprite";
    static Cache<engine::Sprite>& Dict() { return mDictSprite; }
};

namespace {
void LogMissing(const std::string& operation, const std::string& path)
{
    engine::Log::Error("[MyResourceManager] " + operation + "(): Could not find file \"" + path + "\".");
}

// Calling an empty std::function throws, so this check is what makes callbacks optional.
// Forwarding lets a finished list be moved instead of copied.
template<class Callback, class Value>
void Call(const Callback& callback, Value&& value)
{
    if (callback)
        callback(std::forward<Value>(value));
}
} // namespace

template<class T>
std::shared_ptr<T> MyResourceManager::_Load(const std::string& path, bool isCache)
{
    auto& dict = Kind<T>::Dict();
    // Only assets that were found are stored, so a hit is never null.
    if (auto cached = dict.find(path); cached != dict.end())
        return cached->second;
    std::shared_ptr<T> asset = engine::Resources::Load<T>(path);
    // A failure is not remembered: the next call for this path tries again, and logs again if it
    // is still missing.
    if (!asset) {
        LogMissing(std::string("Load") + Kind<T>::NAME, path);
        return nullptr;
    }
    if (isCache)
        dict[path] = asset;
    return asset;
}

template<class T>
std::vector<std::shared_ptr<T>> MyResourceManager::_LoadList(const std::vector<std::string>& paths, bool isCache)
{
    std::vector<std::shared_ptr<T>> assets;
    assets.reserve(paths.size());
    // With isCache set, a path listed twice is loaded once, as _Load finds it in the cache the
    // second time.
    for (auto& path : paths)
        assets.push_back(_Load<T>(path, isCache));
    return assets;
}

template<class T>
void MyResourceManager::_LoadAsync(const std::string& path, OnLoading onLoading, OnLoaded<T> onLoadComplete, bool isCache)
{
    auto& dict = Kind<T>::Dict();
    if (auto cached = dict.find(path); cached != dict.end()) {
        // The callback runs before this method returns and onLoading is not called, so a caller
        // must have its own state ready beforehand.
        Call(onLoadComplete, cached->second);
        return;
    }
    MyPrivateCoroutiner::Start(_DoLoadAsync<T>(path, std::move(onLoading), std::move(onLoadComplete), isCache));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle after the first wait.
template<class T>
engine::Routine MyResourceManager::_DoLoadAsync(std::string path, OnLoading onLoading, OnLoaded<T> onLoadComplete, bool isCache)
{
    auto request = engine::Resources::LoadAsync<T>(path);
    if (onLoading) {
        // Polls once a frame. Progress is reported only while the request is unfinished, so a
        // final 1.0 is not promised and a request that is done at once reports nothing; completion
        // is told by onLoadComplete.
        while (!request->IsDone()) {
            onLoading(request->Progress());
            co_await engine::NextFrame {};
        }
    } else {
        // With nobody listening for progress, the coroutine waits on the request itself instead of
        // waking every frame.
        co_await request;
    }
    std::shared_ptr<T> asset = request->template As<T>();
    if (!asset) {
        LogMissing(std::string("_DoLoadAsync") + Kind<T>::NAME, path);
        // A failure calls back too, with null, so a caller that waits for the answer is not left
        // hanging.
        Call(onLoadComplete, nullptr);
        co_return;
    }
    if (isCache)
        Kind<T>::Dict()[path] = asset;
    Call(onLoadComplete, asset);
}

// Loads one path after the other, so results keep the order of the paths. Missing ones leave no
// gap: for a, b, c with b missing the list is a, c, so an index cannot be matched to its path.
template<class T>
engine::Routine MyResourceManager::_DoLoadAsyncList(std::vector<std::string> paths, OnLoadedList<T> onLoadComplete, bool isCache)
{
    std::vector<std::shared_ptr<T>> assets;
    for (auto& path : paths) {
        // Looked up when the path's turn comes, so an asset cached during the earlier waits, also
        // by this same list, is reused.
        auto& dict = Kind<T>::Dict();
        if (auto cached = dict.find(path); cached != dict.end()) {
            assets.push_back(cached->second);
            continue;
        }
        auto request = engine::Resources::LoadAsync<T>(path);
        co_await request;
        std::shared_ptr<T> asset = request->template As<T>();
        if (!asset) {
            LogMissing(std::string("_DoLoadAsync") + Kind<T>::NAME + "s", path);
            continue;
        }
        if (isCache)
            Kind<T>::Dict()[path] = asset;
        // Must follow the cache write, because the move leaves asset null.
        assets.push_back(std::move(asset));
    }
    // Reached even when nothing was found; the list is then empty.
    Call(onLoadComplete, std::move(assets));
}

// Callers share one material object, so a change made through one of them shows for all. After
// UnloadMaterials or UnloadAll the next call loads it anew.
std::shared_ptr<engine::Material> MyResourceManager::GetMaterialAlphaMask() { return LoadMaterial("Materials/MyAlphaMask", true); }
std::shared_ptr<engine::Material> MyResourceManager::GetMaterialDarkening() { return LoadMaterial("Materials/MyDarkening", true); }
std::shared_ptr<engine::Material> MyResourceManager::GetMaterialGrayscale() { return LoadMaterial("Materials/MyGrayscale", true); }
std::shared_ptr<engine::Material> MyResourceManager::GetMaterialBlur() { return LoadMaterial("Materials/MyBlur", true); }

std::shared_ptr<engine::Template> MyResourceManager::LoadTemplate(const std::string& path, bool isCache) { return _Load<engine::Template>(path, isCache); }

std::vector<std::shared_ptr<engine::Template>> MyResourceManager::LoadTemplates(const std::vector<std::string>& paths, bool isCache)
{
    return _LoadList<engine::Template>(paths, isCache);
}

void MyResourceManager::LoadAsyncTemplate(const std::string& path, OnLoading onLoading, OnLoaded<engine::Template> onLoadComplete, bool isCache)
{
    _LoadAsync<engine::Template>(path, std::move(onLoading), std::move(onLoadComplete), isCache);
}

void MyResourceManager::LoadAsyncTemplates(const std::vector<std::string>& paths, OnLoadedList<engine::Template> onLoadComplete, bool isCache)
{
    // The paths are copied into the coroutine, so the caller's vector may go away at once. Unlike
    // the single form, this starts a coroutine even if every path is cached.
    MyPrivateCoroutiner::Start(_DoLoadAsyncList<engine::Template>(paths, std::move(onLoadComplete), isCache));
}

// Assets still held elsewhere live on, but the next load of their path asks engine::Resources
// again.
void MyResourceManager::UnloadTemplates() { mDictTemplate.clear(); }

std::shared_ptr<engine::Material> MyResourceManager::LoadMaterial(const std::string& path, bool isCache) { return _Load<engine::Material>(path, isCache); }

std::vector<std::shared_ptr<engine::Material>> MyResourceManager::LoadMaterials(const std::vector<std::string>& paths, bool isCache)
{
    return _LoadList<engine::Material>(paths, isCache);
}

void MyResourceManager::LoadAsyncMaterial(const std::string& path, OnLoaded<engine::Material> onLoadComplete, bool isCache)
{
    // Passing null for onLoading makes _DoLoadAsync wait without progress reports.
    _LoadAsync<engine::Material>(path, nullptr, std::move(onLoadComplete), isCache);
}

void MyResourceManager::LoadAsyncMaterials(const std::vector<std::string>& paths, OnLoadedList<engine::Material> onLoadComplete, bool isCache)
{
    MyPrivateCoroutiner::Start(_DoLoadAsyncList<engine::Material>(paths, std::move(onLoadComplete), isCache));
}

void MyResourceManager::UnloadMaterials() { mDictMaterial.clear(); }

std::shared_ptr<engine::Texture> MyResourceManager::LoadTexture(const std::string& path, bool isCache) { return _Load<engine::Texture>(path, isCache); }

std::vector<std::shared_ptr<engine::Texture>> MyResourceManager::LoadTextures(const std::vector<std::string>& paths, bool isCache)
{
    return _LoadList<engine::Texture>(paths, isCache);
}

void MyResourceManager::LoadAsyncTexture(const std::string& path, OnLoaded<engine::Texture> onLoadComplete, bool isCache)
{
    _LoadAsync<engine::Texture>(path, nullptr, std::move(onLoadComplete), isCache);
}

void MyResourceManager::LoadAsyncTextures(const std::vector<std::string>& paths, OnLoadedList<engine::Texture> onLoadComplete, bool isCache)
{
    MyPrivateCoroutiner::Start(_DoLoadAsyncList<engine::Texture>(paths, std::move(onLoadComplete), isCache));
}

void MyResourceManager::UnloadTextures() { mDictTexture.clear(); }

std::shared_ptr<engine::Sprite> MyResourceManager::LoadSprite(const std::string& path, bool isCache) { return _Load<engine::Sprite>(path, isCache); }

std::vector<std::shared_ptr<engine::Sprite>> MyResourceManager::LoadSprites(const std::vector<std::string>& paths, bool isCache)
{
    return _LoadList<engine::Sprite>(paths, isCache);
}

void MyResourceManager::LoadAsyncSprite(const std::string& path, OnLoaded<engine::Sprite> onLoadComplete, bool isCache)
{
    _LoadAsync<engine::Sprite>(path, nullptr, std::move(onLoadComplete), isCache);
}

void MyResourceManager::LoadAsyncSprites(const std::vector<std::string>& paths, OnLoadedList<engine::Sprite> onLoadComplete, bool isCache)
{
    MyPrivateCoroutiner::Start(_DoLoadAsyncList<engine::Sprite>(paths, std::move(onLoadComplete), isCache));
}

// Tries the path as an atlas first, then as a single sprite. The optional keeps a missing file
// apart from an atlas that holds no sprites, which gives an empty list.
std::optional<std::vector<std::shared_ptr<engine::Sprite>>> MyResourceManager::_LoadAllSprites(const std::string& path)
{
    if (auto atlas = engine::Resources::Load<engine::SpriteAtlas>(path))
        return atlas->Sprites();
    if (auto sprite = engine::Resources::Load<engine::Sprite>(path))
        return std::vector<std::shared_ptr<engine::Sprite>> { sprite };
    return std::nullopt;
}

void MyResourceManager::LoadAtlas(const std::string& path)
{
    // A loaded atlas is not read again; call UnloadAtlas first to refresh it.
    if (mDictAtlas.count(path))
        return;
    auto sprites = _LoadAllSprites(path);
    if (!sprites) {
        engine::Log::Error("[MyResourceManager] LoadAtlas(): Could not find file \"" + path + "\".");
        return;
    }
    // The entry is created only after the load succeeded, so a failed path leaves no empty atlas
    // behind and can be tried again.
    auto& byName = mDictAtlas[path];
    for (auto& sprite : *sprites)
        byName[sprite->Name] = sprite;
}

std::shared_ptr<engine::Sprite> MyResourceManager::LoadSpriteFromAtlas(const std::string& atlasPath, const std::string& spriteName, bool isCache)
{
    auto notFound = [&] {
        engine::Log::Error("[MyResourceManager] LoadSpriteFromAtlas(): Could not find sprite \"" + spriteName + "\".");
        return std::shared_ptr<engine::Sprite>();
    };
    // An atlas already in the cache is used even when isCache is false.
    if (mDictAtlas.count(atlasPath) || isCache) {
        LoadAtlas(atlasPath);
        auto atlas = mDictAtlas.find(atlasPath);
        // LoadAtlas has already logged the missing file, so nothing is logged here.
        if (atlas == mDictAtlas.end())
            return nullptr;
        auto sprite = atlas->second.find(spriteName);
        return sprite == atlas->second.end() ? notFound() : sprite->second;
    }
    // Reads the sprites for this one lookup and leaves mDictAtlas alone, so each such call loads
    // through engine::Resources again.
    auto sprites = _LoadAllSprites(atlasPath);
    if (!sprites) {
        engine::Log::Error("[MyResourceManager] LoadSpriteFromAtlas(): Could not find atlas \"" + atlasPath + "\".");
        return nullptr;
    }
    for (auto& sprite : *sprites)
        if (sprite->Name == spriteName)
            return sprite;
    return notFound();
}

void MyResourceManager::UnloadAtlas(const std::string& path) { mDictAtlas.erase(path); }

void MyResourceManager::UnloadAllAtlases() { mDictAtlas.clear(); }

// The only method here that empties the sprite cache. An async load still running with isCache set
// adds its asset afterwards, so the caches need not stay empty.
void MyResourceManager::UnloadAll()
{
    mDictTemplate.clear();
    mDictMaterial.clear();
    mDictTexture.clear();
    mDictSprite.clear();
    mDictAtlas.clear();
}

} // namespace MyClasses
