#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MyClasses {

// Checks typed texts against the shipped list of forbidden words and phrases ("Configs/fobbiden_word",
// every comma-separated cell one entry) and masks them. The list is read on first use; while it is
// missing each use tries again. Case is folded for ASCII letters only. Main thread only.
class MyForbbidenTextManager {
public:
    enum class EFormat { CSV = 0 };
    static constexpr EFormat FORMAT = EFormat::CSV;
    static constexpr std::string_view RESOURCE_PATH = "Configs/fobbiden_word";

    static void LoadData();
    // A text of white space starting with a space counts as forbidden; the empty text does not.
    static bool ExistForbiddenWord(std::string_view text, bool isNormalizeWhitespaces = false, bool isIgnoreCase = true);
    // Every occurrence becomes `charReplace` per character, spaces kept; the first entry in list order
    // that occurs is masked first, then the parts before and after it are searched again.
    static std::string ReplaceForbiddenWords(std::string_view text, bool isTrim = true, bool isNormalizeWhitespaces = false,
        bool isIgnoreCase = true, std::string_view charReplace = "*");
    // Forgets the list, so that the next use reads it again.
    static void Unload();

private:
    static std::string _ReplaceForbiddenWords(std::string_view text, std::string_view charReplace, bool isIgnoreCase);
    static void _EnsureLoaded();

    static inline std::optional<std::vector<std::string>> mForbiddenTexts;
};

} // namespace MyClasses
