#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace MyClasses {

// Reads comma-separated text. Lines end at LF, CR or CR LF and a cell never spans lines: a line break
// inside a cell is written as the marker (backslash n by default). A leading byte-order mark is dropped.
// Nothing is ever rejected; malformed quoting is read by the same rules.
class MyCSV {
public:
    using Row = std::vector<std::string>;

    // Rows by their first cell, in the order the keys first appear; a repeated key keeps its place
    // and takes the later row.
    class RowMap {
    public:
        using Entry = std::pair<std::string, Row>;

        const Row* Find(std::string_view key) const;
        size_t Size() const { return _entries.size(); }
        bool Empty() const { return _entries.empty(); }
        auto begin() const { return _entries.begin(); }
        auto end() const { return _entries.end(); }
        void Set(std::string key, Row cells);

    private:
        std::vector<Entry> _entries;
        std::unordered_map<std::string, size_t> _index;
    };

    static constexpr char COMMA = ',';
    static constexpr char QUOTATION_MARKS = '"';
    static constexpr std::string_view CARRIAGE_RETURN_IN_CELL = "\\n";

    static RowMap DeserializeByRowAndRowName(std::string_view input, bool isIgnoreFirstRow = false, char charComma = COMMA,
        char charQuotationMarks = QUOTATION_MARKS, std::string_view charCarriageReturnInCell = CARRIAGE_RETURN_IN_CELL);
    static std::vector<Row> DeserializeByRow(std::string_view input, bool isIgnoreFirstRow = false, char charComma = COMMA,
        char charQuotationMarks = QUOTATION_MARKS, std::string_view charCarriageReturnInCell = CARRIAGE_RETURN_IN_CELL);
    static std::vector<std::string> DeserializeByCell(std::string_view input, bool isIgnoreFirstRow = false, char charComma = COMMA,
        char charQuotationMarks = QUOTATION_MARKS, std::string_view charCarriageReturnInCell = CARRIAGE_RETURN_IN_CELL);

private:
    static Row _DeserializeRowCells(std::string_view input, char charComma, char charQuotationMarks, std::string_view charCarriageReturnInCell);
    template<class OnRow>
    static void _ReadLines(std::string_view input, bool isIgnoreFirstRow, char charComma, char charQuotationMarks,
        std::string_view charCarriageReturnInCell, const OnRow& onRow);
};

} // namespace MyClasses
