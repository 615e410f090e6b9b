/*
 * Offers helper functions for scene lookup, anchoring, screen metrics, background jobs, text
 * conversion and checks, file digests, screenshots, geometry and sorting. Many methods only
 * forward to templates and functions in the unnamed namespaces, which stand above the methods that
 * use them. Array and grid text passes through one Write and one Parse form per element type, so
 * both directions agree. A list, grid, vector or dictionary that fails to parse comes back as an
 * empty optional or false, never partly filled. What is kept between calls here is built on first
 * use: accent tables, compiled patterns and the digest functions.
 */
#include "framework/MyUtilities.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SharedLibrary.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"
#include "framework/MyLocalizationManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <regex>
#include <unordered_map>

namespace MyClasses {

using engine::GameObject;
using engine::RectTransform;

// ---- Scene-object lookup ----------------------------------------------------------------------

GameObject* MyUtilities::FindObjectInRoot(std::string_view name)
{
    // Compares only the scene's top objects, by exact name; when two share a name, the first in
    // the returned order wins.
    for (GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        if (root->Name() == name)
            return root;
    return nullptr;
}

GameObject* MyUtilities::FindObjectInFirstLayer(const GameObject* root, std::string_view name)
{
    if (!root)
        return nullptr;
    // Looks one level down. The name of root itself is not tested, and the first of several
    // equally named children is taken.
    for (int i = 0; i < root->ChildCount(); ++i)
        if (GameObject* child = root->Child(i); child->Name() == name)
            return child;
    return nullptr;
}

GameObject* MyUtilities::FindObjectInAllLayers(const GameObject* root, std::string_view name)
{
    if (!root)
        return nullptr;
    // The search goes depth first: a child is tested, then its whole subtree, before the next
    // sibling. With children A and B, a match deep inside A is returned before B itself.
    for (int i = 0; i < root->ChildCount(); ++i) {
        GameObject* child = root->Child(i);
        if (child->Name() == name)
            return child;
        if (GameObject* below = FindObjectInAllLayers(child, name))
            return below;
    }
    return nullptr;
}

GameObject* MyUtilities::FindObject(const GameObject* root, std::string_view path)
{
    if (!root)
        return nullptr;
    // The views point into the caller's path, so no text is copied. An empty path still gives one
    // empty segment, so front() and back() below have something to return for any input.
    std::vector<std::string_view> segments;
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        segments.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    const GameObject* current = root;
    // A leading slash yields an empty first segment, which is skipped: "/Menu/Button" is searched
    // the same way as "Menu/Button".
    size_t first = segments.front().empty() ? 1 : 0;
    // The segments before the last move current down one level each. A segment without a match
    // leaves current where it was, so the next name is looked up from the last object found.
    for (size_t i = first; i + 1 < segments.size(); ++i)
        if (GameObject* next = FindObjectInFirstLayer(current, segments[i]))
            current = next;
    // The last segment decides the result: null when current has no direct child of that name.
    return FindObjectInFirstLayer(current, segments.back());
}

std::vector<GameObject*> MyUtilities::FindActiveChildObjects(const GameObject* root)
{
    std::vector<GameObject*> found;
    if (!root)
        return found;
    // Keeps the order of the children and does not visit grandchildren.
    for (int i = 0; i < root->ChildCount(); ++i)
        if (GameObject* child = root->Child(i); child->ActiveSelf())
            found.push_back(child);
    return found;
}

std::vector<const engine::TypeInfo*> MyUtilities::FindTypesByName(std::string_view className)
{
    return engine::Registry::FindTypesByName(className);
}

// ---- Anchoring --------------------------------------------------------------------------------

namespace {
// Two corners as fractions from 0 to 1. Equal corners make a point; corners that differ on an axis
// make the anchor span that axis.
struct AnchorSpan {
    glm::vec2 Min;
    glm::vec2 Max;
};

// Rows are picked by the number of the enum value, so their order must follow EAnchorPreset. Nine
// points come first, from y 1 down to y 0 with x rising in each group of three, then three spans
// along y, three along x, and the full area.
constexpr std::array<AnchorSpan, 16> ANCHOR_PRESETS = { {
    { { 0.0f, 1.0f }, { 0.0f, 1.0f } },
    { { 0.5f, 1.0f }, { 0.5f, 1.0f } },
    { { 1.0f, 1.0f }, { 1.0f, 1.0f } },
    { { 0.0f, 0.5f }, { 0.0f, 0.5f } },
    { { 0.5f, 0.5f }, { 0.5f, 0.5f } },
    { { 1.0f, 0.5f }, { 1.0f, 0.5f } },
    { { 0.0f, 0.0f }, { 0.0f, 0.0f } },
    { { 0.5f, 0.0f }, { 0.5f, 0.0f } },
    { { 1.0f, 0.0f }, { 1.0f, 0.0f } },
    { { 0.0f, 0.0f }, { 0.0f, 1.0f } },
    { { 0.5f, 0.0f }, { 0.5f, 1.0f } },
    { { 1.0f, 0.0f }, { 1.0f, 1.0f } },
    { { 0.0f, 1.0f }, { 1.0f, 1.0f } },
    { { 0.0f, 0.5f }, { 1.0f, 0.5f } },
    { { 0.0f, 0.0f }, { 1.0f, 0.0f } },
    { { 0.0f, 0.0f }, { 1.0f, 1.0f } },
} };

// Indexed by the number of EAnchorPivot and laid out like the first nine presets: index 0 is { 0,
// 1 }, index 8 is { 1, 0 }.
constexpr std::array<glm::vec2, 9> ANCHOR_PIVOTS = { {
    { 0.0f, 1.0f },
    { 0.5f, 1.0f },
    { 1.0f, 1.0f },
    { 0.0f, 0.5f },
    { 0.5f, 0.5f },
    { 1.0f, 0.5f },
    { 0.0f, 0.0f },
    { 0.5f, 0.0f },
    { 1.0f, 0.0f },
} };

// Gives a pointer to the row of an enum value, or null when there is none. A negative value turns
// into a huge size_t in the cast, so the one upper bound check rejects it too.
template<class Table, class Enum>
const typename Table::value_type* Lookup(const Table& table, Enum value)
{
    auto index = static_cast<size_t>(static_cast<int>(value));
    return index < table.size() ? &table[index] : nullptr;
}
} // namespace

void MyUtilities::_SetAnchorPreset(RectTransform* rectTrans, EAnchorPreset anchorPreset)
{
    // A value without a row leaves both anchors as they were.
    if (const AnchorSpan* span = Lookup(ANCHOR_PRESETS, anchorPreset)) {
        rectTrans->SetAnchorMin(span->Min);
        rectTrans->SetAnchorMax(span->Max);
    }
}

void MyUtilities::_SetAnchorPivot(RectTransform* rectTrans, EAnchorPivot anchorPivot)
{
    if (const glm::vec2* pivot = Lookup(ANCHOR_PIVOTS, anchorPivot))
        rectTrans->SetPivot(*pivot);
}

void MyUtilities::Anchor(RectTransform* rectTrans, EAnchorPreset anchorPreset) { _SetAnchorPreset(rectTrans, anchorPreset); }

void MyUtilities::Anchor(RectTransform* rectTrans, EAnchorPivot anchorPivot) { _SetAnchorPivot(rectTrans, anchorPivot); }

void MyUtilities::Anchor(RectTransform* rectTrans, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot)
{
    _SetAnchorPreset(rectTrans, anchorPreset);
    _SetAnchorPivot(rectTrans, anchorPivot);
}

void MyUtilities::Anchor(RectTransform* rectTrans, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot, float offsetX, float offsetY)
{
    Anchor(rectTrans, anchorPreset, anchorPivot);
    rectTrans->SetAnchoredPosition({ offsetX, offsetY });
}

void MyUtilities::Anchor(RectTransform* rectTrans, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot, float width, float height, float offsetX,
    float offsetY)
{
    Anchor(rectTrans, anchorPreset, anchorPivot, offsetX, offsetY);
    rectTrans->SetSizeDelta({ width, height });
}

void MyUtilities::Anchor(RectTransform* rectTrans, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot, const glm::vec2& minOffset,
    const glm::vec2& maxOffset)
{
    Anchor(rectTrans, anchorPreset, anchorPivot);
    // The rectangle is given by its two offsets here, in place of the position and size that the
    // overload above takes.
    rectTrans->SetOffsetMin(minOffset);
    rectTrans->SetOffsetMax(maxOffset);
}

void MyUtilities::Anchor(GameObject* gameObject, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot, const glm::vec2& minOffset,
    const glm::vec2& maxOffset)
{
    // A null object, or one without a rect transform, is left alone without an error line.
    if (RectTransform* rect = gameObject ? gameObject->GetRectTransform() : nullptr)
        Anchor(rect, anchorPreset, anchorPivot, minOffset, maxOffset);
}

// ---- Device metrics ---------------------------------------------------------------------------

float MyUtilities::GetDeviceLongEdge() { return static_cast<float>(std::max(engine::Screen::Width(), engine::Screen::Height())); }

// The edges are told apart by length, not as width and height, so turning the screen changes
// nothing: 1080 by 1920 and 1920 by 1080 both give 1080.
float MyUtilities::GetDeviceShortEdge() { return static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height())); }

// Long over short, so the ratio is at least 1 in both orientations; 1920 by 1080 gives about 1.78.
float MyUtilities::GetDeviceDisplayAspectRatio() { return GetDeviceLongEdge() / GetDeviceShortEdge(); }

float MyUtilities::GetDeviceSafeAreaLongEdge()
{
    engine::Rect safe = engine::Screen::SafeArea();
    return std::max(safe.Width, safe.Height);
}

float MyUtilities::GetDeviceSafeAreShortEdge()
{
    engine::Rect safe = engine::Screen::SafeArea();
    return std::min(safe.Width, safe.Height);
}

float MyUtilities::GetDeviceSafeAreaRatio() { return GetDeviceSafeAreaLongEdge() / GetDeviceSafeAreShortEdge(); }

// Space lost along the long edge counts: a safe length of 2200 on a 2400 screen is true, equal
// lengths are false.
bool MyUtilities::IsDeviceNotch() { return GetDeviceSafeAreaLongEdge() < GetDeviceLongEdge(); }

bool MyUtilities::IsDeviceSafeAreaInCenter()
{
    engine::Rect safe = engine::Screen::SafeArea();
    if (safe.X == 0.0f)
        return false;
    // True when space is also left at the far end. On a landscape width of 2400, X 100 with a safe
    // length of 2200 ends at 2300, so the result is true; X 200 ends at 2400 exactly and gives
    // false.
    return safe.X + GetDeviceSafeAreaLongEdge() != GetDeviceLongEdge();
}

// This test and the one in IsTablet are both strict, so a ratio equal to TABLET_ASPECT_RATIO is
// neither.
bool MyUtilities::IsPhone() { return GetDeviceDisplayAspectRatio() > TABLET_ASPECT_RATIO; }

bool MyUtilities::IsTablet() { return GetDeviceDisplayAspectRatio() < TABLET_ASPECT_RATIO; }

// ---- Collections ------------------------------------------------------------------------------

bool MyUtilities::CheckContains(std::span<const int> collection, int target)
{
    return std::find(collection.begin(), collection.end(), target) != collection.end();
}

int MyUtilities::Count(std::span<const int> collection, int element)
{
    return static_cast<int>(std::count(collection.begin(), collection.end(), element));
}

void MyUtilities::Swap(engine::Transform* a, engine::Transform* b)
{
    // The first position must be saved before it is overwritten. Only positions change places, not
    // rotation, scale or parent.
    glm::vec3 position = a->Position();
    a->SetPosition(b->Position());
    b->SetPosition(position);
}

// ---- Background work --------------------------------------------------------------------------

void MyUtilities::StartThread(std::function<void()> doJob, std::function<void()> callback)
{
    // Both functions are moved into the job, so it does not depend on the caller's variables. The
    // callback runs inside the same job, right after the work, and is not reached if doJob throws.
    // Either one may be empty and is then skipped.
    engine::BackgroundJobs::Run("MyUtilities.StartThread", [doJob = std::move(doJob), callback = std::move(callback)] {
        if (doJob)
            doJob();
        if (callback)
            callback();
    });
}

// ---- Text of arrays and grids -----------------------------------------------------------------

namespace {
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// The result is a view into the argument and must not outlive the text behind it. Text of white
// space alone returns early, because substr would throw on a start of npos.
std::string_view Trim(std::string_view text)
{
    size_t begin = text.find_first_not_of(WHITE_SPACE);
    if (begin == std::string_view::npos)
        return {};
    size_t end = text.find_last_not_of(WHITE_SPACE);
    return text.substr(begin, end - begin + 1);
}

// Keeps empty parts and returns at least one part: "1,,2" gives "1", "" and "2", a trailing
// separator adds an empty last part, and empty text gives one empty part. Callers that want no
// elements for empty text test for it first.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Equal with four iterators compares the lengths too, so "tru" does not match "true". The
    // casts are needed because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// Element text forms, shared by writers and readers.
std::string Write(bool value) { return value ? "True" : "False"; }
std::string Write(int value) { return std::to_string(value); }
// A byte is written as a number: 65 gives "65", not a letter.
std::string Write(uint8_t value) { return std::to_string(value); }
// Shortest text that reads back to the same value, never with a locale's decimal mark.
std::string Write(float value) { return fmt::format("{}", value); }

// Declared without a general body: only the element types specialised below can be parsed, and
// another type fails at build time.
template<class T>
std::optional<T> Parse(std::string_view text);

template<>
std::optional<bool> Parse<bool>(std::string_view text)
{
    // Letter case does not matter, so the "True" and "False" of Write read back. Digits such as
    // "1" are not taken as a bool.
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (EqualsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

// One leading sign, surrounding white space, and the value within the element type's range.
template<class T>
    requires std::is_integral_v<T>
std::optional<T> ParseInteger(std::string_view text)
{
    // With four bytes at most, each valid magnitude, up to 4294967295, fits a long long with
    // either sign.
    static_assert(sizeof(T) <= 4);
    text = Trim(text);
    bool negative = false;
    // The sign is taken off first, so one unsigned parse serves signed and unsigned types;
    // from_chars accepts no plus sign itself.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Rejects empty text, a bare sign and a second sign, such as "", "-" and "+-5".
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    unsigned long long magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // All characters must be used up, so "12a" and "1.0" fail. The bound keeps the negation below
    // in range; the exact limits of T are tested after it.
    if (ec != std::errc() || end != text.data() + text.size() || magnitude > (1ull << 32))
        return std::nullopt;
    long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    // Refuses values that the cast would cut down: for uint8_t, "255" passes, "256" and "-1" fail,
    // and "-0" gives 0.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(value);
}

template<class T>
    requires std::is_floating_point_v<T>
std::optional<T> ParseFloating(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a leading minus but no plus, so one plus is removed by hand. Without the
    // inner test "+-1" would then read as -1.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return std::nullopt;
    }
    T value {};
    // The parse ignores the locale: the decimal mark is a point, so "1,5" stops at the comma and
    // fails the test on end. Exponents such as "1e3" are accepted.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template<>
std::optional<uint8_t> Parse<uint8_t>(std::string_view text) { return ParseInteger<uint8_t>(text); }
template<>
std::optional<int8_t> Parse<int8_t>(std::string_view text) { return ParseInteger<int8_t>(text); }
template<>
std::optional<int16_t> Parse<int16_t>(std::string_view text) { return ParseInteger<int16_t>(text); }
template<>
std::optional<uint16_t> Parse<uint16_t>(std::string_view text) { return ParseInteger<uint16_t>(text); }
template<>
std::optional<int> Parse<int>(std::string_view text) { return ParseInteger<int>(text); }
template<>
std::optional<uint32_t> Parse<uint32_t>(std::string_view text) { return ParseInteger<uint32_t>(text); }
template<>
std::optional<float> Parse<float>(std::string_view text) { return ParseFloating<float>(text); }
template<>
std::optional<double> Parse<double>(std::string_view text) { return ParseFloating<double>(text); }

// Separators go only between elements, so an empty row gives empty text. auto&& also binds the
// plain values that a constant vector<bool> hands out instead of references.
template<class Range>
std::string JoinRow(const Range& row, std::string_view separator)
{
    std::string text;
    bool first = true;
    for (auto&& value : row) {
        if (!first)
            text += separator;
        first = false;
        text += Write(value);
    }
    return text;
}

// Writes {{1,2},{3}} with ';' and ',' as "1,2;3". The row index, not the length of the text so
// far, decides on the separator, so an empty first row still leaves its mark: {{},{3}} gives ";3".
template<class T>
std::string JoinGrid(const MyUtilities::Grid<T>& grid, char rowSeparator, char cellSeparator)
{
    std::string text;
    for (size_t i = 0; i < grid.size(); ++i) {
        if (i > 0)
            text += rowSeparator;
        text += JoinRow(grid[i], std::string_view(&cellSeparator, 1));
    }
    return text;
}

// One bad part fails the whole row, and so does an empty part, as in "1,,2". Empty content is
// handled apart and gives a row without elements, since Split would return one empty part that
// does not parse.
template<class T>
std::optional<std::vector<T>> ParseRow(std::string_view content, char separator)
{
    std::vector<T> row;
    if (content.empty())
        return row;
    for (std::string_view part : Split(content, separator)) {
        std::optional<T> value = Parse<T>(part);
        if (!value)
            return std::nullopt;
        row.push_back(*value);
    }
    return row;
}

// Rows are split first and then handed to ParseRow, so the two separators must differ. Rows may
// differ in length, and "1;;2" has an empty row in the middle. Empty content means no rows, so a
// grid of one empty row, which is also written as "", reads back as an empty grid.
template<class T>
std::optional<MyUtilities::Grid<T>> ParseGrid(std::string_view content, char rowSeparator, char cellSeparator)
{
    MyUtilities::Grid<T> grid;
    if (content.empty())
        return grid;
    for (std::string_view part : Split(content, rowSeparator)) {
        auto row = ParseRow<T>(part, cellSeparator);
        if (!row)
            return std::nullopt;
        grid.push_back(std::move(*row));
    }
    return grid;
}

// Needs at least N parts and ignores further ones: "1,2,3" read as two components gives (1, 2).
// Empty content fails here, unlike in ParseRow, because its single empty part is too few.
template<int N>
std::optional<glm::vec<N, float>> ParseVector(std::string_view content, char separator)
{
    auto parts = Split(content, separator);
    if (parts.size() < N)
        return std::nullopt;
    glm::vec<N, float> vector(0.0f);
    for (int i = 0; i < N; ++i) {
        auto value = Parse<float>(parts[static_cast<size_t>(i)]);
        if (!value)
            return std::nullopt;
        vector[i] = *value;
    }
    return vector;
}

// Reads two levels, such as "1,2;3,4" for two points. Empty content is an empty list, but an empty
// item between separators fails the whole list.
template<int N>
std::optional<std::vector<glm::vec<N, float>>> ParseVectors(std::string_view content, char itemSeparator, char partSeparator)
{
    std::vector<glm::vec<N, float>> vectors;
    if (content.empty())
        return vectors;
    for (std::string_view item : Split(content, itemSeparator)) {
        auto vector = ParseVector<N>(item, partSeparator);
        if (!vector)
            return std::nullopt;
        vectors.push_back(*vector);
    }
    return vectors;
}

// A JSON value as the text a reader of tables would see.
std::string TextForm(const nlohmann::json& value)
{
    // Taken without the quotes that dump would add, so the string "5" and the number 5 look alike
    // to the parsers.
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return Write(value.get<bool>());
    // Null becomes empty text: an empty entry in a list of strings, a failure for numbers and
    // bools.
    if (value.is_null())
        return {};
    // A number keeps its JSON text. The value 5.0 dumps as "5.0", so the int parser refuses it
    // while the float parser takes it.
    return value.dump();
}

// Elements go through TextForm and then the text parser, so [1, "2"] reads as two ints. Strings
// branch off at compile time because they have no Parse, and no element can fail for them.
template<class T>
std::optional<std::vector<T>> ParseList(const nlohmann::json& list)
{
    if (!list.is_array())
        return std::nullopt;
    std::vector<T> values;
    values.reserve(list.size());
    for (auto& element : list) {
        std::string text = TextForm(element);
        if constexpr (std::is_same_v<T, std::string>) {
            values.push_back(std::move(text));
        } else {
            std::optional<T> value = Parse<T>(text);
            if (!value)
                return std::nullopt;
            values.push_back(*value);
        }
    }
    return values;
}

// Values must read as int; keys are kept as text or parsed too, depending on Key. Different texts
// can name one number, such as "1" and "01", and the entry visited later then overwrites the
// earlier one.
template<class Key>
std::optional<std::map<Key, int>> ParseDict(const nlohmann::json& dict)
{
    if (!dict.is_object())
        return std::nullopt;
    std::map<Key, int> result;
    for (auto& [key, value] : dict.items()) {
        std::optional<int> number = Parse<int>(TextForm(value));
        if (!number)
            return std::nullopt;
        if constexpr (std::is_same_v<Key, std::string>) {
            result[key] = *number;
        } else {
            std::optional<int> parsedKey = Parse<int>(key);
            if (!parsedKey)
                return std::nullopt;
            result[*parsedKey] = *number;
        }
    }
    return result;
}

template<class Range>
std::string Bracket(const Range& row, std::string_view separator)
{
    return "[" + JoinRow(row, separator) + "]";
}

// separator stands between the rows and rowSeparator between the cells inside a row: {{1,2},{3}}
// with ";" and ", " gives "[[1, 2];[3]]".
template<class T>
std::string BracketGrid(const MyUtilities::Grid<T>& grid, std::string_view separator, std::string_view rowSeparator)
{
    std::string text = "[";
    for (size_t i = 0; i < grid.size(); ++i) {
        if (i > 0)
            text += separator;
        text += Bracket(grid[i], rowSeparator);
    }
    return text + "]";
}
} // namespace

std::string MyUtilities::ConvertBoolArrayToString(const std::vector<bool>& content, char mergeChar)
{
    return JoinRow(content, std::string_view(&mergeChar, 1));
}

std::string MyUtilities::ConvertIntArrayToString(std::span<const int> content, char mergeChar) { return JoinRow(content, std::string_view(&mergeChar, 1)); }

std::string MyUtilities::ConvertFloatArrayToString(std::span<const float> content, char mergeChar)
{
    return JoinRow(content, std::string_view(&mergeChar, 1));
}

std::string MyUtilities::ConvertBoolTwoDirectionalArrayToString(const Grid<bool>& content, char mergeChar1, char mergeChar2)
{
    return JoinGrid(content, mergeChar1, mergeChar2);
}

std::string MyUtilities::ConvertIntTwoDirectionalArrayToString(const Grid<int>& content, char mergeChar1, char mergeChar2)
{
    return JoinGrid(content, mergeChar1, mergeChar2);
}

std::string MyUtilities::ConvertFloatTwoDirectionalArrayToString(const Grid<float>& content, char mergeChar1, char mergeChar2)
{
    return JoinGrid(content, mergeChar1, mergeChar2);
}

std::string MyUtilities::ConvertVector2ToString(const glm::vec2& vector2, char mergeChar)
{
    // The components go into a small array so that they share the float form and separator
    // handling of rows.
    return JoinRow(std::array { vector2.x, vector2.y }, std::string_view(&mergeChar, 1));
}

std::string MyUtilities::ConvertVector3ToString(const glm::vec3& vector3, char mergeChar)
{
    return JoinRow(std::array { vector3.x, vector3.y, vector3.z }, std::string_view(&mergeChar, 1));
}

std::optional<std::vector<bool>> MyUtilities::ConvertStringToBoolArray(std::string_view content, char splitChar)
{
    return ParseRow<bool>(content, splitChar);
}

std::optional<std::vector<uint8_t>> MyUtilities::ConvertStringToByteArray(std::string_view content, char splitChar)
{
    // Elements are decimal numbers from 0 to 255, not raw characters.
    return ParseRow<uint8_t>(content, splitChar);
}

std::optional<std::vector<int8_t>> MyUtilities::ConvertStringToSByteArray(std::string_view content, char splitChar)
{
    return ParseRow<int8_t>(content, splitChar);
}

std::optional<std::vector<int16_t>> MyUtilities::ConvertStringToShortArray(std::string_view content, char splitChar)
{
    return ParseRow<int16_t>(content, splitChar);
}

std::optional<std::vector<uint16_t>> MyUtilities::ConvertStringToUShortArray(std::string_view content, char splitChar)
{
    return ParseRow<uint16_t>(content, splitChar);
}

std::optional<std::vector<int>> MyUtilities::ConvertStringToIntArray(std::string_view content, char splitChar)
{
    return ParseRow<int>(content, splitChar);
}

std::optional<std::vector<uint32_t>> MyUtilities::ConvertStringToUIntArray(std::string_view content, char splitChar)
{
    return ParseRow<uint32_t>(content, splitChar);
}

std::optional<std::vector<float>> MyUtilities::ConvertStringToFloatArray(std::string_view content, char splitChar)
{
    return ParseRow<float>(content, splitChar);
}

std::optional<std::vector<double>> MyUtilities::ConvertStringToDoubleArray(std::string_view content, char splitChar)
{
    return ParseRow<double>(content, splitChar);
}

std::optional<MyUtilities::Grid<bool>> MyUtilities::ConvertStringToBoolTwoDirectionalArray(std::string_view content, char splitChar1, char splitChar2)
{
    return ParseGrid<bool>(content, splitChar1, splitChar2);
}

std::optional<MyUtilities::Grid<int>> MyUtilities::ConvertStringToIntTwoDirectionalArray(std::string_view content, char splitChar1, char splitChar2)
{
    return ParseGrid<int>(content, splitChar1, splitChar2);
}

std::optional<MyUtilities::Grid<float>> MyUtilities::ConvertStringToFloatTwoDirectionalArray(std::string_view content, char splitChar1,
    char splitChar2)
{
    return ParseGrid<float>(content, splitChar1, splitChar2);
}

std::optional<glm::vec2> MyUtilities::ConvertStringToVector2(std::string_view content, char splitChar) { return ParseVector<2>(content, splitChar); }

std::optional<std::vector<glm::vec2>> MyUtilities::ConvertStringToArrayVector2(std::string_view content, char splitChar, char splitChar2)
{
    // splitChar parts the vectors, splitChar2 the components within one.
    return ParseVectors<2>(content, splitChar, splitChar2);
}

std::optional<glm::vec3> MyUtilities::ConvertStringToVector3(std::string_view content, char splitChar) { return ParseVector<3>(content, splitChar); }

std::optional<std::vector<glm::vec3>> MyUtilities::ConvertStringToVector3Array(std::string_view content, char splitChar, char splitChar2)
{
    return ParseVectors<3>(content, splitChar, splitChar2);
}

// The stream owns a copy of the text, so content need not outlive the call.
std::istringstream MyUtilities::ConvertStringToStream(std::string_view content) { return std::istringstream(std::string(content)); }

std::optional<std::map<int, int>> MyUtilities::ConvertDictStringObjectToDictIntInt(const nlohmann::json& dict) { return ParseDict<int>(dict); }

std::optional<std::map<std::string, int>> MyUtilities::ConvertDictStringObjectToDictStringInt(const nlohmann::json& dict)
{
    return ParseDict<std::string>(dict);
}

bool MyUtilities::ConvertDictStringObjectTo2IntArrays(const nlohmann::json& dict, std::vector<int>& keys, std::vector<int>& values)
{
    // Cleared up front, so that a call that fails leaves no entries from an earlier use.
    keys.clear();
    values.clear();
    if (!dict.is_object())
        return false;
    // Both vectors grow together, so entry i of one belongs to entry i of the other. The default
    // nlohmann object is ordered by key text, so "10" comes before "9"; a caller that needs
    // numeric order has to sort.
    for (auto& [key, value] : dict.items()) {
        std::optional<int> parsedKey = Parse<int>(key);
        std::optional<int> parsedValue = Parse<int>(TextForm(value));
        if (!parsedKey || !parsedValue) {
            // Drops the pairs gathered before the bad entry, so the caller sees either all pairs
            // or none.
            keys.clear();
            values.clear();
            return false;
        }
        keys.push_back(*parsedKey);
        values.push_back(*parsedValue);
    }
    return true;
}

std::optional<std::vector<bool>> MyUtilities::ConvertListObjectToBoolArray(const nlohmann::json& list) { return ParseList<bool>(list); }

std::optional<std::vector<int>> MyUtilities::ConvertListObjectToIntArray(const nlohmann::json& list) { return ParseList<int>(list); }

std::optional<std::vector<float>> MyUtilities::ConvertListObjectToFloatArray(const nlohmann::json& list) { return ParseList<float>(list); }

std::optional<std::vector<double>> MyUtilities::ConvertListObjectToDoubleArray(const nlohmann::json& list) { return ParseList<double>(list); }

std::optional<std::vector<std::string>> MyUtilities::ConvertListObjectToStringArray(const nlohmann::json& list)
{
    return ParseList<std::string>(list);
}

std::string MyUtilities::ToString(std::span<const std::string> content)
{
    std::string text = "[";
    for (size_t i = 0; i < content.size(); ++i) {
        if (i > 0)
            text += ',';
        // Texts go in bare, without quotes or escapes, so an element that holds a comma looks like
        // two.
        text += content[i];
    }
    return text + "]";
}

std::string MyUtilities::ToString(std::span<const uint8_t> content) { return Bracket(content, ","); }

std::string MyUtilities::ToString(const std::vector<bool>& content) { return Bracket(content, ","); }

std::string MyUtilities::ToString(std::span<const int> content, std::string_view splitChar) { return Bracket(content, splitChar); }

std::string MyUtilities::ToString(std::span<const float> content, std::string_view splitChar) { return Bracket(content, splitChar); }

std::string MyUtilities::ToString(const Grid<bool>& content, std::string_view splitChar) { return BracketGrid(content, splitChar, ","); }

std::string MyUtilities::ToString(const Grid<int>& content, std::string_view splitChar) { return BracketGrid(content, splitChar, ", "); }

std::string MyUtilities::ToString(const Grid<float>& content, std::string_view splitChar) { return BracketGrid(content, splitChar, ", "); }

// ---- Time and number text ---------------------------------------------------------------------

namespace {

// Pads to two places and leaves longer numbers whole: 5 gives "05", 120 gives "120". It expects
// zero or more.
std::string TwoDigits(int64_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

std::string Clock(std::initializer_list<int64_t> fields)
{
    std::string text;
    for (int64_t field : fields) {
        // A field writes at least two characters, so text is empty only before the first one.
        if (!text.empty())
            text += ':';
        text += TwoDigits(field);
    }
    return text;
}

// The unit names passed around here are localization keys; this call turns them into words.
std::string Word(const std::string& key) { return MyLocalizationManager::Instance()->LoadKey(key); }

// "3 days", "1 day", "0 day" (only when zeros are shown), after a space when text precedes.
void AppendUnit(std::string& text, int64_t count, const std::string& singular, const std::string& plural, bool isShowZeroValue)
{
    // A count below zero matches neither of the first two branches and is treated like zero.
    std::string part;
    if (count > 1)
        part = std::to_string(count) + " " + Word(plural);
    else if (count == 1)
        part = "1 " + Word(singular);
    else if (isShowZeroValue)
        part = "0 " + Word(singular);
    else
        return;
    if (!text.empty())
        text += ' ';
    text += part;
}

struct SpanParts {
    int64_t Days, Hours, Minutes, Seconds;
};

// Splits whole seconds into days and remainders: 90061 seconds give 1, 1, 1 and 1. The cast cuts
// off fractions of a second without rounding. Days are not wrapped, so a long span has a large day
// count.
SpanParts Parts(MyUtilities::TimeSpan span)
{
    using namespace std::chrono;
    int64_t totalSeconds = duration_cast<seconds>(span).count();
    return { totalSeconds / 86400, totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60 };
}

// The highest unit shown carries the total of the units above it: 50 hours read 50 hours, not 2.
SpanParts PartsUpTo(MyUtilities::TimeSpan span, MyUtilities::EUnitTime highest)
{
    using EUnitTime = MyUtilities::EUnitTime;
    SpanParts parts = Parts(span);
    // The carries must run from days downward, because each step passes on what the step before
    // added. One day, one hour and five minutes with Minute as the highest become 25 hours, then
    // 1505 minutes.
    if (static_cast<int>(highest) < static_cast<int>(EUnitTime::Day)) {
        parts.Hours += parts.Days * 24;
        parts.Days = 0;
    }
    if (static_cast<int>(highest) < static_cast<int>(EUnitTime::Hour)) {
        parts.Minutes += parts.Hours * 60;
        parts.Hours = 0;
    }
    if (static_cast<int>(highest) < static_cast<int>(EUnitTime::Minute)) {
        parts.Seconds += parts.Minutes * 60;
        parts.Minutes = 0;
    }
    return parts;
}

const MyUtilities::NumberStyle& Style(MyUtilities::ESeparator separator)
{
    return separator == MyUtilities::ESeparator::Dot ? MyUtilities::CULTURE_DOT : MyUtilities::CULTURE_COMMA;
}

// A separator goes in where the number of digits still to write is a multiple of three: "1234567"
// has six left at index 1 and three at index 4. Index 0 is excluded, or "123456" would begin with
// a separator.
std::string GroupDigits(std::string_view digits, char separator)
{
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

// "1234.50" in, grouped with the style's marks out; the sign only when a digit is not zero.
std::string StyleFixedText(bool negative, std::string_view text, const MyUtilities::NumberStyle& style)
{
    // Without a point find gives npos, and substr then takes the entire text as the whole part.
    size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Looks at the digits after rounding, so -0.001 at two decimals, which arrives as "0.00", gets
    // no minus.
    bool zero = text.find_first_not_of("0.") == std::string_view::npos;
    std::string result = negative && !zero ? "-" : "";
    result += GroupDigits(whole, style.GroupSeparator);
    if (!fraction.empty())
        result += style.DecimalMark + std::string(fraction);
    return result;
}

} // namespace

std::string MyUtilities::ConvertSecondsToTimeString(int seconds, ETimeFormat format)
{
    // Negative input is shown as zero, which also meets what TwoDigits expects.
    const int64_t total = std::max(seconds, 0);
    // These are the wrapped remainders, with days on their own. Formats without a larger unit use
    // the plain quotient for their first field, so no time is lost: 7325 seconds in MM_SS read
    // "122:05".
    const int64_t s = total % 60, m = total / 60 % 60, h = total / 3600 % 24, d = total / 86400;
    switch (format) {
    // The form grows with the value: 3599 gives "59:59", 3600 gives "01:00:00" and 86400 gives
    // "01:00:00:00".
    case ETimeFormat::Flexibility:
        if (total < 3600)
            return Clock({ total / 60, s });
        if (total < 86400)
            return Clock({ total / 3600, m, s });
        return Clock({ d, h, m, s });
    case ETimeFormat::DD_HH_MM_SS: return Clock({ d, h, m, s });
    case ETimeFormat::HH_MM_SS: return Clock({ total / 3600, m, s });
    case ETimeFormat::MM_SS: return Clock({ total / 60, s });
    }
    // Reached only for a number cast to the enum that matches no case.
    return "";
}

std::string MyUtilities::ConvertTimeSpanToFullTimeString(TimeSpan timeSpan, EUnitTime highestUnitTime, int maxUnitQuantity, bool isShowZeroValue,
    const TimeUnitKeys& keys)
{
    // The full and short variants run the same code, so a difference in wording can only come from
    // keys.
    return _ConvertTimeSpanToTimeString(timeSpan, highestUnitTime, maxUnitQuantity, isShowZeroValue, keys);
}

std::string MyUtilities::ConvertTimeSpanToShortTimeString(TimeSpan timeSpan, EUnitTime highestUnitTime, int maxUnitQuantity, bool isShowZeroValue,
    const TimeUnitKeys& keys)
{
    return _ConvertTimeSpanToTimeString(timeSpan, highestUnitTime, maxUnitQuantity, isShowZeroValue, keys);
}

std::string MyUtilities::ConvertTimeSpanToFullTimeString(TimeSpan timeSpan, EUnitTime smallestUnitTime, bool isShowZeroValue, const TimeUnitKeys& keys)
{
    return _ConvertTimeSpanToTimeString(timeSpan, smallestUnitTime, isShowZeroValue, keys);
}

std::string MyUtilities::ConvertTimeSpanToShortTimeString(TimeSpan timeSpan, EUnitTime smallestUnitTime, bool isShowZeroValue, const TimeUnitKeys& keys)
{
    return _ConvertTimeSpanToTimeString(timeSpan, smallestUnitTime, isShowZeroValue, keys);
}

// The quantity counts unit places from the first unit written, also places that write nothing:
// 2 days, 0 hours and 5 minutes in two places is "2 days".
std::string MyUtilities::_ConvertTimeSpanToTimeString(TimeSpan timeSpan, EUnitTime highestUnitTime, int maxUnitQuantity, bool isShowZeroValue,
    const TimeUnitKeys& keys)
{
    const SpanParts parts = PartsUpTo(timeSpan, highestUnitTime);
    std::string text;
    int remaining = maxUnitQuantity;
    // Handles one unit per call. The calls below must go from the largest unit to the smallest,
    // since remaining is used up in call order.
    auto place = [&](bool allowed, int64_t count, const std::string& singular, const std::string& plural) {
        if (!allowed || remaining < 1)
            return;
        AppendUnit(text, count, singular, plural, isShowZeroValue);
        // Places before the first written unit are free: 0 days, 5 hours and 3 minutes in two
        // places, with zeros hidden, give both the hours and the minutes.
        if (!text.empty())
            --remaining;
    };
    const int highest = static_cast<int>(highestUnitTime);
    // With a lower highest unit the days are already folded into it and are zero; this test keeps
    // them from appearing as a shown zero.
    place(highestUnitTime == EUnitTime::Day, parts.Days, keys.Day, keys.Days);
    place(highest >= static_cast<int>(EUnitTime::Hour), parts.Hours, keys.Hour, keys.Hours);
    place(highest >= static_cast<int>(EUnitTime::Minute), parts.Minutes, keys.Minute, keys.Minutes);
    place(highest >= static_cast<int>(EUnitTime::Second), parts.Seconds, keys.Second, keys.Seconds);
    return text;
}

std::string MyUtilities::_ConvertTimeSpanToTimeString(TimeSpan timeSpan, EUnitTime smallestUnitTime, bool isShowZeroValue, const TimeUnitKeys& keys)
{
    if (static_cast<int>(smallestUnitTime) > static_cast<int>(EUnitTime::Day))
        return "";
    // Nothing is folded here: the text starts at days and stops at the smallest unit. What lies
    // below that is dropped, not rounded, so 90 seconds down to Minute give one minute, and 30
    // seconds give empty text unless zeros are shown.
    const SpanParts parts = Parts(timeSpan);
    std::string text;
    AppendUnit(text, parts.Days, keys.Day, keys.Days, isShowZeroValue);
    if (smallestUnitTime == EUnitTime::Day)
        return text;
    AppendUnit(text, parts.Hours, keys.Hour, keys.Hours, isShowZeroValue);
    if (smallestUnitTime == EUnitTime::Hour)
        return text;
    AppendUnit(text, parts.Minutes, keys.Minute, keys.Minutes, isShowZeroValue);
    if (smallestUnitTime == EUnitTime::Minute)
        return text;
    AppendUnit(text, parts.Seconds, keys.Second, keys.Seconds, isShowZeroValue);
    return text;
}

std::string MyUtilities::_GroupedInteger(bool negative, uint64_t magnitude, ESeparator separator)
{
    // Sign and magnitude come separately, so the smallest int64_t can be written too: its
    // magnitude, 9223372036854775808, fits only the unsigned type.
    return (negative ? "-" : "") + GroupDigits(std::to_string(magnitude), Style(separator).GroupSeparator);
}

std::string MyUtilities::AddThousandSeparator(double number, int decimalDigit, ESeparator separator)
{
    // Infinity and NaN have no digits to group and are returned as fmt writes them.
    if (!std::isfinite(number))
        return fmt::format("{}", number);
    const double magnitude = std::fabs(number);
    // With two decimals 1234.5 becomes "1234.50" before the style's marks go in. A negative
    // decimalDigit selects the shortest form below.
    if (decimalDigit >= 0)
        return StyleFixedText(number < 0, fmt::format("{:.{}f}", magnitude, decimalDigit), Style(separator));
    // The shortest decimals that read back as the same number: 1.1 shows as 1.1, not 1.100000000000000088.
    char buffer[1100];
    // In fixed notation the largest double has 309 digits and the tiniest ones take about 330
    // characters, so the buffer cannot run short and the error code needs no test.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
    return StyleFixedText(number < 0, std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)), Style(separator));
}

int64_t MyUtilities::ConvertCurrencyStringToNumber(std::string_view currencyString)
{
    uint64_t value = 0;
    // Collects the digits and passes over the rest: "1,234" gives 1234. A decimal point is passed
    // over as well, so "1.50" gives 150. Text without digits gives 0.
    for (char c : currencyString) {
        if (c < '0' || c > '9')
            continue;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return 0;
    }
    return static_cast<int64_t>(value);
}

std::string MyUtilities::ConvertNumberToFullCurrencyString(uint64_t number, EUnitCurrency highestUnitCurrency, const std::string& decimalMark,
    const std::string& keyThousand, const std::string& keyMillion, const std::string& keyBillion, const std::string& keyTrillion,
    const std::string& keyQuarallion)
{
    return _ConvertNumberToCurrencyString(number, highestUnitCurrency, decimalMark, keyThousand, keyMillion, keyBillion, keyTrillion, keyQuarallion);
}

std::string MyUtilities::ConvertNumberToShortCurrencyString(uint64_t number, EUnitCurrency highestUnitCurrency, const std::string& decimalMark,
    const std::string& keyThousand, const std::string& keyMillion, const std::string& keyBillion, const std::string& keyTrillion,
    const std::string& keyQuarallion)
{
    return _ConvertNumberToCurrencyString(number, highestUnitCurrency, decimalMark, keyThousand, keyMillion, keyBillion, keyTrillion, keyQuarallion);
}

std::string MyUtilities::_ConvertNumberToCurrencyString(uint64_t number, EUnitCurrency highestUnitCurrency, const std::string& decimalMark,
    const std::string& keyThousand, const std::string& keyMillion, const std::string& keyBillion, const std::string& keyTrillion,
    const std::string& keyQuarallion)
{
    constexpr uint64_t THOUSAND = 1000, MILLION = THOUSAND * 1000, BILLION = MILLION * 1000, TRILLION = BILLION * 1000,
                       QUADRILLION = TRILLION * 1000;
    const int highest = static_cast<int>(highestUnitCurrency);
    uint64_t unit = 0;
    const std::string* key = nullptr;
    // Tested from large to small, so the number gets the largest unit that it reaches and the
    // caller allows. 2500000000 with Millions as the highest unit is shown as 2500 of that unit.
    if (highestUnitCurrency == EUnitCurrency::Quadrillions && number >= QUADRILLION) {
        unit = QUADRILLION;
        key = &keyQuarallion;
    } else if (highest >= static_cast<int>(EUnitCurrency::Trillions) && number >= TRILLION) {
        unit = TRILLION;
        key = &keyTrillion;
    } else if (highest >= static_cast<int>(EUnitCurrency::Billions) && number >= BILLION) {
        unit = BILLION;
        key = &keyBillion;
    } else if (highest <= static_cast<int>(EUnitCurrency::Thousands) || number < MILLION) {
        // Numbers below a thousand are returned as plain digits, without a unit word.
        if (number < THOUSAND || highest < 0)
            return std::to_string(number);
        unit = THOUSAND;
        key = &keyThousand;
    } else {
        unit = MILLION;
        key = &keyMillion;
    }
    const uint64_t whole = number / unit;
    // Three decimals of the unit, cut off and not rounded: 1234567 in millions leaves 234567, and
    // 234567 / 1000 is 234, so the text reads 1.234.
    const uint64_t rest = number % unit / (unit / 1000);
    std::string text = std::to_string(whole);
    if (rest != 0) {
        // Padding keeps the leading zeros that hold the place: 1050 has a rest of 50, written
        // "050" and trimmed to "05", which gives 1.05. As rest is not zero, at least one digit
        // survives the trimming.
        std::string decimals = fmt::format("{:03}", rest);
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += decimalMark + decimals;
    }
    // The word follows the number directly, so a gap between them has to be part of the localized
    // text.
    return text + Word(*key);
}


// ---- Text checks and helpers ------------------------------------------------------------------

namespace {

// One UTF-8 character from `text` at `pos`: its code point and byte length. A byte that does not
// start a well-formed sequence is one character of its own with no code point.
struct Utf8Char {
    std::optional<char32_t> CodePoint;
    // At least 1 in each result of DecodeUtf8, which keeps the loops that step by Length moving on
    // malformed text.
    size_t Length { 1 };
};

// Needs pos below text.size(), which the calling loops ensure.
Utf8Char DecodeUtf8(std::string_view text, size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return { lead, 1 };
    // The lead byte tells the length. Continuation bytes, and 0xC0 and 0xC1, which could only
    // start overlong forms, get 0 here.
    size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // A sequence cut short by the end of the text counts as a single byte, so nothing past the end
    // is read.
    if (length == 0 || pos + length > text.size())
        return {};
    // The mask keeps the value bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For the bytes C3 A9, the lead gives 3, and appending the six bits 0x29 gives 0xE9, the
    // code point of "é".
    char32_t cp = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        // A following byte must have the bit form 10xxxxxx. If not, only the lead is consumed, and
        // the byte that broke the sequence gets its own turn later.
        if ((next & 0xC0) != 0x80)
            return {};
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms spell a small code point with too many bytes; those of two bytes are already
    // excluded by the lead test. Surrogates and values above 0x10FFFF are not valid in UTF-8
    // either.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {};
    return { cp, length };
}

// Counts characters, not bytes: "é" counts as 1 although it takes two bytes.
size_t CountUtf8(std::string_view text)
{
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += DecodeUtf8(text, pos).Length)
        ++count;
    return count;
}

// These tests ignore the locale and are false for the bytes of a multi-byte character, so they can
// run over UTF-8 text byte by byte.
bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
// The underscore is not in this set: CheckPassword allows it separately, and CheckStrongPassword
// does not count it as a symbol.
bool IsPasswordSymbol(char c) { return std::string_view("-!@#$%^&*").find(c) != std::string_view::npos; }

bool LengthWithin(std::string_view text, int minLength, int maxLength)
{
    // Bounds that are negative or reversed fit no text. Past this test both are zero or more, so
    // the casts below keep their values.
    if (minLength < 0 || minLength > maxLength)
        return false;
    const size_t count = CountUtf8(text);
    return count >= static_cast<size_t>(minLength) && count <= static_cast<size_t>(maxLength);
}

bool Matches(std::string_view text, const std::regex& pattern)
{
    // The matcher recurses per character, so very long texts would exhaust the stack.
    if (text.size() > MyUtilities::MAX_CHECKED_TEXT_LENGTH)
        return false;
    // This is a search, not a full match, so a pattern has to bring its own ^ and $ to cover the
    // whole text.
    return std::regex_search(text.begin(), text.end(), pattern);
}

struct AccentGroup {
    std::string_view Characters;
    std::string_view Letter;
};

// The tables also decide what survives the conversion, because a character that is neither an
// ASCII letter or digit nor listed is dropped. That is why the space maps to itself.
constexpr AccentGroup VIETNAMESE_ACCENTS[] {
    { "áàảãạâấầẩẫậăắằẳẵặ", "a" },
    { "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ", "A" },
    { "đ", "d" },
    { "Đ", "D" },
    { "éèẻẽẹêếềểễệ", "e" },
    { "ÉÈẺẼẸÊẾỀỂỄỆ", "E" },
    { "íìỉĩị", "i" },
    { "ÍÌỈĨỊ", "I" },
    { "óòỏõọôốồổỗộơớờởỡợ", "o" },
    { "ÓÒỎÕỌƠỚỜỞỠỢÔỐỒỔỖỘ", "O" },
    { "úùủũụưứừửữự", "u" },
    { "ÚÙỦŨỤƯỨỪỬỮỰ", "U" },
    { "ýỳỷỹỵ", "y" },
    { "ÝỲỶỸỴ", "Y" },
    { " ", " " },
};

constexpr AccentGroup OTHER_ACCENTS[] {
    { "ÄÅĀ", "A" },
    { "Ç", "C" },
    { "ËĒ", "E" },
    { "ÎÏĪ", "I" },
    { "Ñ", "N" },
    { "ÖØ", "O" },
    { "ÛÜŪ", "U" },
    { "Þ", "P" },
    { "ß", "B" },
    { "äåā", "a" },
    { "ç", "c" },
    { "ëē", "e" },
    { "îïī", "i" },
    { "ð", "d" },
    { "ñ", "n" },
    { "öø", "o" },
    { "ûüū", "u" },
    { "þ", "p" },
    { "ÿ", "y" },
};

using AccentTable = std::unordered_map<char32_t, std::string_view>;

// Walks the strings one code point at a time. The code point is used without a test, so the table
// strings must be well-formed UTF-8. emplace keeps the first entry if a character occurs twice.
void AddAccents(AccentTable& table, std::span<const AccentGroup> groups)
{
    for (const auto& group : groups)
        for (size_t pos = 0; pos < group.Characters.size();) {
            Utf8Char c = DecodeUtf8(group.Characters, pos);
            table.emplace(*c.CodePoint, group.Letter);
            pos += c.Length;
        }
}

const AccentTable& Accents(bool isVietnameseOnly)
{
    static const AccentTable vietnamese = [] {
        AccentTable table;
        AddAccents(table, VIETNAMESE_ACCENTS);
        return table;
    }();
    // Starts as a copy of the table above, which must therefore be built first. The copied views
    // point to string literals and stay valid.
    static const AccentTable all = [] {
        AccentTable table = vietnamese;
        AddAccents(table, OTHER_ACCENTS);
        return table;
    }();
    return isVietnameseOnly ? vietnamese : all;
}

// Replaces every occurrence of `from`; false, with nothing changed, when the text would pass the limit.
bool ReplaceAllBounded(std::string& text, const std::string& from, const std::string& to)
{
    // Counting first allows the size test before anything is built. from must not be empty, or the
    // search would never move on; the caller passes at least the two marks.
    size_t count = 0;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + from.size()))
        ++count;
    // Only a longer value can grow the text, and testing that first keeps the unsigned subtraction
    // from wrapping. Three uses of a 5-character macro with a 20-character value add 45.
    if (to.size() > from.size() && text.size() + count * (to.size() - from.size()) > MyUtilities::MAX_MACRO_TEXT_LENGTH)
        return false;
    // The inserted value is not searched in this pass, so a value that contains its own macro does
    // not loop here.
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, start)) {
        result.append(text, start, pos - start).append(to);
        start = pos + from.size();
    }
    result.append(text, start);
    text = std::move(result);
    return true;
}

} // namespace

bool MyUtilities::CheckUsername(std::string_view username, int minLength, int maxLength)
{
    auto allowed = [](char c) { return IsAsciiLower(c) || IsAsciiDigit(c) || c == '_' || c == '-'; };
    // Length counts characters while the allowed set is tested per byte. The allowed characters
    // are all ASCII, so a multi-byte character fails. Empty text passes if minLength is 0.
    return LengthWithin(username, minLength, maxLength) && std::all_of(username.begin(), username.end(), allowed);
}

bool MyUtilities::CheckPassword(std::string_view password, int minLength, int maxLength)
{
    auto allowed = [](char c) { return IsAsciiLower(c) || IsAsciiUpper(c) || IsAsciiDigit(c) || c == '_' || IsPasswordSymbol(c); };
    return LengthWithin(password, minLength, maxLength) && std::all_of(password.begin(), password.end(), allowed);
}

bool MyUtilities::CheckStrongPassword(std::string_view password, int minLength, int maxLength)
{
    // Unlike CheckPassword, this demands that certain kinds of character occur and lets others,
    // such as spaces or accented letters, pass; only line breaks are refused. "Passw0rd!" has all
    // four kinds, "Passw0rd" lacks the symbol.
    auto has = [password](auto test) { return std::any_of(password.begin(), password.end(), test); };
    auto lineBreak = [](char c) { return c == '\n' || c == '\r'; };
    return LengthWithin(password, minLength, maxLength) && !has(lineBreak) && has(IsAsciiUpper) && has(IsAsciiLower) && has(IsAsciiDigit)
        && has(IsPasswordSymbol);
}

bool MyUtilities::CheckEmail(std::string_view email)
{
    static const std::regex pattern(R"(^([a-z0-9_\.-]+)@([0-9a-z\.-]+)\.([a-z\.]{2,6})$)");
    return Matches(email, pattern);
}

bool MyUtilities::CheckIP(std::string_view ip)
{
    static const std::regex pattern(
        R"(^(([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])\.){3}([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])$)");
    return Matches(ip, pattern);
}

bool MyUtilities::CheckURL(std::string_view url)
{
    // The path part is one flat run: a repeated group of runs (with an optional last "/", itself in
    // the run) accepts the same texts but backtracks without end on texts that fail.
    static const std::regex pattern(R"(^(https?:\/\/)?([0-9a-z\.-]+)\.([a-z\.]{2,6})[\/A-Za-z0-9_ \.-]*$)");
    return Matches(url, pattern);
}

bool MyUtilities::CheckHexColor(std::string_view hex)
{
    // Takes three or six digits, with or without "#"; four or five fail.
    static const std::regex pattern(R"(^#?([A-Fa-f0-9]{6}|[A-Fa-f0-9]{3})$)");
    return Matches(hex, pattern);
}

std::string MyUtilities::ConvertAccentedStringToAsciiString(std::string_view accentedString, bool isVietnameseOnly)
{
    const AccentTable& table = Accents(isVietnameseOnly);
    std::string result;
    result.reserve(accentedString.size());
    // Advances by whole characters, so the inner bytes of one are not looked at on their own. "Đà
    // Nẵng!" gives "Da Nang": the accented letters and the space come from the table, and the
    // exclamation mark is not listed.
    for (size_t pos = 0; pos < accentedString.size();) {
        Utf8Char c = DecodeUtf8(accentedString, pos);
        const char first = accentedString[pos];
        if (IsAsciiDigit(first) || IsAsciiUpper(first) || IsAsciiLower(first))
            result += first;
        else if (c.CodePoint)
            if (auto it = table.find(*c.CodePoint); it != table.end())
                result += it->second;
        pos += c.Length;
    }
    return result;
}

std::string MyUtilities::LimitStringLength(std::string_view text, int length, std::string_view suffix)
{
    // The limit counts characters, and a negative one is taken as 0. Text within the limit is
    // returned unchanged, without the suffix.
    const size_t limit = static_cast<size_t>(std::max(length, 0));
    if (CountUtf8(text) <= limit)
        return std::string(text);
    const size_t suffixLength = CountUtf8(suffix);
    // The suffix counts toward the limit: "Hello world" limited to 8 with "..." keeps 5 characters
    // and gives "Hello...". The test keeps the unsigned difference from wrapping; a suffix that
    // fills the limit leaves no text before it.
    const size_t keep = limit > suffixLength ? limit - suffixLength : 0;
    size_t end = 0;
    // keep is smaller than the number of characters in text, so end cannot run past it, and whole
    // steps never cut a character apart.
    for (size_t i = 0; i < keep; ++i)
        end += DecodeUtf8(text, end).Length;
    // With a limit of 9 the cut falls after the space in "Hello "; trimming gives "Hello..." and
    // not "Hello ...".
    while (end > 0 && IsAsciiSpace(text[end - 1]))
        --end;
    return std::string(text.substr(0, end)).append(suffix);
}

std::string MyUtilities::RemoveQuotationMarks(std::string_view text)
{
    // The length test keeps a lone quotation mark, which is first and last at once, from being
    // taken as a pair. One pair at most is removed.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

std::string MyUtilities::RemoveWhitespaces(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    // Only the space character is removed; tabs and line breaks stay.
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [](char c) { return c != ' '; });
    return result;
}

std::string MyUtilities::NormalizeWhitespaces(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t run = pos;
        while (run < text.size() && IsAsciiSpace(text[run]))
            ++run;
        // A run of two or more becomes one space, whatever it is made of. A single white-space
        // character, such as one tab or line break, is copied as it is.
        if (run - pos >= 2) {
            result += ' ';
            pos = run;
        } else {
            result += text[pos++];
        }
    }
    return result;
}

std::string MyUtilities::ReplaceTextMacros(std::string_view input, const std::map<std::string, std::string>& macro, char charBeginMacro,
    char charEndMacro)
{
    std::string text(input);
    std::string key;
    // Replaces all occurrences of the current key at once and clears the key for the next macro.
    // An unknown key becomes visible text: name turns into "[name_missing]". False means that the
    // size limit was met and text is unchanged.
    auto replace = [&]() {
        auto it = macro.find(key);
        const std::string value = it != macro.end() ? it->second : "[" + key + "_missing]";
        const bool done = ReplaceAllBounded(text, charBeginMacro + key + charEndMacro, value);
        key.clear();
        return done;
    };
    enum class State { Outside, Inside, Complete };
    State state = State::Outside;
    int rounds = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (state == State::Complete) {
            // Stops at either limit, rounds or size, and returns the text as far as it got, with
            // the remaining macros still in it.
            if (++rounds > MAX_MACRO_ROUNDS || !replace()) {
                engine::Log::Warning("[MyUtilities] ReplaceTextMacros(): the macros keep expanding; stopped after " + std::to_string(rounds)
                    + " replacements");
                return text;
            }
            state = State::Outside;
            // The ++i of the loop wraps this to 0, so the scan starts over on the changed text and
            // finds macros that a value brought in. Values that refer to each other would go on
            // without end; the limit on rounds stops that.
            i = static_cast<size_t>(-1);
        } else if (state == State::Outside) {
            if (text[i] == charBeginMacro)
                state = State::Inside;
        } else if (text[i] == charEndMacro) {
            state = State::Complete;
        } else if (text[i] == charBeginMacro) {
            // The earlier opening mark was never closed: it stays text, and the key starts over here.
            key.clear();
        } else {
            key += text[i];
        }
    }
    // A macro that closes on the last character leaves the loop before it is replaced, so that is
    // done here. For a key left unclosed the search finds nothing, and the text stays.
    if (!key.empty())
        replace();
    return text;
}

// ---- Files, space and platform ---------------------------------------------------------------

namespace {

// The digest functions of libcrypto, opened on the first digest rather than by the loader at start:
// nothing hashes a file before the first frame.
struct CryptoLibrary {
    decltype(&EVP_MD_CTX_new) ContextNew { nullptr };
    decltype(&EVP_MD_CTX_free) ContextFree { nullptr };
    decltype(&EVP_DigestInit_ex) DigestInit { nullptr };
    decltype(&EVP_DigestUpdate) DigestUpdate { nullptr };
    decltype(&EVP_DigestFinal_ex) DigestFinal { nullptr };
    decltype(&EVP_md5) Md5 { nullptr };
    decltype(&EVP_sha1) Sha1 { nullptr };
};

const CryptoLibrary* Crypto()
{
    // The lambda runs once, so a failed load is logged once and remembered: later calls get the
    // same null without another attempt.
    static const CryptoLibrary* crypto = []() -> const CryptoLibrary* {
        // Static, so that the library object lives as long as the function pointers taken from it.
        static engine::SharedLibrary library(TANDEO_CRYPTO_LIBRARY);
        static CryptoLibrary loaded;
        library.Bind(loaded.ContextNew, "EVP_MD_CTX_new");
        library.Bind(loaded.ContextFree, "EVP_MD_CTX_free");
        library.Bind(loaded.DigestInit, "EVP_DigestInit_ex");
        library.Bind(loaded.DigestUpdate, "EVP_DigestUpdate");
        library.Bind(loaded.DigestFinal, "EVP_DigestFinal_ex");
        library.Bind(loaded.Md5, "EVP_md5");
        library.Bind(loaded.Sha1, "EVP_sha1");
        if (!library.IsOpen()) {
            engine::Log::Error("[MyUtilities] The digest library could not be loaded: " + library.Error());
            return nullptr;
        }
        return &loaded;
    }();
    return crypto;
}

using DigestKind = decltype(&EVP_md5) CryptoLibrary::*;

// kind is a pointer to a member, so callers can name MD5 or SHA-1 before the library is open; it
// is resolved through crypto once that is loaded.
std::optional<std::string> FileDigest(const std::filesystem::path& filePath, DigestKind kind, std::string_view separator, const char* operation)
{
    const std::string where = std::string("[MyUtilities] ") + operation + "(): ";
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be queried counts as not
    // found, and so does a folder.
    if (!std::filesystem::is_regular_file(filePath, ec)) {
        engine::Log::Warning(where + "Could not find file \"" + filePath.string() + "\"");
        return std::nullopt;
    }
    const CryptoLibrary* crypto = Crypto();
    if (!crypto)
        return std::nullopt;
    std::ifstream file(filePath, std::ios::binary);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(crypto->ContextNew(), crypto->ContextFree);
    // Each test guards the next: DigestInit runs only with an open file and a context.
    bool ok = file && context && crypto->DigestInit(context.get(), (crypto->*kind)(), nullptr) == 1;
    std::array<char, 64 * 1024> buffer;
    // Reading in pieces of 64 KiB keeps memory use flat for large files. The last, short read sets
    // the end and fail flags, which ends the loop, but its bytes still count through gcount; only
    // bad() is an error. An empty file passes once with zero bytes and gets the digest of no data.
    while (ok && file) {
        file.read(buffer.data(), buffer.size());
        ok = !file.bad() && crypto->DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(file.gcount())) == 1;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok || crypto->DigestFinal(context.get(), digest, &length) != 1) {
        engine::Log::Error(where + "could not read \"" + filePath.string() + "\"");
        return std::nullopt;
    }
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        if (i > 0)
            text += separator;
        // Two upper-case hex digits per byte: the 16 bytes of MD5 give 32 characters, or 47 with a
        // one-character separator; the 20 bytes of SHA-1 give 40 or 59.
        text += fmt::format("{:02X}", digest[i]);
    }
    return text;
}

// Accepts a bare name and no path: "shot.png" passes, "../shot.png" and "a/b.png" do not. Both
// kinds of slash are refused on every platform, as is a zero byte, where C file calls would end
// the name.
bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

std::shared_ptr<engine::Texture> LoadTextureFile(const std::filesystem::path& file)
{
    std::string error;
    auto texture = engine::ImageDecoder::DecodeFile(file, error);
    if (!texture)
        engine::Log::Error("[MyUtilities] GetScreenshot(): \"" + file.string() + "\" could not be loaded: " + error);
    return texture;
}

int Sign(float value) { return value > 0.0f ? 1 : value < 0.0f ? -1 : 0; }

// Twice the signed area of the triangle a, b, p. With y pointing up it is positive when p lies
// left of the line from a to b, negative on the right, and zero on the line.
float Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

} // namespace

std::optional<std::string> MyUtilities::HashMD5(const std::filesystem::path& filePath) { return FileDigest(filePath, &CryptoLibrary::Md5, "-", "HashMD5"); }

std::optional<std::string> MyUtilities::HashMD5Hex(const std::filesystem::path& filePath) { return FileDigest(filePath, &CryptoLibrary::Md5, "", "HashMD5Hex"); }

std::optional<std::string> MyUtilities::HashSHA1(const std::filesystem::path& filePath) { return FileDigest(filePath, &CryptoLibrary::Sha1, "-", "HashSHA1"); }

std::optional<std::string> MyUtilities::HashSHA1Hex(const std::filesystem::path& filePath)
{
    return FileDigest(filePath, &CryptoLibrary::Sha1, "", "HashSHA1Hex");
}

std::optional<std::filesystem::path> MyUtilities::GetScreenshotFilePath(std::string_view fileName)
{
    if (!IsPlainFileName(fileName)) {
        engine::Log::Error("[MyUtilities] GetScreenshotFilePath(): \"" + std::string(fileName) + "\" is not a plain file name");
        return std::nullopt;
    }
    // CaptureScreenshot and GetScreenshot both take their path from here, so a picture saved under
    // a name is found again under it.
    return engine::Application::PersistentDataPath() / std::filesystem::path(std::string(fileName));
}

std::shared_ptr<engine::Texture> MyUtilities::CaptureScreenshot(std::string_view fileName)
{
    auto path = GetScreenshotFilePath(fileName);
    if (!path)
        return nullptr;
    const engine::Display* display = engine::Display::Current();
    if (!display) {
        engine::Log::Error("[MyUtilities] CaptureScreenshot(): there is no display to read");
        return nullptr;
    }
    if (!display->SaveScreenshot(*path))
        return nullptr;
    // The picture is read back from the file just written, so the texture shows what was stored.
    return LoadTextureFile(*path);
}

std::shared_ptr<engine::Texture> MyUtilities::GetScreenshot(std::string_view fileName)
{
    auto path = GetScreenshotFilePath(fileName);
    std::error_code ec;
    // A bad name has already been logged at this point; a file that does not exist gives null
    // without a log line.
    if (!path || !std::filesystem::is_regular_file(*path, ec))
        return nullptr;
    return LoadTextureFile(*path);
}

int MyUtilities::GetLeftOrRightSide(const engine::Transform* target, const glm::vec3& checkingPosition)
{
    const glm::quat rotation = target->Rotation();
    const glm::vec3 d = checkingPosition - target->Position();
    // For an unrotated target at the origin and the position (1, 0, 0), forward cross offset is
    // (0, 1, 0), and its dot product with up is 1. The side of the local x axis gives 1, the
    // opposite side -1, and a position straight ahead or behind 0.
    return Sign(glm::dot(glm::cross(rotation * glm::vec3(0, 0, 1), d), rotation * glm::vec3(0, 1, 0)));
}

int MyUtilities::GetFrontOrBackSide(const engine::Transform* target, const glm::vec3& checkingPosition)
{
    const glm::quat rotation = target->Rotation();
    const glm::vec3 d = checkingPosition - target->Position();
    // The cross product of the local x axis with an offset straight ahead points down: (1, 0, 0)
    // and (0, 0, 1) give (0, -1, 0). The minus turns that into 1 for the front, so the back gives
    // -1.
    return -Sign(glm::dot(glm::cross(rotation * glm::vec3(1, 0, 0), d), rotation * glm::vec3(0, 1, 0)));
}

glm::vec3 MyUtilities::RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::quat& angle)
{
    // Rotates the offset from the pivot and adds the pivot again. With pivot (1, 0, 0), point (2,
    // 0, 0) and a quarter turn about z, the offset (1, 0, 0) becomes (0, 1, 0) and the result is
    // (1, 1, 0).
    return pivot + angle * (point - pivot);
}

glm::vec3 MyUtilities::RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::vec3& euler)
{
    // euler is in degrees, while the quaternion constructor of glm takes radians.
    return RotatePointAroundPivot(point, pivot, glm::quat(glm::radians(euler)));
}

bool MyUtilities::CheckTriangleContainsPoint(const glm::vec2& left, const glm::vec2& mid, const glm::vec2& right, const glm::vec2& point)
{
    // The corners must run clockwise with y pointing up, since the point has to lie right of each
    // edge or on it. For (0,0), (1,2) and (2,0) the point (1,1) gives -1, -1 and -2 and is inside.
    // With the corners in reverse order inner points fail.
    return Cross(left, mid, point) <= 0 && Cross(mid, right, point) <= 0 && Cross(right, left, point) <= 0;
}

bool MyUtilities::CheckQuadrilateralContainsPoint(const glm::vec2& upperLeft, const glm::vec2& upperRight, const glm::vec2& lowerRight,
    const glm::vec2& lowerLeft, const glm::vec2& point)
{
    // The same test on four edges, again clockwise. The shape must be convex, because with a dent
    // some inner points lie on the wrong side of an edge.
    return Cross(upperLeft, upperRight, point) <= 0 && Cross(upperRight, lowerRight, point) <= 0 && Cross(lowerRight, lowerLeft, point) <= 0
        && Cross(lowerLeft, upperLeft, point) <= 0;
}

// An empty span gives an end of -1, for which the range routine does nothing.
void MyUtilities::Quicksort(std::span<int> numbers) { _QuicksortRange(numbers, 0, static_cast<int>(numbers.size()) - 1); }

void MyUtilities::Quicksort(std::span<int> numbers, int start, int end)
{
    // Both ends are inclusive, and a reversed range counts as empty, not as an error. With start
    // at 0 or above, end cannot be negative after this test, so the cast below keeps its value.
    if (start > end)
        return;
    if (start < 0 || static_cast<size_t>(end) >= numbers.size()) {
        engine::Log::Error("[MyUtilities] Quicksort(): the range " + std::to_string(start) + " to " + std::to_string(end)
            + " lies outside an array of " + std::to_string(numbers.size()));
        return;
    }
    _QuicksortRange(numbers, start, end);
}

void MyUtilities::_QuicksortRange(std::span<int> numbers, int start, int end)
{
    while (start < end) {
        // Lifting out the first element leaves a gap, which small values from the right and large
        // ones from the left fill in turn. For 3, 1, 2 the 2 moves to the front, the gap travels
        // to the end, and 3 goes there: 2, 1, 3.
        const int pivot = numbers[start];
        int low = start, high = end;
        while (low < high) {
            // The right side has to move first, because the gap is at low at this point; starting
            // from the left would overwrite a value that is not saved.
            while (low < high && numbers[high] >= pivot)
                --high;
            numbers[low] = numbers[high];
            while (low < high && numbers[low] <= pivot)
                ++low;
            numbers[high] = numbers[low];
        }
        // low and high have met: nothing to the left is larger than pivot and nothing to the right
        // is smaller. This place is final, so both parts below leave it out.
        numbers[low] = pivot;
        // Recursing into the smaller part only keeps the depth logarithmic whatever the input's order.
        if (low - start < end - low) {
            _QuicksortRange(numbers, start, low - 1);
            start = low + 1;
        } else {
            _QuicksortRange(numbers, low + 1, end);
            end = low - 1;
        }
    }
}

int MyUtilities::GetVersionCode()
{
    // Starting from zeros makes missing parts count as 0: "1.2" gives 10200.
    int parts[3] {};
    const std::string name = GetVersionName();
    std::string_view version = name;
    // Reads up to three numbers joined by points and stops at the first thing that does not fit:
    // "1.2.3-beta" still gives 1, 2 and 3, and text that does not start with a number gives 0.
    for (int& part : parts) {
        auto [next, error] = std::from_chars(version.data(), version.data() + version.size(), part);
        if (error != std::errc())
            break;
        version.remove_prefix(static_cast<size_t>(next - version.data()));
        if (version.empty() || version.front() != '.')
            break;
        version.remove_prefix(1);
    }
    // Two decimal places per part: "1.2.3" gives 10203. The codes sort like the versions only
    // while the second and third parts stay below 100; "1.100.0" and "2.0.0" both give 20000.
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

std::string MyUtilities::GetVersionName() { return engine::Application::Version(); }

} // namespace MyClasses
