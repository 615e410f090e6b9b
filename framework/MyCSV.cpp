#include "framework/MyCSV.h"

namespace MyClasses {

namespace {
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string ReplaceAll(std::string_view text, std::string_view marker, std::string_view replacement)
{
    if (marker.empty())
        return std::string(text);
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, start)) {
        out.append(text.substr(start, at - start));
        out.append(replacement);
        start = at + marker.size();
    }
    out.append(text.substr(start));
    return out;
}
} // namespace

const MyCSV::Row* MyCSV::RowMap::Find(std::string_view key) const
{
    auto found = _index.find(std::string(key));
    return found == _index.end() ? nullptr : &_entries[found->second].second;
}

void MyCSV::RowMap::Set(std::string key, Row cells)
{
    if (auto found = _index.find(key); found != _index.end()) {
        _entries[found->second].second = std::move(cells);
        return;
    }
    _index.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(cells));
}

template<class OnRow>
void MyCSV::_ReadLines(std::string_view input, bool isIgnoreFirstRow, char charComma, char charQuotationMarks,
    std::string_view charCarriageReturnInCell, const OnRow& onRow)
{
    if (input.starts_with(BYTE_ORDER_MARK))
        input.remove_prefix(BYTE_ORDER_MARK.size());
    bool first = true;
    size_t pos = 0;
    while (pos < input.size()) {
        size_t end = input.find_first_of("\r\n", pos);
        std::string_view line = input.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (end == std::string_view::npos)
            pos = input.size();
        else
            pos = end + (input[end] == '\r' && end + 1 < input.size() && input[end + 1] == '\n' ? 2 : 1);
        if (first && isIgnoreFirstRow) {
            first = false;
            continue;
        }
        first = false;
        onRow(_DeserializeRowCells(line, charComma, charQuotationMarks, charCarriageReturnInCell));
    }
}

MyCSV::RowMap MyCSV::DeserializeByRowAndRowName(std::string_view input, bool isIgnoreFirstRow, char charComma, char charQuotationMarks,
    std::string_view charCarriageReturnInCell)
{
    RowMap map;
    _ReadLines(input, isIgnoreFirstRow, charComma, charQuotationMarks, charCarriageReturnInCell, [&](Row cells) {
        std::string key = std::move(cells.front());
        cells.erase(cells.begin());
        map.Set(std::move(key), std::move(cells));
    });
    return map;
}

std::vector<MyCSV::Row> MyCSV::DeserializeByRow(std::string_view input, bool isIgnoreFirstRow, char charComma, char charQuotationMarks,
    std::string_view charCarriageReturnInCell)
{
    std::vector<Row> rows;
    _ReadLines(input, isIgnoreFirstRow, charComma, charQuotationMarks, charCarriageReturnInCell, [&](Row cells) { rows.push_back(std::move(cells)); });
    return rows;
}

std::vector<std::string> MyCSV::DeserializeByCell(std::string_view input, bool isIgnoreFirstRow, char charComma, char charQuotationMarks,
    std::string_view charCarriageReturnInCell)
{
    std::vector<std::string> all;
    _ReadLines(input, isIgnoreFirstRow, charComma, charQuotationMarks, charCarriageReturnInCell, [&](Row cells) {
        for (auto& cell : cells)
            all.push_back(std::move(cell));
    });
    return all;
}

MyCSV::Row MyCSV::_DeserializeRowCells(std::string_view input, char charComma, char charQuotationMarks, std::string_view charCarriageReturnInCell)
{
    Row cells;
    std::string built;
    bool inQuotes = false;
    bool skipNextQuote = false;
    auto endCell = [&] {
        if (built.find(charCarriageReturnInCell) == std::string::npos)
            cells.push_back(std::move(built));
        else
            cells.push_back(ReplaceAll(built, charCarriageReturnInCell, "\n"));
        built.clear();
        inQuotes = false;
    };
    const size_t length = input.size();
    for (size_t i = 0; i < length; ++i) {
        char c = input[i];
        if (c == charComma && !inQuotes) {
            endCell();
        } else if (c == charQuotationMarks) {
            if (skipNextQuote && inQuotes) {
                skipNextQuote = false;
            } else if (inQuotes && i + 1 < length && input[i + 1] != charComma) {
                // A quote inside quotes that neither ends the line nor the cell stands for itself
                // and swallows the next quote (so a doubled quote gives one).
                built += charQuotationMarks;
                skipNextQuote = true;
            } else {
                skipNextQuote = false;
                inQuotes = !inQuotes;
            }
        } else {
            // Plain characters up to the next comma or quote go in at once (the table is read at start).
            size_t next = i + 1;
            while (next < length && input[next] != charComma && input[next] != charQuotationMarks)
                ++next;
            built.append(input.substr(i, next - i));
            i = next - 1;
        }
    }
    endCell();
    return cells;
}

} // namespace MyClasses
