#include "framework/MyForbbidenTextManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/MyCSV.h"
#include "framework/MyUtilities.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace MyClasses {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Byte for byte, so positions found in the folded text hold in the original.
std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::vector<std::string> SearchedEntries(const std::vector<std::string>& entries, bool isIgnoreCase)
{
    if (!isIgnoreCase)
        return entries;
    std::vector<std::string> lower;
    lower.reserve(entries.size());
    std::transform(entries.begin(), entries.end(), std::back_inserter(lower), ToLowerAscii);
    return lower;
}

size_t Utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    return lead >= 0xC0 ? 2 : 1;
}

struct Occurrence {
    size_t Position;
    size_t Length;
};

// The first entry, in list order, found inside [begin, end) of `text`.
std::optional<Occurrence> FindFirstEntry(const std::string& text, size_t begin, size_t end, const std::vector<std::string>& entries)
{
    const std::string_view piece = std::string_view(text).substr(begin, end - begin);
    for (const auto& entry : entries) {
        if (entry.empty())
            continue;
        if (size_t pos = piece.find(entry); pos != std::string_view::npos)
            return Occurrence { begin + pos, entry.size() };
    }
    return std::nullopt;
}

} // namespace

void MyForbbidenTextManager::LoadData()
{
    auto asset = engine::Resources::Load<engine::TextAsset>(RESOURCE_PATH);
    if (!asset) {
        engine::Log::Error("[MyForbbidenTextManager] LoadData(): Could not find file \"" + std::string(RESOURCE_PATH) + "\"");
        return;
    }
    mForbiddenTexts = MyCSV::DeserializeByCell(asset->Text);
}

void MyForbbidenTextManager::Unload() { mForbiddenTexts.reset(); }

void MyForbbidenTextManager::_EnsureLoaded()
{
    if (!mForbiddenTexts)
        LoadData();
}

bool MyForbbidenTextManager::ExistForbiddenWord(std::string_view text, bool isNormalizeWhitespaces, bool isIgnoreCase)
{
    _EnsureLoaded();
    if (!text.empty() && text.front() == ' ' && std::all_of(text.begin(), text.end(), IsSpace))
        return true;
    std::string searched = isNormalizeWhitespaces ? MyUtilities::NormalizeWhitespaces(text) : std::string(text);
    if (isIgnoreCase)
        searched = ToLowerAscii(searched);
    if (!mForbiddenTexts)
        return false;
    return FindFirstEntry(searched, 0, searched.size(), SearchedEntries(*mForbiddenTexts, isIgnoreCase)).has_value();
}

std::string MyForbbidenTextManager::ReplaceForbiddenWords(std::string_view text, bool isTrim, bool isNormalizeWhitespaces, bool isIgnoreCase,
    std::string_view charReplace)
{
    _EnsureLoaded();
    if (isTrim) {
        while (!text.empty() && IsSpace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && IsSpace(text.back()))
            text.remove_suffix(1);
    }
    if (isNormalizeWhitespaces)
        return _ReplaceForbiddenWords(MyUtilities::NormalizeWhitespaces(text), charReplace, isIgnoreCase);
    return _ReplaceForbiddenWords(text, charReplace, isIgnoreCase);
}

std::string MyForbbidenTextManager::_ReplaceForbiddenWords(std::string_view text, std::string_view charReplace, bool isIgnoreCase)
{
    if (!mForbiddenTexts)
        return std::string(text);
    const std::vector<std::string> entries = SearchedEntries(*mForbiddenTexts, isIgnoreCase);
    const std::string searched = isIgnoreCase ? ToLowerAscii(text) : std::string(text);

    // Each found occurrence splits its piece in two, and both are searched again; a work list in
    // place of recursion keeps long texts with many matches off the stack.
    std::vector<bool> masked(text.size(), false);
    std::vector<std::pair<size_t, size_t>> pieces { { 0, text.size() } };
    while (!pieces.empty()) {
        auto [begin, end] = pieces.back();
        pieces.pop_back();
        if (begin >= end)
            continue;
        auto found = FindFirstEntry(searched, begin, end, entries);
        if (!found)
            continue;
        std::fill(masked.begin() + static_cast<ptrdiff_t>(found->Position),
            masked.begin() + static_cast<ptrdiff_t>(found->Position + found->Length), true);
        pieces.emplace_back(begin, found->Position);
        pieces.emplace_back(found->Position + found->Length, end);
    }

    std::string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        if (!masked[pos]) {
            result += text[pos++];
        } else if (text[pos] == ' ') {
            result += ' ';
            ++pos;
        } else {
            result += charReplace;
            pos += std::max<size_t>(1, std::min(Utf8Length(static_cast<unsigned char>(text[pos])), text.size() - pos));
        }
    }
    return result;
}

} // namespace MyClasses
