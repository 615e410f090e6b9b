#pragma once
#include "engine/Routine.h"
#include "engine/Instantiate.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace MyClasses {

// Downloadable bundles of templates, loaded by address ("https://...", "file:///...") and version,
// and kept here by address. Below this cache sits the device's bundle cache under the persistent
// data folder: a bundle is downloaded only when that cache lacks the asked version. Main thread only;
// downloads run on a background job and answer on the main thread.
class MyAssetBundleManager {
public:
    enum class ECacheMode {
        None = 0, // hand the bundle to the caller, keep nothing
        Cache = 1,
        UnremovableCache = 2, // kept through UnloadAll(false)
    };

    // Templates by asset name, from one JSON document: {"assets": {"SceneFading": {template}, ...}}.
    class AssetBundle {
    public:
        // Null, with the reason in `error`, when the text is not such a document.
        static std::shared_ptr<AssetBundle> Parse(std::string_view text, std::string& error);
        // Takes the templates out of the document rather than copying them.
        static std::shared_ptr<AssetBundle> Parse(nlohmann::json&& document, std::string& error);

        // Null for an unknown name or once unloaded.
        std::shared_ptr<engine::Template> LoadAsset(const std::string& name) const;
        std::vector<std::string> GetAllAssetNames() const;
        bool IsLoaded() const { return _loaded; }
        // Templates already taken from the bundle stay valid.
        void Unload();

    private:
        std::map<std::string, std::shared_ptr<engine::Template>> _assets;
        bool _loaded { true };
    };

    struct MyAssetBundle {
        std::shared_ptr<AssetBundle> Bundle;
        int Version { 0 };
        // The latest Load of the address decides.
        ECacheMode CacheMode { ECacheMode::None };
    };

    using OnLoaded = std::function<void(std::shared_ptr<AssetBundle>)>;

    // Under the persistent data folder.
    static constexpr const char* DEVICE_CACHE_DIRECTORY = "AssetBundles";
    static constexpr size_t MAX_BUNDLE_BYTES = 32u << 20;

    // The cached bundle of at least `version`, while it is loaded; nothing is loaded here.
    static std::shared_ptr<AssetBundle> Get(const std::string& url, int version);
    // A cached bundle of at least `version` answers inside the call; otherwise a load starts and
    // answers on a later frame, with null after a failure.
    static void Load(const std::string& url, int version, OnLoaded onLoadComplete, ECacheMode cacheMode);
    static void Unload(const std::string& url);
    // Forgets the bundles without unloading them.
    static void UnloadAll(bool isIncludeUnremovableCache);

private:
    static MyAssetBundle* _FindLive(const std::string& url, int version);
    static engine::Routine _DoLoadAssetBundle(std::string url, int version, OnLoaded onLoadComplete, ECacheMode cacheMode);

    static inline std::map<std::string, MyAssetBundle> mDictBundle;
};

} // namespace MyClasses
