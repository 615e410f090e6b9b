/*
 * Finds font files on the system, chooses a font for a name or a character, and hands out opened
 * SDL_ttf faces. Lookups by name, script and default all end in Family, which searches likely
 * folders first and walks the whole trees only when that fails. Results, including failures, are
 * cached in one shared state that SetSearchRoots replaces as a whole. Open keeps recently used
 * faces, backed by file mappings shared between sizes.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Log.h"
#include "engine/SdlHandles.h"
#include "engine/text/MappedFile.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <list>
#include <map>
#include <set>

namespace engine {

namespace {
constexpr int EMOJI_STRIKE_SIZE = 109; // the one bitmap size of Noto Color Emoji
constexpr size_t MAX_OPEN_FACES = 64;
constexpr std::array<const char*, 3> FONT_EXTENSIONS { ".ttf", ".otf", ".ttc" };
// Where Debian's font packages put their files, below a search root.
constexpr std::array<const char*, 5> KNOWN_FOLDERS { "truetype/liberation2", "truetype/liberation", "truetype/noto", "opentype/noto", "truetype/dejavu" };
constexpr std::array<const char*, 3> DEFAULT_FAMILIES { "LiberationSans", "NotoSans", "DejaVuSans" };

// Family is borrowed: Get passes pointers into local strings, so it must not be kept beyond the
// call.
struct FamilyChoice {
    const char* Family;
    int Index { 0 };
    int StrikeSize { 0 };
};

// Families in order of preference. For CJK the region's value serves as the face index inside the
// font collection.
std::vector<FamilyChoice> ChainFor(Script script, FontLibrary::CjkRegion region)
{
    switch (script) {
    case Script::Arabic: return { { "NotoSansArabic" }, { "NotoNaskhArabic" } };
    case Script::Hebrew: return { { "NotoSansHebrew" } };
    case Script::Thai: return { { "NotoSansThai" } };
    case Script::Devanagari: return { { "NotoSansDevanagari" } };
    case Script::Khmer: return { { "NotoSansKhmer" } };
    case Script::Cjk: return { { "NotoSansCJK", static_cast<int>(region) } };
    case Script::Emoji: return { { "NotoColorEmoji", 0, EMOJI_STRIKE_SIZE } };
    default: return { { "LiberationSans" }, { "NotoSans" } };
    }
}

// The order of FontFor's last search. Emoji comes last, so text fonts are asked first.
constexpr std::array<Script, 12> ALL_SCRIPTS { Script::Common, Script::Inherited, Script::Latin, Script::Greek, Script::Cyrillic, Script::Arabic,
    Script::Hebrew, Script::Thai, Script::Devanagari, Script::Khmer, Script::Cjk, Script::Emoji };

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of a UTF-8 name can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Names the engine's data uses for fonts that are not shipped, and what stands in for them.
std::string Alias(const std::string& lowerName)
{
    static const std::map<std::string, std::string> ALIASES { { "arial", "LiberationSans" } };
    auto it = ALIASES.find(lowerName);
    return it == ALIASES.end() ? std::string() : it->second;
}

bool IsFontFile(const std::filesystem::path& p)
{
    std::string ext = Lower(p.extension().string());
    return std::find(FONT_EXTENSIONS.begin(), FONT_EXTENSIONS.end(), ext) != FONT_EXTENSIONS.end();
}

// An entry of the open-face cache. Face includes the synthetic style, so a faked bold and the
// plain face are separate entries.
struct OpenFace {
    FontFace Face;
    int Size { 0 };
    std::shared_ptr<TTF_Font> Font;
};

struct LibraryState {
    std::vector<std::filesystem::path> Roots { FontLibrary::DefaultSearchRoots() };
    bool Scanned { false };
    std::map<std::string, std::filesystem::path> ByStem; // lower-case file stem -> file, from the scan
    // Keyed by the name exactly as asked for, and holds the default font for names that were not
    // found.
    std::map<std::string, std::shared_ptr<Font>> ByName;
    // Keyed by family and face index, as in "NotoSansCJK#0"; null marks a family already searched
    // for in vain.
    std::map<std::string, std::shared_ptr<Font>> ByFamily;
    std::set<std::string> Reported;
    // Tells "not looked yet" from "looked and found nothing", which a null DefaultFont alone
    // cannot.
    bool DefaultResolved { false };
    std::shared_ptr<Font> DefaultFont;
    std::map<Script, std::vector<std::shared_ptr<Font>>> Chains;
    FontLibrary::CjkRegion Region { FontLibrary::CjkRegion::Japanese };
    std::list<OpenFace> Open; // most recently used first
    // Weak, so a mapping goes away once no open face uses it.
    std::map<std::filesystem::path, std::weak_ptr<MappedFile>> Mapped;
};

LibraryState& S()
{
    static LibraryState state;
    return state;
}

void ReportOnce(const std::string& key, const std::string& message)
{
    if (S().Reported.insert(key).second)
        Log::Warning("[Font] " + message);
}

// Walks the roots at most once per state. An error ends the walk of that root and the next one
// follows.
void Scan()
{
    auto& s = S();
    if (s.Scanned)
        return;
    s.Scanned = true;
    for (auto& root : s.Roots) {
        std::error_code ec;
        auto it = std::filesystem::recursive_directory_iterator(root, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // emplace keeps the first file found for a stem, so earlier roots win.
            if (it->is_regular_file(ec) && IsFontFile(it->path()))
                s.ByStem.emplace(Lower(it->path().stem().string()), it->path());
        }
    }
}

// Earlier roots win over later ones whatever the folder or extension. For "NotoSans" each folder
// is tried with "NotoSans-Regular.ttf", then "NotoSans.ttf", then the other extensions.
std::optional<std::filesystem::path> FindFile(const std::string& stem)
{
    std::error_code ec;
    for (auto& root : S().Roots)
        for (const char* folder : KNOWN_FOLDERS)
            for (const char* ext : FONT_EXTENSIONS)
                for (const char* suffix : { "-Regular", "" })
                    if (auto file = root / folder / (stem + suffix + ext); std::filesystem::is_regular_file(file, ec))
                        return file;
    // Walking whole trees costs far more than the few guesses above, so it waits until they fail.
    Scan();
    auto& byStem = S().ByStem;
    for (const char* suffix : { "-regular", "" })
        if (auto it = byStem.find(Lower(stem) + suffix); it != byStem.end())
            return it->second;
    return std::nullopt;
}

std::shared_ptr<Font> Family(const FamilyChoice& choice)
{
    auto& s = S();
    std::string key = std::string(choice.Family) + "#" + std::to_string(choice.Index);
    if (auto it = s.ByFamily.find(key); it != s.ByFamily.end())
        return it->second;
    std::shared_ptr<Font> font;
    if (auto file = FindFile(choice.Family))
        font = Font::FromFile(*file, choice.Index, choice.StrikeSize);
    // Stored even when null, so a missing family is not searched for again.
    s.ByFamily[key] = font;
    return font;
}

// Every size opened from a font file shares one mapping: FreeType then reads glyphs from memory
// instead of seeking and reading the file for each one.
std::shared_ptr<MappedFile> MappedFor(const std::filesystem::path& file)
{
    // If mapping fails the slot stays empty and the next call tries again.
    auto& slot = S().Mapped[file];
    auto mapped = slot.lock();
    if (!mapped)
        slot = mapped = MappedFile::Map(file, std::numeric_limits<int>::max()); // SDL reads memory through int sizes
    return mapped;
}

// From the file's mapping when it can be mapped, else from the file itself. The face keeps its
// mapping alive for as long as anyone holds the face.
std::shared_ptr<TTF_Font> OpenFromFile(const FontFace& face, int size)
{
    if (auto mapped = MappedFor(face.File)) {
        SDL_RWops* rw = SDL_RWFromConstMem(mapped->Data(), static_cast<int>(mapped->Size()));
        // The 1 hands rw over to SDL_ttf, which frees it even on failure. The deleter's captured
        // mapping outlives TTF_CloseFont, as the open face still reads from that memory.
        if (TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, size, face.Index) : nullptr)
            return std::shared_ptr<TTF_Font>(font, [mapped](TTF_Font* f) { TTF_CloseFont(f); });
    }
    FontPtr opened(TTF_OpenFontIndex(face.File.c_str(), size, face.Index));
    return opened ? std::shared_ptr<TTF_Font>(std::move(opened)) : nullptr;
}

std::string Describe(const std::shared_ptr<Font>& font) { return font ? font->Family() : std::string("nothing"); }

} // namespace

// System folders come first, then the user's own: XDG_DATA_HOME if set and not empty, else the
// usual place under HOME.
std::vector<std::filesystem::path> FontLibrary::DefaultSearchRoots()
{
    std::vector<std::filesystem::path> roots { "/usr/share/fonts", "/usr/local/share/fonts" };
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        roots.emplace_back(std::filesystem::path(data) / "fonts");
    else if (const char* home = std::getenv("HOME"); home && *home)
        roots.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    return roots;
}

// Everything cached is dropped, since it came from the old roots; the CJK region and the list of
// reported warnings start over too. Fonts and faces held by callers stay valid, but references
// returned by Fallbacks do not.
void FontLibrary::SetSearchRoots(std::vector<std::filesystem::path> roots)
{
    auto& s = S();
    s = LibraryState {};
    // Must follow the reset, which fills in the default roots.
    s.Roots = std::move(roots);
}

std::shared_ptr<Font> FontLibrary::Default()
{
    auto& s = S();
    if (s.DefaultResolved)
        return s.DefaultFont;
    s.DefaultResolved = true;
    for (const char* family : DEFAULT_FAMILIES)
        if ((s.DefaultFont = Family({ family })))
            return s.DefaultFont;
    Scan();
    // Any font is better than none: the first by lower-case stem is taken.
    for (auto& [stem, file] : s.ByStem)
        if ((s.DefaultFont = Font::FromFile(file)))
            return s.DefaultFont;
    ReportOnce("*default", "No font files found; text will not be drawn");
    return nullptr;
}

// A name with a slash is first loaded as a resource path. If that fails, or there is no slash, its
// stem is looked up as a family: "fonts/Arial.ttf" becomes "arial", whose alias is LiberationSans.
// The result is null only when no font at all is found.
std::shared_ptr<Font> FontLibrary::Get(std::string_view name)
{
    auto& s = S();
    std::string key(name);
    if (auto it = s.ByName.find(key); it != s.ByName.end())
        return it->second;
    std::shared_ptr<Font> font;
    if (name.find('/') != std::string_view::npos)
        font = Resources::Load<Font>(name);
    if (!font) {
        std::string stem = std::filesystem::path(std::string(name)).filename().stem().string();
        if (std::string alias = Alias(Lower(stem)); !alias.empty())
            font = Family({ alias.c_str() });
        else if (!stem.empty())
            font = Family({ stem.c_str() });
    }
    if (!font) {
        font = Default();
        ReportOnce("name:" + key, "No font \"" + key + "\"; using " + Describe(font));
    }
    s.ByName[key] = font;
    return font;
}

// The reference stays valid as other scripts are added, because map nodes do not move. Missing
// families are reported and left out, so the chain may be empty.
const std::vector<std::shared_ptr<Font>>& FontLibrary::Fallbacks(Script script)
{
    auto& chains = S().Chains;
    if (auto it = chains.find(script); it != chains.end())
        return it->second;
    std::vector<std::shared_ptr<Font>> chain;
    for (auto& choice : ChainFor(script, S().Region)) {
        if (auto font = Family(choice))
            chain.push_back(std::move(font));
        else
            ReportOnce(std::string("family:") + choice.Family, std::string("Fallback font ") + choice.Family + " not found");
    }
    return chains[script] = std::move(chain);
}

FontLibrary::CjkRegion FontLibrary::GetCjkRegion() { return S().Region; }

void FontLibrary::SetCjkRegion(CjkRegion region)
{
    auto& s = S();
    if (s.Region == region)
        return;
    s.Region = region;
    // Only this chain depends on the region. Dropping it invalidates references to it, and the
    // next Fallbacks call builds it anew.
    s.Chains.erase(Script::Cjk);
}

// Tries the primary font, then the script's own chain, then every chain. Emoji skip the first
// step, so a text font's plain glyph does not win over the colour one.
std::shared_ptr<Font> FontLibrary::FontFor(char32_t c, const std::shared_ptr<Font>& primary)
{
    Script script = Unicode::ScriptOf(c);
    if (primary && script != Script::Emoji && primary->HasGlyph(c))
        return primary;
    for (auto& font : Fallbacks(script))
        if (font->HasGlyph(c))
            return font;
    for (Script other : ALL_SCRIPTS)
        for (auto& font : Fallbacks(other))
            if (font->HasGlyph(c))
                return font;
    // No fallback has the glyph, so the returned font may lack it as well.
    if (primary)
        return primary;
    auto& chain = Fallbacks(script);
    return chain.empty() ? Default() : chain.front();
}

std::shared_ptr<TTF_Font> FontLibrary::Open(const FontFace& face, int pixelSize)
{
    auto& s = S();
    // A bitmap font opens only at its strike size, so the requested size is ignored for it; other
    // sizes are raised to at least 1.
    int size = face.StrikeSize > 0 ? face.StrikeSize : std::max(1, pixelSize);
    for (auto it = s.Open.begin(); it != s.Open.end(); ++it) {
        if (it->Size == size && it->Face == face) {
            // Moves the entry to the front without copying it, so `it` is still valid for the
            // return.
            s.Open.splice(s.Open.begin(), s.Open, it);
            return it->Font;
        }
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ReportOnce("*init", std::string("Cannot start SDL_ttf: ") + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<TTF_Font> font = OpenFromFile(face, size);
    if (!font) {
        ReportOnce("open:" + face.File.string(), "Cannot open \"" + face.File.string() + "\": " + TTF_GetError());
        return nullptr;
    }
    // The style is a setting of the open face itself, which is why the cache compares it.
    TTF_SetFontStyle(font.get(), face.SyntheticStyle);
    s.Open.push_front(OpenFace { face, size, font });
    // One entry was added, so dropping the least recently used one restores the limit. A dropped
    // face stays open while a caller holds it.
    if (s.Open.size() > MAX_OPEN_FACES)
        s.Open.pop_back();
    return font;
}

} // namespace engine
