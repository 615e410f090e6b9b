#pragma once
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Texture;
}

namespace MyClasses {

// The framework's static toolbox, one section per area. Lookups and layouts run on the main thread.
class MyUtilities {
public:
    // ---- Scene-object lookup ------------------------------------------------------------------

    // Names are compared exactly. An absent root finds nothing.
    static engine::GameObject* FindObjectInRoot(std::string_view name);
    static engine::GameObject* FindObjectInFirstLayer(const engine::GameObject* root, std::string_view name);
    // Depth first, pre-order; the root itself is not tested.
    static engine::GameObject* FindObjectInAllLayers(const engine::GameObject* root, std::string_view name);
    // "A/B/C": a leading "/" is ignored, an intermediate name that matches no child is skipped
    // (the walk stays where it is), and the last name must be a direct child of where the walk ends.
    static engine::GameObject* FindObject(const engine::GameObject* root, std::string_view path);
    static std::vector<engine::GameObject*> FindActiveChildObjects(const engine::GameObject* root);
    // One entry per direct child, in child order; null where the child lacks T.
    template<class T>
    static std::vector<T*> FindChildObjects(const engine::Transform* parent);
    // Registered classes whose simple name matches, in registration order.
    static std::vector<const engine::TypeInfo*> FindTypesByName(std::string_view className);

    // ---- Anchoring ----------------------------------------------------------------------------

    enum class EAnchorPreset {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
        VerticalStretchLeft = 9,
        VerticalStretchCenter = 10,
        VerticalStretchRight = 11,
        HorizontalStretchTop = 12,
        HorizontalStretchMiddle = 13,
        HorizontalStretchBottom = 14,
        DualStretch = 15,
    };

    enum class EAnchorPivot {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
    };

    // A value outside its table leaves that part of the layout as it was.
    static void Anchor(engine::RectTransform* rectTrans, EAnchorPreset anchorPreset);
    static void Anchor(engine::RectTransform* rectTrans, EAnchorPivot anchorPivot);
    static void Anchor(engine::RectTransform* rectTrans, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot);
    static void Anchor(engine::RectTransform* rectTrans, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot, float offsetX, float offsetY);
    static void Anchor(engine::RectTransform* rectTrans, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot, float width, float height,
        float offsetX, float offsetY);
    static void Anchor(engine::RectTransform* rectTrans, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot, const glm::vec2& minOffset,
        const glm::vec2& maxOffset);
    // Does nothing for an object without a layout rectangle.
    static void Anchor(engine::GameObject* gameObject, EAnchorPreset anchorPreset, EAnchorPivot anchorPivot, const glm::vec2& minOffset,
        const glm::vec2& maxOffset);

    // ---- Device metrics -----------------------------------------------------------------------

    static constexpr float TABLET_ASPECT_RATIO = 1.61f;

    static float GetDeviceLongEdge();
    static float GetDeviceShortEdge();
    static float GetDeviceDisplayAspectRatio();
    static float GetDeviceSafeAreaLongEdge();
    static float GetDeviceSafeAreShortEdge();
    static float GetDeviceSafeAreaRatio();
    static bool IsDeviceNotch();
    static bool IsDeviceSafeAreaInCenter();
    // Both compare strictly: a ratio of exactly 1.61 is neither.
    static bool IsPhone();
    static bool IsTablet();

    // ---- Collections --------------------------------------------------------------------------

    static bool CheckContains(std::span<const int> collection, int target);
    static int Count(std::span<const int> collection, int element);
    static int CountElement(std::span<const int> collection, int element) { return Count(collection, element); }

    // Not for transforms: those swap positions (below).
    template<class T>
        requires(!std::is_convertible_v<T, const engine::Transform*>)
    static void Swap(T& a, T& b)
    {
        if (&a == &b)
            return;
        T temp = std::move(a);
        a = std::move(b);
        b = std::move(temp);
    }
    // Out-of-range indices throw std::out_of_range, as the list itself would.
    template<class T>
    static void Swap(std::vector<T>& list, int a, int b)
    {
        Swap(list.at(a), list.at(b));
    }
    // Exchanges world positions only; rotation, scale and parents stay.
    static void Swap(engine::Transform* a, engine::Transform* b);

    // One random exchange per even index, partner anywhere in the collection; returns the collection.
    template<class Collection>
    static Collection& Shuffle(Collection& collection);

    // ---- Background work ----------------------------------------------------------------------

    // Runs the job and then the callback on a new thread; neither may touch scene objects.
    static void StartThread(std::function<void()> doJob, std::function<void()> callback = nullptr);

    // ---- Text of arrays and grids -------------------------------------------------------------
    // Writers join elements with one separator character; bools are "True"/"False". Readers give
    // nothing back for text that does not parse, since much of it comes from stores a player can edit.

    template<class T>
    using Grid = std::vector<std::vector<T>>;

    static constexpr char GRID_ROW_SEPARATOR = '|';
    static constexpr char GRID_CELL_SEPARATOR = ',';

    static std::string ConvertBoolArrayToString(const std::vector<bool>& content, char mergeChar = ',');
    static std::string ConvertIntArrayToString(std::span<const int> content, char mergeChar = ',');
    static std::string ConvertFloatArrayToString(std::span<const float> content, char mergeChar);
    static std::string ConvertBoolTwoDirectionalArrayToString(const Grid<bool>& content, char mergeChar1 = GRID_ROW_SEPARATOR,
        char mergeChar2 = GRID_CELL_SEPARATOR);
    static std::string ConvertIntTwoDirectionalArrayToString(const Grid<int>& content, char mergeChar1 = GRID_ROW_SEPARATOR,
        char mergeChar2 = GRID_CELL_SEPARATOR);
    static std::string ConvertIntTwoDirectionalArrayToString(const Grid<bool>& content, char mergeChar1 = GRID_ROW_SEPARATOR,
        char mergeChar2 = GRID_CELL_SEPARATOR)
    {
        return ConvertBoolTwoDirectionalArrayToString(content, mergeChar1, mergeChar2);
    }
    static std::string ConvertFloatTwoDirectionalArrayToString(const Grid<float>& content, char mergeChar1 = GRID_ROW_SEPARATOR,
        char mergeChar2 = GRID_CELL_SEPARATOR);
    static std::string ConvertVector2ToString(const glm::vec2& vector2, char mergeChar);
    static std::string ConvertVector3ToString(const glm::vec3& vector3, char mergeChar);

    // The empty text is an empty array; an empty part between separators does not parse.
    static std::optional<std::vector<bool>> ConvertStringToBoolArray(std::string_view content, char splitChar = ',');
    static std::optional<std::vector<uint8_t>> ConvertStringToByteArray(std::string_view content, char splitChar);
    static std::optional<std::vector<int8_t>> ConvertStringToSByteArray(std::string_view content, char splitChar);
    static std::optional<std::vector<int16_t>> ConvertStringToShortArray(std::string_view content, char splitChar);
    static std::optional<std::vector<uint16_t>> ConvertStringToUShortArray(std::string_view content, char splitChar);
    static std::optional<std::vector<int>> ConvertStringToIntArray(std::string_view content, char splitChar = ',');
    static std::optional<std::vector<uint32_t>> ConvertStringToUIntArray(std::string_view content, char splitChar);
    static std::optional<std::vector<float>> ConvertStringToFloatArray(std::string_view content, char splitChar = ',');
    static std::optional<std::vector<double>> ConvertStringToDoubleArray(std::string_view content, char splitChar);
    // The empty text is a grid without rows; an empty part between row separators is an empty row.
    static std::optional<Grid<bool>> ConvertStringToBoolTwoDirectionalArray(std::string_view content, char splitChar1 = GRID_ROW_SEPARATOR,
        char splitChar2 = GRID_CELL_SEPARATOR);
    static std::optional<Grid<int>> ConvertStringToIntTwoDirectionalArray(std::string_view content, char splitChar1 = GRID_ROW_SEPARATOR,
        char splitChar2 = GRID_CELL_SEPARATOR);
    static std::optional<Grid<float>> ConvertStringToFloatTwoDirectionalArray(std::string_view content, char splitChar1 = GRID_ROW_SEPARATOR,
        char splitChar2 = GRID_CELL_SEPARATOR);
    // Parts beyond the vector's size are ignored; fewer parts do not parse.
    static std::optional<glm::vec2> ConvertStringToVector2(std::string_view content, char splitChar);
    static std::optional<std::vector<glm::vec2>> ConvertStringToArrayVector2(std::string_view content, char splitChar, char splitChar2);
    static std::optional<glm::vec3> ConvertStringToVector3(std::string_view content, char splitChar);
    static std::optional<std::vector<glm::vec3>> ConvertStringToVector3Array(std::string_view content, char splitChar, char splitChar2);
    static std::istringstream ConvertStringToStream(std::string_view content);

    // Over what the JSON reader gives: every key and value is read through its text form.
    static std::optional<std::map<int, int>> ConvertDictStringObjectToDictIntInt(const nlohmann::json& dict);
    static std::optional<std::map<std::string, int>> ConvertDictStringObjectToDictStringInt(const nlohmann::json& dict);
    // False, with both outputs emptied, when `dict` is not an object or an entry does not parse.
    static bool ConvertDictStringObjectTo2IntArrays(const nlohmann::json& dict, std::vector<int>& keys, std::vector<int>& values);
    static std::optional<std::vector<bool>> ConvertListObjectToBoolArray(const nlohmann::json& list);
    static std::optional<std::vector<int>> ConvertListObjectToIntArray(const nlohmann::json& list);
    static std::optional<std::vector<float>> ConvertListObjectToFloatArray(const nlohmann::json& list);
    static std::optional<std::vector<double>> ConvertListObjectToDoubleArray(const nlohmann::json& list);
    static std::optional<std::vector<std::string>> ConvertListObjectToStringArray(const nlohmann::json& list);

    // Bracketed texts for log lines: "[1, 2]", "[True,False]", "[[1], [2, 3]]".
    static std::string ToString(std::span<const std::string> content);
    static std::string ToString(std::span<const uint8_t> content);
    static std::string ToString(const std::vector<bool>& content);
    static std::string ToString(std::span<const int> content, std::string_view splitChar = ", ");
    static std::string ToString(std::span<const float> content, std::string_view splitChar = ", ");
    static std::string ToString(const Grid<bool>& content, std::string_view splitChar = ", ");
    static std::string ToString(const Grid<int>& content, std::string_view splitChar = ", ");
    static std::string ToString(const Grid<float>& content, std::string_view splitChar = ", ");

    // ---- Time and number text -----------------------------------------------------------------
    // Clock texts and grouped numbers need nothing else; duration and money texts take their unit
    // words from the localization table in the current language (a missing key shows as itself).

    enum class ETimeFormat { Flexibility = 0, DD_HH_MM_SS = 1, HH_MM_SS = 2, MM_SS = 3 };
    enum class EUnitTime { Second = 0, Minute = 1, Hour = 2, Day = 3 };
    enum class ESeparator { Dot = 0, Comma = 1 };
    enum class EUnitCurrency { Thousands = 0, Millions = 1, Billions = 2, Trillions = 3, Quadrillions = 4 };

    struct NumberStyle {
        char GroupSeparator;
        char DecimalMark;
    };
    // Spanish and US grouping: 1.234,5 and 1,234.5.
    static constexpr NumberStyle CULTURE_DOT { '.', ',' };
    static constexpr NumberStyle CULTURE_COMMA { ',', '.' };

    // Localization keys of the unit words, singular and plural.
    struct TimeUnitKeys {
        std::string Day, Days, Hour, Hours, Minute, Minutes, Second, Seconds;
    };
    static inline const TimeUnitKeys FULL_TIME_KEYS { "_TEXT_DAY", "_TEXT_DAYS", "_TEXT_HOUR", "_TEXT_HOURS", "_TEXT_MINUTE",
        "_TEXT_MINUTES", "_TEXT_SECOND", "_TEXT_SECONDS" };
    static inline const TimeUnitKeys SHORT_TIME_KEYS { "_TEXT_SHORT_DAY", "_TEXT_SHORT_DAYS", "_TEXT_SHORT_HOUR", "_TEXT_SHORT_HOURS",
        "_TEXT_SHORT_MINUTE", "_TEXT_SHORT_MINUTES", "_TEXT_SHORT_SECOND", "_TEXT_SHORT_SECONDS" };

    // Any std::chrono duration converts; components are truncated toward zero.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    // Fields of two digits at least, joined by ":"; negative seconds count as 0. Flexibility shows
    // MM:SS below an hour, HH:MM:SS below a day, then DD:HH:MM:SS. Total minutes (MM_SS) and hours
    // (HH_MM_SS) are not bounded.
    static std::string ConvertSecondsToTimeString(int seconds, ETimeFormat format = ETimeFormat::Flexibility);

    // Count and unit word per unit, from `highestUnitTime` down, for at most `maxUnitQuantity` unit
    // places counted from the first unit written ("2 days 3 hours"). The highest unit counts the larger
    // ones too: 50 hours from Hour is "50 hours". A count of 1, and of 0 when shown, takes the singular word.
    static std::string ConvertTimeSpanToFullTimeString(TimeSpan timeSpan, EUnitTime highestUnitTime = EUnitTime::Second,
        int maxUnitQuantity = 2, bool isShowZeroValue = false, const TimeUnitKeys& keys = FULL_TIME_KEYS);
    static std::string ConvertTimeSpanToShortTimeString(TimeSpan timeSpan, EUnitTime highestUnitTime = EUnitTime::Second,
        int maxUnitQuantity = 2, bool isShowZeroValue = false, const TimeUnitKeys& keys = SHORT_TIME_KEYS);
    // Days, hours, minutes and seconds, stopping after `smallestUnitTime`. Picked over the form above
    // by a bool third argument: (span, EUnitTime::Hour, false).
    static std::string ConvertTimeSpanToFullTimeString(TimeSpan timeSpan, EUnitTime smallestUnitTime, bool isShowZeroValue,
        const TimeUnitKeys& keys = FULL_TIME_KEYS);
    static std::string ConvertTimeSpanToShortTimeString(TimeSpan timeSpan, EUnitTime smallestUnitTime, bool isShowZeroValue,
        const TimeUnitKeys& keys = SHORT_TIME_KEYS);

    // Digits grouped by three: 1234567 is 1,234,567 with Comma and 1.234.567 with Dot.
    template<std::integral T>
        requires(!std::is_same_v<T, bool>)
    static std::string AddThousandSeparator(T number, ESeparator separator = ESeparator::Comma)
    {
        bool negative = number < 0;
        auto magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
        return _GroupedInteger(negative, magnitude, separator);
    }
    // With exactly `decimalDigit` decimals, rounded; with a negative count, the integer part grouped
    // and then every decimal the number has (1234567.25 gives 1,234,567.25; -0.5 gives -0.5).
    static std::string AddThousandSeparator(double number, int decimalDigit = 2, ESeparator separator = ESeparator::Comma);

    // Reads only the digits of the text as one number ("1,234.5" gives 12345); 0 without digits or on overflow.
    static int64_t ConvertCurrencyStringToNumber(std::string_view currencyString);

    // The number in the largest unit allowed that it reaches, with up to three decimals cut, not
    // rounded, and the unit word right after it: 1250000 gives "1.25" and the million word.
    static std::string ConvertNumberToFullCurrencyString(uint64_t number, EUnitCurrency highestUnitCurrency = EUnitCurrency::Billions,
        const std::string& decimalMark = ".", const std::string& keyThousand = "_TEXT_THOUSAND", const std::string& keyMillion = "_TEXT_MILLION",
        const std::string& keyBillion = "_TEXT_BILLION", const std::string& keyTrillion = "_TEXT_TRILLION",
        const std::string& keyQuarallion = "_TEXT_QUARALLION");
    static std::string ConvertNumberToShortCurrencyString(uint64_t number, EUnitCurrency highestUnitCurrency = EUnitCurrency::Billions,
        const std::string& decimalMark = ".", const std::string& keyThousand = "_TEXT_SHORT_THOUSAND",
        const std::string& keyMillion = "_TEXT_SHORT_MILLION", const std::string& keyBillion = "_TEXT_SHORT_BILLION",
        const std::string& keyTrillion = "_TEXT_SHORT_TRILLION", const std::string& keyQuarallion = "_TEXT_SHORT_QUARALLION");

    // ---- Text checks and helpers -------------------------------------------------------------
    // Checks of typed texts. Letters and digits are ASCII only; lengths count UTF-8 characters.
    // A bound that cannot hold (negative, or the minimum above the maximum) accepts nothing.

    static bool CheckUsername(std::string_view username, int minLength = 3, int maxLength = 16);
    // Word characters (letters, digits, "_") and - ! @ # $ % ^ & *.
    static bool CheckPassword(std::string_view password, int minLength = 6, int maxLength = 20);
    // Any characters on one line, with at least one capital, one small letter, one digit and one of - ! @ # $ % ^ & *.
    static bool CheckStrongPassword(std::string_view password, int minLength = 6, int maxLength = 20);
    // The pattern checks below refuse texts longer than MAX_CHECKED_TEXT_LENGTH unread. Lower-case
    // addresses only.
    static bool CheckEmail(std::string_view email);
    static bool CheckIP(std::string_view ip);
    static bool CheckURL(std::string_view url);
    static bool CheckHexColor(std::string_view hex);
    static constexpr size_t MAX_CHECKED_TEXT_LENGTH = 2048;

    // Letters, digits and spaces stay, accented Latin letters become plain ones, the rest is dropped.
    static std::string ConvertAccentedStringToAsciiString(std::string_view accentedString, bool isVietnameseOnly = false);
    // At most `length` characters: a longer text is cut, trailing white space removed and `suffix`
    // appended; when `length` is below the suffix's length only the suffix is left.
    static std::string LimitStringLength(std::string_view text, int length, std::string_view suffix = "...");
    static std::string RemoveQuotationMarks(std::string_view text);
    // Spaces only; tabs and line breaks stay.
    static std::string RemoveWhitespaces(std::string_view text);
    // Every run of two or more white-space characters becomes one space.
    static std::string NormalizeWhitespaces(std::string_view text);

    // Replaces "{key}" by the map's value, or by "[key_missing]", rescanning from the start after
    // each replacement so that macros inside values are replaced too. An opening mark never closed
    // stays as text, also when another macro follows it.
    // Values that keep producing macros stop after MAX_MACRO_ROUNDS replacements or once the text
    // would pass MAX_MACRO_TEXT_LENGTH, with a warning.
    static std::string ReplaceTextMacros(std::string_view input, const std::map<std::string, std::string>& macro, char charBeginMacro = '{',
        char charEndMacro = '}');
    static constexpr int MAX_MACRO_ROUNDS = 1000;
    static constexpr size_t MAX_MACRO_TEXT_LENGTH = 1 << 20;

    // ---- Files, space and platform -----------------------------------------------------------

    // Uppercase hex of the file's digest, bytes joined by "-" or not at all. None, with a log line,
    // when the file is missing or cannot be read.
    static std::optional<std::string> HashMD5(const std::filesystem::path& filePath);
    static std::optional<std::string> HashMD5Hex(const std::filesystem::path& filePath);
    static std::optional<std::string> HashSHA1(const std::filesystem::path& filePath);
    static std::optional<std::string> HashSHA1Hex(const std::filesystem::path& filePath);

    // Screenshots live directly in the persistent data folder: a name with a folder part, "." or
    // ".." is refused (none, with a log line), so a name from elsewhere cannot point outside it.
    static std::optional<std::filesystem::path> GetScreenshotFilePath(std::string_view fileName);
    // The last drawn frame, written as PNG over any file of that name; none without a display or
    // when the file cannot be written.
    static std::shared_ptr<engine::Texture> CaptureScreenshot(std::string_view fileName);
    static std::shared_ptr<engine::Texture> GetScreenshot(std::string_view fileName);

    // 1 right of (or -1 behind) the target, -1 left of (or 1 in front), 0 on its plane.
    static int GetLeftOrRightSide(const engine::Transform* target, const glm::vec3& checkingPosition);
    static int GetFrontOrBackSide(const engine::Transform* target, const glm::vec3& checkingPosition);
    static glm::vec3 RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::quat& angle);
    // Degrees, turned into a rotation the way transforms turn their Euler angles.
    static glm::vec3 RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::vec3& euler);
    // Corners clockwise (y up); points on an edge are inside.
    static bool CheckTriangleContainsPoint(const glm::vec2& left, const glm::vec2& mid, const glm::vec2& right, const glm::vec2& point);
    static bool CheckQuadrilateralContainsPoint(const glm::vec2& upperLeft, const glm::vec2& upperRight, const glm::vec2& lowerRight,
        const glm::vec2& lowerLeft, const glm::vec2& point);

    // Ascending, in place; equal values may change order. `start` and `end` are inclusive; a range
    // outside the array sorts nothing and logs an error.
    static void Quicksort(std::span<int> numbers);
    static void Quicksort(std::span<int> numbers, int start, int end);

    // From the build's version "major.minor.patch": the code is major * 10000 + minor * 100 + patch.
    static int GetVersionCode();
    static std::string GetVersionName();

private:
    static void _QuicksortRange(std::span<int> numbers, int start, int end);
    static void _SetAnchorPreset(engine::RectTransform* rectTrans, EAnchorPreset anchorPreset);
    static void _SetAnchorPivot(engine::RectTransform* rectTrans, EAnchorPivot anchorPivot);
    static std::string _GroupedInteger(bool negative, uint64_t magnitude, ESeparator separator);
    static std::string _ConvertTimeSpanToTimeString(TimeSpan timeSpan, EUnitTime highestUnitTime, int maxUnitQuantity, bool isShowZeroValue,
        const TimeUnitKeys& keys);
    static std::string _ConvertTimeSpanToTimeString(TimeSpan timeSpan, EUnitTime smallestUnitTime, bool isShowZeroValue, const TimeUnitKeys& keys);
    static std::string _ConvertNumberToCurrencyString(uint64_t number, EUnitCurrency highestUnitCurrency, const std::string& decimalMark,
        const std::string& keyThousand, const std::string& keyMillion, const std::string& keyBillion, const std::string& keyTrillion,
        const std::string& keyQuarallion);
};

template<class T>
std::vector<T*> MyUtilities::FindChildObjects(const engine::Transform* parent)
{
    std::vector<T*> found;
    if (!parent)
        return found;
    found.reserve(static_cast<size_t>(parent->ChildCount()));
    for (int i = 0; i < parent->ChildCount(); ++i)
        found.push_back(parent->GetChild(i)->GetGameObject()->GetComponent<T>());
    return found;
}

template<class Collection>
Collection& MyUtilities::Shuffle(Collection& collection)
{
    const int n = static_cast<int>(std::size(collection));
    for (int i = 0; i < n; i += 2) {
        // The partner may be the element itself, which must stay as it is.
        int j = engine::Random::Range(0, n);
        if (j != i) {
            using std::swap;
            swap(collection[i], collection[j]);
        }
    }
    return collection;
}

} // namespace MyClasses
