#pragma once
#include "engine/Asset.h"
#include "engine/AsyncOperation.h"
#include "engine/FieldVisitor.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Plain text (tables, word lists).
class TextAsset : public Asset {
public:
    std::string Text;
};

// Typed loads by path under the resource folders, without extension ("Templates/Gui/Popups/PopupX").
// The folders are searched in order: the source data first, then what the build generates (sounds,
// baked sprites). A requested path ending in an extension is looked up without it. A missing path gives null.
class Resources {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, const std::string& path)>;
    using JsonParser = std::function<std::shared_ptr<Asset>(const nlohmann::json& document, const std::string& path)>;

    template<class T>
    static void RegisterLoader(std::vector<std::string> extensions, std::function<std::shared_ptr<T>(const std::filesystem::path&, const std::string&)> load)
    {
        AddLoader(typeid(T), std::move(extensions), [load = std::move(load)](const std::filesystem::path& f, const std::string& p) -> std::shared_ptr<Asset> { return load(f, p); });
    }

    // For assets stored as JSON: the file is read and parsed (never throwing); `parse` gets the document,
    // which is discarded (`is_discarded()`) when the text was not JSON.
    template<class T>
    static void RegisterJsonLoader(std::vector<std::string> extensions, std::function<std::shared_ptr<T>(const nlohmann::json&, const std::string&)> parse)
    {
        AddJsonLoader(typeid(T), std::move(extensions), [parse = std::move(parse)](const nlohmann::json& document, const std::string& path) -> std::shared_ptr<Asset> {
            return parse(document, path);
        });
    }

    template<class T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::dynamic_pointer_cast<T>(LoadTyped(typeid(T), path));
    }

    // Completes on a later frame; Asset() is null when the path is missing.
    class Request : public AsyncOperation {
    public:
        Request(std::type_index type, std::string path) : _type(type), _path(std::move(path)) { }
        const std::shared_ptr<engine::Asset>& Asset() const { return _asset; }
        template<class T>
        std::shared_ptr<T> As() const { return std::dynamic_pointer_cast<T>(_asset); }

    protected:
        void Step() override;

    private:
        std::type_index _type;
        std::string _path;
        std::shared_ptr<engine::Asset> _asset;
    };

    template<class T>
    static std::shared_ptr<Request> LoadAsync(std::string_view path)
    {
        auto request = std::make_shared<Request>(typeid(T), std::string(path));
        AsyncOperation::Track(request);
        return request;
    }

    static std::shared_ptr<Asset> LoadTyped(std::type_index type, std::string_view path);
    // The file a resource path stands for, trying the type's extensions; none when missing or unsafe.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string>& extensions);
    static std::string StripExtension(std::string_view path);
    static std::optional<std::string> ReadText(const std::filesystem::path& file);

    // Replaces the first folder (the source data); the folders after it stay.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static void ClearCache();
    // Drops cached assets that nothing else holds.
    static void UnloadUnused();
    // The same, completing on a later frame (scene switches wait for it).
    static std::shared_ptr<AsyncOperation> UnloadUnusedAsync();
    static size_t CachedCount();

private:
    static void AddLoader(std::type_index type, std::vector<std::string> extensions, Loader load);
    // Kept out of line so that this header needs only the JSON forward declarations.
    static void AddJsonLoader(std::type_index type, std::vector<std::string> extensions, JsonParser parse);
};

template<class A>
    requires std::is_base_of_v<Asset, A>
void Field(FieldVisitor& v, std::string_view name, std::shared_ptr<A>& asset)
{
    v.VisitAsset(name, AssetSlot {
        [&asset]() -> std::shared_ptr<Asset> { return asset; },
        [&asset](std::shared_ptr<Asset> value) { asset = std::dynamic_pointer_cast<A>(std::move(value)); },
        [](const std::string& path) -> std::shared_ptr<Asset> { return Resources::Load<A>(path); },
    });
}

} // namespace engine
