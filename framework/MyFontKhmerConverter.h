#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MyClasses {

// Turns Khmer text in Unicode into the character codes of a Khmer display font that draws subscript
// consonants, pre-base vowels, ligatures and shifted marks as separate glyphs at private-use code
// points. The conversion is an ordered list of replacements applied one after another: each row
// replaces every occurrence of its key in what the earlier rows left, so the order decides the
// output. Texts are UTF-16 code units. Main thread only; the table is built once.
class MyFontKhmerConverter {
public:
    static void Initialize();
    // Unchanged text until Initialize has run.
    static std::u16string Convert(std::u16string_view text);
    static size_t RowCount() { return mDictMapping.size(); }

private:
    static void _Add(std::u16string key, std::u16string value);

    // Rows in the order they were added, keys unique.
    static inline std::vector<std::pair<std::u16string, std::u16string>> mDictMapping;
};

} // namespace MyClasses
