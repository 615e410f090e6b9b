#include "framework/MyAssetBundleManager.h"

#include "engine/Application.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Template.h"
#include "framework/MyPrivateCoroutiner.h"
#include "framework/MyWebRequest.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

namespace MyClasses {

using nlohmann::json;
using Bundle = MyAssetBundleManager::AssetBundle;

std::shared_ptr<Bundle> Bundle::Parse(std::string_view text, std::string& error)
{
    json document = engine::ParseJson(text, &error);
    if (document.is_discarded()) {
        error = "the bundle is not JSON: " + error;
        return nullptr;
    }
    return Parse(std::move(document), error);
}

std::shared_ptr<Bundle> Bundle::Parse(json&& document, std::string& error)
{
    auto assets = document.is_object() ? document.find("assets") : document.end();
    if (!document.is_object() || assets == document.end() || !assets->is_object()) {
        error = "the bundle is not a JSON object with an \"assets\" object";
        return nullptr;
    }
    auto bundle = std::make_shared<Bundle>();
    for (auto& [name, root] : assets->items()) {
        if (!root.is_object()) {
            error = "the bundle's asset \"" + name + "\" is not a template";
            return nullptr;
        }
        auto asset = std::make_shared<engine::Template>();
        asset->Root = std::move(root);
        asset->SetPath(name);
        bundle->_assets.emplace(name, std::move(asset));
    }
    return bundle;
}

std::shared_ptr<engine::Template> Bundle::LoadAsset(const std::string& name) const
{
    auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : found->second;
}

std::vector<std::string> Bundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (auto& entry : _assets)
        names.push_back(entry.first);
    return names;
}

void Bundle::Unload()
{
    _assets.clear();
    _loaded = false;
}

namespace {

// What the device's bundle cache and the download give back to the main thread.
struct FetchResult {
    std::shared_ptr<Bundle> Loaded;
    std::string Error;
    std::string Warning;
};

// File names come from a digest of the address, so no address can name a path outside the cache
// folder. The address is stored in the file too: a digest collision reads as a miss.
std::string DeviceCacheFileName(std::string_view url)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.json", static_cast<unsigned long long>(hash));
    return name;
}

std::shared_ptr<Bundle> ReadDeviceCache(const std::filesystem::path& file, const std::string& url, int version)
{
    auto text = engine::Resources::ReadText(file);
    if (!text)
        return nullptr;
    // The entry wraps the bundle in one more level.
    json entry = engine::ParseJson(*text, nullptr, engine::JSON_MAX_DEPTH + 1);
    if (!entry.is_object() || engine::JsonString(entry, "url") != url || entry.value("version", json()) != json(version) || !entry.contains("bundle"))
        return nullptr;
    std::string ignored;
    return Bundle::Parse(std::move(entry["bundle"]), ignored);
}

// Written aside and renamed, so that a reader never sees half a file, also when two loads of one
// address finish together. The downloaded text goes in as it came: it is known to be JSON, and printing
// the parsed tree again would cost as much as the parse. Returns a warning, empty on success.
std::string WriteDeviceCache(const std::filesystem::path& file, const std::string& url, int version, std::string_view body)
{
    static std::atomic<unsigned> sequence { 0 };
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto temporary = file;
    temporary += ".part" + std::to_string(sequence++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // A byte-order mark is allowed only at the start of a document.
        if (body.starts_with("\xEF\xBB\xBF"))
            body.remove_prefix(3);
        out << R"({"url":)" << json(url).dump() << R"(,"version":)" << version << R"(,"bundle":)" << body << "}";
        if (!out.flush())
            ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec)
        std::filesystem::rename(temporary, file, ec);
    if (!ec)
        return "";
    std::filesystem::remove(temporary, ec);
    return "Could not keep asset bundle url=\"" + url + "\" in the device cache \"" + file.string() + "\"";
}

// Runs on the background job: the device cache first, else a download that then fills the cache.
FetchResult Fetch(const std::string& url, int version, const std::filesystem::path& cacheFolder, const MyWebRequest::CancelFlag& cancel)
{
    // Bundles hold templates only, never code; still, nothing but the web and local files is asked.
    if (!MyWebRequest::IsAllowedAddress(url))
        return { nullptr, "only http, https and file addresses are loaded", "" };
    auto file = cacheFolder / DeviceCacheFileName(url);
    if (auto cached = ReadDeviceCache(file, url, version))
        return { cached, "", "" };
    FetchResult result;
    auto body = MyWebRequest::Download(url, { MyAssetBundleManager::MAX_BUNDLE_BYTES }, result.Error, cancel);
    if (!body)
        return result;
    result.Loaded = Bundle::Parse(std::string_view(*body), result.Error);
    if (result.Loaded)
        result.Warning = WriteDeviceCache(file, url, version, *body);
    return result;
}

class BundleRequest : public engine::AsyncOperation {
public:
    // A stopped load stops its download.
    ~BundleRequest() override { Cancel->store(true); }

    void Finish(FetchResult result)
    {
        Result = std::move(result);
        Complete();
    }

    FetchResult Result;
    MyWebRequest::CancelFlag Cancel { MyWebRequest::NewCancelFlag() };
};

std::shared_ptr<BundleRequest> SendRequest(const std::string& url, int version)
{
    auto request = std::make_shared<BundleRequest>();
    auto cacheFolder = engine::Application::PersistentDataPath() / MyAssetBundleManager::DEVICE_CACHE_DIRECTORY;
    // The job holds the request weakly: a stopped load releases it and the answer goes nowhere.
    std::weak_ptr<BundleRequest> weak = request;
    engine::BackgroundJobs::Run("MyAssetBundleManager " + url, [url, version, cacheFolder, weak, cancel = request->Cancel] {
        auto result = std::make_shared<FetchResult>(Fetch(url, version, cacheFolder, cancel));
        engine::Dispatch([weak, result] {
            if (auto live = weak.lock())
                live->Finish(std::move(*result));
        });
    });
    return request;
}

constexpr const char* LOG_PREFIX = "[MyAssetBundleManager] _DoLoadAssetBundle(): ";

} // namespace

MyAssetBundleManager::MyAssetBundle* MyAssetBundleManager::_FindLive(const std::string& url, int version)
{
    auto found = mDictBundle.find(url);
    if (found == mDictBundle.end())
        return nullptr;
    MyAssetBundle& entry = found->second;
    return entry.Version >= version && entry.Bundle && entry.Bundle->IsLoaded() ? &entry : nullptr;
}

std::shared_ptr<Bundle> MyAssetBundleManager::Get(const std::string& url, int version)
{
    MyAssetBundle* entry = _FindLive(url, version);
    return entry ? entry->Bundle : nullptr;
}

void MyAssetBundleManager::Load(const std::string& url, int version, OnLoaded onLoadComplete, ECacheMode cacheMode)
{
    if (MyAssetBundle* entry = _FindLive(url, version)) {
        entry->CacheMode = cacheMode;
        auto bundle = entry->Bundle;
        if (onLoadComplete)
            onLoadComplete(std::move(bundle));
        return;
    }
    MyPrivateCoroutiner::Start(_DoLoadAssetBundle(url, version, std::move(onLoadComplete), cacheMode));
}

engine::Routine MyAssetBundleManager::_DoLoadAssetBundle(std::string url, int version, OnLoaded onLoadComplete, ECacheMode cacheMode)
{
    auto request = SendRequest(url, version);
    co_await request;
    FetchResult result = std::move(request->Result);
    request.reset();

    if (result.Loaded) {
        if (!result.Warning.empty())
            engine::Log::Warning(LOG_PREFIX + result.Warning);
        if (cacheMode != ECacheMode::None)
            mDictBundle[url] = MyAssetBundle { result.Loaded, version, cacheMode };
    } else {
        engine::Log::Error(LOG_PREFIX + ("Could not load asset bundle url=\"" + url + "\" - version=\"" + std::to_string(version) + "\""));
        engine::Log::Info(LOG_PREFIX + result.Error);
    }

    if (onLoadComplete)
        onLoadComplete(result.Loaded);
    else if (cacheMode == ECacheMode::None && result.Loaded)
        result.Loaded->Unload();
}

void MyAssetBundleManager::Unload(const std::string& url)
{
    auto found = mDictBundle.find(url);
    if (found == mDictBundle.end())
        return;
    if (auto& bundle = found->second.Bundle; bundle && bundle->IsLoaded())
        bundle->Unload();
    mDictBundle.erase(found);
}

void MyAssetBundleManager::UnloadAll(bool isIncludeUnremovableCache)
{
    if (isIncludeUnremovableCache) {
        mDictBundle.clear();
        return;
    }
    std::erase_if(mDictBundle, [](const auto& entry) { return entry.second.CacheMode != ECacheMode::UnremovableCache; });
}

} // namespace MyClasses
