/*
 * Turns a resource path into a typed, shared asset and remembers it. A load strips the extension,
 * looks in the cache under type and path, and on a miss tries the type's extensions in the root
 * folders and hands the file found to the type's loader. Roots, loaders and cache live in one
 * state without a lock, so calls must not overlap between threads. The async operations do their
 * whole work in a single step.
 */
#include "engine/Resources.h"

#include "engine/JsonUtil.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"

#include <fstream>
#include <unordered_map>

namespace engine {

namespace {
struct LoaderEntry {
    std::vector<std::string> Extensions;
    Resources::Loader Load;
};

struct ResourceState {
    std::vector<std::filesystem::path> Roots {
        std::filesystem::path(TANDEO_SOURCE_DATA_DIR) / "Resources",
        std::filesystem::path(TANDEO_GENERATED_DATA_DIR) / "Resources",
    };
    std::unordered_map<std::type_index, LoaderEntry> Loaders;
    // The type is part of the key, so one .json file loaded as TextAsset and as JsonAsset gives
    // two entries. The cache owns its assets until ClearCache() or UnloadUnused().
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> Cache;
};

ResourceState& S()
{
    // Built on first use, because loaders are registered during static initialisation, when the
    // order between source files is not fixed.
    static ResourceState state;
    return state;
}

// No file the game reads whole comes near this.
constexpr size_t MAX_FILE_BYTES = size_t(64) << 20;

} // namespace

std::optional<std::string> Resources::ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read in pieces up to the limit: the size a file claims says nothing for a device or a pipe.
    std::string text;
    char piece[1 << 16];
    // A short last read sets the fail state but still delivers bytes, so gcount() decides. A file
    // of 100000 bytes gives 65536, then 34464 with a failed read, then 0, which ends the loop.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        // Checked before appending, so the text never grows past the limit; exactly 64 MiB still
        // passes.
        if (text.size() + static_cast<size_t>(in.gcount()) > MAX_FILE_BYTES) {
            Log::Error("[Resources] ReadText(): \"" + file.string() + "\" is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB and was not read");
            return std::nullopt;
        }
        text.append(piece, static_cast<size_t>(in.gcount()));
    }
    return text;
}

namespace {

// A resource path is relative and never climbs out of the resource folder.
bool IsSafe(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view segment = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Whole segments are compared: "a/../b" is refused at its second segment, while "a..b/c"
        // passes.
        if (segment == ".." || segment == ".")
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

// Initialising this constant registers the loaders. Extension order matters: with a .txt and a
// .json of the same name in one folder, a text load gets the .txt.
const bool sBuiltIns = [] {
    Resources::RegisterLoader<TextAsset>({ ".txt", ".csv", ".json", ".bytes", ".asset" }, [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<TextAsset> {
        auto text = Resources::ReadText(file);
        if (!text)
            return nullptr;
        auto asset = std::make_shared<TextAsset>();
        asset->Text = std::move(*text);
        return asset;
    });
    Resources::RegisterLoader<JsonAsset>({ ".json", ".asset" }, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<JsonAsset> {
        auto text = Resources::ReadText(file);
        if (!text)
            return nullptr;
        std::string error;
        auto data = ParseJson(*text, &error);
        if (data.is_discarded()) {
            Log::Error("[Resources] Load(): \"" + path + "\" is not valid JSON: " + error);
            return nullptr;
        }
        auto asset = std::make_shared<JsonAsset>();
        asset->Data = std::move(data);
        return asset;
    });
    return true;
}();
} // namespace

void Resources::AddLoader(std::type_index type, std::vector<std::string> extensions, Loader load)
{
    // A second registration for a type replaces the first; assets already cached stay.
    S().Loaders[type] = LoaderEntry { std::move(extensions), std::move(load) };
}

void Resources::AddJsonLoader(std::type_index type, std::vector<std::string> extensions, JsonParser parse)
{
    AddLoader(type, std::move(extensions), [parse = std::move(parse)](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
        auto text = ReadText(file);
        // An unreadable file gives null without calling `parse`, but text that is not JSON does
        // reach it, so `parse` must check for a discarded document.
        return text ? parse(ParseJson(*text), path) : nullptr;
    });
}

std::string Resources::StripExtension(std::string_view path)
{
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    // The dot must follow the last slash and have something behind it: "Gui/Popup.json" becomes
    // "Gui/Popup", but "Gui/v1.2/Popup" stays whole.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) && dot + 1 < path.size())
        return std::string(path.substr(0, dot));
    return std::string(path);
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions)
{
    std::string bare = StripExtension(path);
    if (!IsSafe(bare))
        return std::nullopt;
    std::error_code ec;
    // Folder order wins over extension order: "a.json" in the first root is taken before "a.txt"
    // in the second.
    for (auto& root : S().Roots)
        for (auto& ext : extensions) {
            auto file = root / (bare + ext);
            if (std::filesystem::is_regular_file(file, ec))
                return file;
        }
    return std::nullopt;
}

std::shared_ptr<Asset> Resources::LoadTyped(std::type_index type, std::string_view path)
{
    auto& s = S();
    std::string key = StripExtension(path);
    auto cacheKey = std::make_pair(type, key);
    if (auto it = s.Cache.find(cacheKey); it != s.Cache.end())
        return it->second;
    auto loader = s.Loaders.find(type);
    if (loader == s.Loaders.end())
        return nullptr;
    auto file = Resolve(key, loader->second.Extensions);
    if (!file)
        return nullptr;
    auto asset = loader->second.Load(*file, key);
    // Failures are not cached, so the next request tries the disk again.
    if (!asset)
        return nullptr;
    asset->SetPath(key);
    s.Cache[cacheKey] = asset;
    return asset;
}

void Resources::Request::Step()
{
    // A null result still completes the request, so nothing waits on it forever.
    _asset = LoadTyped(_type, _path);
    Complete();
}

void Resources::SetRoot(std::filesystem::path root)
{
    S().Roots.front() = std::move(root);
    // Cache keys do not hold the root, so assets from the old folder would otherwise still be
    // served.
    ClearCache();
}

const std::filesystem::path& Resources::Root() { return S().Roots.front(); }

void Resources::ClearCache() { S().Cache.clear(); }

void Resources::UnloadUnused()
{
    // A count of 1 means the cache is the sole owner. This is one pass: an asset held by another
    // cached asset survives until the next call if it was checked before its holder was erased.
    std::erase_if(S().Cache, [](auto& entry) { return entry.second.use_count() == 1; });
}

namespace {
class UnloadUnusedOperation : public AsyncOperation {
protected:
    void Step() override
    {
        Resources::UnloadUnused();
        Complete();
    }
};
} // namespace

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAsync()
{
    auto op = std::make_shared<UnloadUnusedOperation>();
    AsyncOperation::Track(op);
    return op;
}

size_t Resources::CachedCount() { return S().Cache.size(); }

} // namespace engine
