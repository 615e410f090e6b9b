/*
 * Lets tests write boards as pictures and read them back in the same form. The model has row 0 at
 * the bottom, so the order of rows is turned round on the way in and again on the way out. Load
 * splits one picture into an id grid and a block grid, while Shown rebuilds a picture from the
 * records.
 */
#pragma once
#include "game/BoardModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Boards written as they look: rows top first, -1 for a blocked cell.
namespace BoardTestGrid {

using Rows = std::vector<std::vector<int>>;

inline Tandeo::BoolGrid BlocksOf(const Rows& topFirst)
{
    Tandeo::BoolGrid blocks;
    bool any = false;
    for (auto row = topFirst.rbegin(); row != topFirst.rend(); ++row) {
        blocks.emplace_back();
        for (int id : *row) {
            blocks.back().push_back(id == Tandeo::PieceIds::BLOCK_PIECE);
            any = any || id == Tandeo::PieceIds::BLOCK_PIECE;
        }
    }
    // A picture without -1 gives an empty grid, not a full-sized one of false values.
    return any ? blocks : Tandeo::BoolGrid {};
}

inline Tandeo::IntGrid IdsOf(const Rows& topFirst)
{
    Tandeo::IntGrid ids(topFirst.rbegin(), topFirst.rend());
    // Blocked cells become empty here; only the grid from BlocksOf still marks them.
    for (auto& row : ids)
        std::replace(row.begin(), row.end(), Tandeo::PieceIds::BLOCK_PIECE, Tandeo::PieceIds::EMPTY_PIECE);
    return ids;
}

inline void Load(Tandeo::BoardModel& board, const Rows& topFirst, Tandeo::ELevelRule rule = Tandeo::ELevelRule::None,
    int level = 1)
{
    board.Load(level, rule, IdsOf(topFirst), BlocksOf(topFirst));
}

// What the records show on each cell, top row first: blocks as -1, empty cells as 0.
inline Rows Shown(const Tandeo::BoardModel& board)
{
    Rows rows(static_cast<size_t>(board.NumRow()), std::vector<int>(static_cast<size_t>(board.NumCol()), 0));
    for (const Tandeo::PieceRecord& record : board.Pieces())
        if (record.Id != Tandeo::PieceIds::EMPTY_PIECE)
            rows[static_cast<size_t>(board.NumRow() - 1 - record.Row)][static_cast<size_t>(record.Col)] = record.Id;
    return rows;
}

// Ends each row with a line break, so failed comparisons print as grids.
inline std::string Text(const Rows& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (int id : row)
            text += std::to_string(id) + " ";
        text += "\n";
    }
    return text;
}

// The record standing on a cell, which must exist.
inline int At(const Tandeo::BoardModel& board, int row, int col)
{
    const std::optional<int> index = board._GetPieceView(row, col);
    // The failure does not stop the test, so index 0 is returned to let it run on.
    EXPECT_TRUE(index.has_value()) << "no piece at (" << row << "," << col << ")";
    return index.value_or(0);
}

inline void ExpectAgreement(const Tandeo::BoardModel& board)
{
    const std::optional<std::string> disagreement = board.FindDisagreement();
    // The message is evaluated only on failure, when the optional holds a value.
    EXPECT_FALSE(disagreement.has_value()) << *disagreement;
}

// Switches a developer flag for one test.
class FlagScope {
public:
    // The old value is read before the body overwrites the flag.
    FlagScope(bool& flag, bool value) : _flag(flag), _old(flag) { _flag = value; }
    ~FlagScope() { _flag = _old; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
    bool _old;
};

} // namespace BoardTestGrid
