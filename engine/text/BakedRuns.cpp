/*
 * Writes and reads a file of pre-drawn text runs: a magic, a stamp, a count, then each run's
 * fields followed by its raw pixels. StampOf describes the font file and the loaded libraries,
 * Encode stores that stamp, and Parse accepts a file only if its stamp equals the one passed in.
 * Parsed runs are views into the mapped file, which the object keeps alive, so no pixels are
 * copied. Encode and Parse must agree on field order and sizes.
 */
#include "engine/text/BakedRuns.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstring>
#include <sys/stat.h>

namespace engine {

namespace {
constexpr std::string_view MAGIC = "TDBR1";
// Far beyond any run of emoji, small enough that a damaged size cannot ask for much.
constexpr uint32_t MAX_SIDE = 4096;
// In bytes. Parse refuses the whole file over one longer text, so runs given to Encode must keep
// within it.
constexpr uint32_t MAX_TEXT = 256;

// The script takes the first byte, so the same text under two scripts makes two entries.
std::string KeyOf(Script script, std::string_view utf8)
{
    std::string key(1, static_cast<char>(static_cast<int>(script)));
    key += utf8;
    return key;
}

// Written in the machine's own byte order, which Reader::Number expects.
void Put(std::string& out, uint32_t value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }

void Put(std::string& out, std::string_view bytes)
{
    Put(out, static_cast<uint32_t>(bytes.size()));
    out += bytes;
}

// Reads the file front to back; every read is checked against what is left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) { }

    std::optional<uint32_t> Number()
    {
        uint32_t value = 0;
        if (_rest.size() < sizeof value)
            return std::nullopt;
        // Copied rather than cast, because texts of any length come before and the number may be
        // unaligned.
        std::memcpy(&value, _rest.data(), sizeof value);
        _rest.remove_prefix(sizeof value);
        return value;
    }
    // The result points into the bytes being read and is valid only as long as they are.
    std::optional<std::string_view> Bytes(size_t count)
    {
        if (_rest.size() < count)
            return std::nullopt;
        auto bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }
    std::optional<std::string_view> Text(uint32_t maxLength)
    {
        auto length = Number();
        if (!length || *length > maxLength)
            return std::nullopt;
        return Bytes(*length);
    }
    bool AtEnd() const { return _rest.empty(); }

private:
    std::string_view _rest;
};
} // namespace

// Empty when the font file cannot be examined, and Parse refuses an empty stamp.
std::string BakedRuns::StampOf(const std::filesystem::path& font, int faceIndex, int strikeSize)
{
    struct stat info {};
    if (stat(font.c_str(), &info) != 0)
        return {};
    SDL_version sdl {};
    SDL_GetVersion(&sdl);
    const SDL_version* ttf = TTF_Linked_Version();
    int ft[3] = { 0, 0, 0 }, hb[3] = { 0, 0, 0 };
    TTF_GetFreeTypeVersion(&ft[0], &ft[1], &ft[2]);
    TTF_GetHarfBuzzVersion(&hb[0], &hb[1], &hb[2]);
    std::string stamp = font.string();
    // Size and modification time, down to the nanosecond, reveal a replaced font file. The parts
    // follow the path, as in "path|0|109|...".
    for (long long part : { static_cast<long long>(faceIndex), static_cast<long long>(strikeSize), static_cast<long long>(info.st_size),
             static_cast<long long>(info.st_mtim.tv_sec), static_cast<long long>(info.st_mtim.tv_nsec), static_cast<long long>(SDL_VERSIONNUM(sdl.major, sdl.minor, sdl.patch)),
             static_cast<long long>(SDL_VERSIONNUM(ttf->major, ttf->minor, ttf->patch)), static_cast<long long>(SDL_VERSIONNUM(ft[0], ft[1], ft[2])),
             static_cast<long long>(SDL_VERSIONNUM(hb[0], hb[1], hb[2])) }) {
        stamp.push_back('|');
        stamp += std::to_string(part);
    }
    return stamp;
}

std::string BakedRuns::Encode(const std::string& stamp, const std::vector<Run>& runs)
{
    std::string out(MAGIC);
    Put(out, stamp);
    Put(out, static_cast<uint32_t>(runs.size()));
    for (const Run& run : runs) {
        Put(out, run.Text);
        Put(out, static_cast<uint32_t>(run.RunScript));
        Put(out, static_cast<uint32_t>(run.Advance));
        Put(out, static_cast<uint32_t>(run.Width));
        Put(out, static_cast<uint32_t>(run.Height));
        // No length is stored for the pixels: Parse works it out as Width * Height * 4, so a 2 by
        // 3 run must hold exactly 24 bytes.
        out.append(reinterpret_cast<const char*>(run.Rgba.data()), run.Rgba.size());
    }
    return out;
}

// All or nothing: one bad run, or bytes left over at the end, gives null.
std::unique_ptr<BakedRuns> BakedRuns::Parse(std::shared_ptr<const MappedFile> file, const std::string& stamp)
{
    if (!file || stamp.empty())
        return nullptr;
    Reader in(file->Bytes());
    auto magic = in.Bytes(MAGIC.size());
    // A stamp longer than the expected one cannot match, so its length is the limit.
    auto fileStamp = in.Text(static_cast<uint32_t>(stamp.size()));
    auto count = in.Number();
    if (!magic || *magic != MAGIC || !fileStamp || *fileStamp != stamp || !count)
        return nullptr;
    auto baked = std::unique_ptr<BakedRuns>(new BakedRuns());
    for (uint32_t i = 0; i < *count; ++i) {
        auto text = in.Text(MAX_TEXT);
        auto script = in.Number();
        auto advance = in.Number();
        auto width = in.Number();
        auto height = in.Number();
        // Checked before the cast to Script and before the size is multiplied; at most 4096 * 4096
        // * 4 bytes can be asked for.
        if (!text || !script || *script > static_cast<uint32_t>(Script::Emoji) || !advance || *advance > MAX_SIDE || !width || !height || *width == 0
            || *height == 0 || *width > MAX_SIDE || *height > MAX_SIDE)
            return nullptr;
        auto pixels = in.Bytes(size_t(*width) * *height * 4);
        if (!pixels)
            return nullptr;
        // A later run with the same script and text replaces the earlier one.
        baked->_runs[KeyOf(static_cast<Script>(*script), *text)] = View { static_cast<int>(*advance), static_cast<int>(*width), static_cast<int>(*height),
            reinterpret_cast<const uint8_t*>(pixels->data()) };
    }
    if (!in.AtEnd())
        return nullptr;
    // Holds the mapping that the Rgba pointers point into.
    baked->_file = std::move(file);
    return baked;
}

std::optional<BakedRuns::View> BakedRuns::Find(Script script, std::string_view utf8) const
{
    auto it = _runs.find(KeyOf(script, utf8));
    if (it == _runs.end())
        return std::nullopt;
    return it->second;
}

} // namespace engine
