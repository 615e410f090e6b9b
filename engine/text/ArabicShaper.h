#pragma once
#include <string>
#include <vector>

namespace engine {

// Arabic for renderers that draw code points one after another: letters become their joined
// presentation forms (U+FB50..U+FEFF, lam-alef ligatures included) and, in Shape, each line is put
// in display order, so mixed Arabic, Latin and digits read right. Lines ('\n') are shaped on
// their own and keep their order. Digits stay Western.
class ArabicShaper {
public:
    struct Options {
        bool KeepDiacritics { true };
    };

    // Logical text in, display (visual, left-to-right) order out.
    static std::string Shape(const std::string& logicalUtf8, const Options& options);
    static std::string Shape(const std::string& logicalUtf8) { return Shape(logicalUtf8, Options {}); }

    // Joined forms, still in logical order, for a layout that breaks lines first and then puts
    // each line in display order (VisualOrder). Brackets inside right-to-left runs are already
    // mirrored, so that step only reorders.
    static std::string ShapeLogical(const std::string& logicalUtf8, const Options& options);
    static std::string ShapeLogical(const std::string& logicalUtf8) { return ShapeLogical(logicalUtf8, Options {}); }

    // One shaped paragraph in logical order. A ligature keeps the text's length: its second
    // letter becomes U+FEFF, which display code skips.
    struct Paragraph {
        std::u32string Text;
        std::vector<signed char> Levels; // bidi embedding level per character; odd runs right to left
        bool RightToLeft { false }; // the paragraph's base direction
    };
    // `text` holds no line breaks.
    static Paragraph ShapeParagraph(std::u32string text);
    // Display order of [begin, end) of a paragraph: the logical index at each position, left to right.
    static std::vector<int> VisualOrder(const Paragraph& paragraph, int begin, int end);

    // Undoes Shape on one paragraph (brackets un-mirrored, characters back in logical order)
    // so that a layout can break it into lines. Returns, for each logical position, the index
    // the character had in `displayed`.
    static std::vector<int> RestoreLogical(std::u32string& displayed);
    // Text Shape produced: Arabic presentation forms and no joining Arabic letter left unshaped.
    static bool IsDisplayOrdered(const std::u32string& text);

    // Whether the text holds right-to-left characters at all.
    static bool HasRightToLeft(const std::u32string& text);
};

} // namespace engine
