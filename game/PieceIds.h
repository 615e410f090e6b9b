#pragma once
#include <algorithm>
#include <vector>

namespace Tandeo {

// Grids of cell ids are [row][column] with row 0 the bottom row.
using IntGrid = std::vector<std::vector<int>>;

// The cell-id encoding shared by the board, the piece views, the play screen and the saved game: a kind in
// the last two digits and the lock level in the hundreds. `PieceView` takes these names by deriving from it.
struct PieceIds {
    static constexpr int BLOCK_PIECE = -1;
    static constexpr int EMPTY_PIECE = 0;
    static constexpr int ROCKET_PIECE = 61;
    static constexpr int TIME_10_PIECE = 62;
    static constexpr int TIME_20_PIECE = 63;
    static constexpr int TIME_30_PIECE = 64;
    static constexpr int TIME_40_PIECE = 65;
    static constexpr int TIME_50_PIECE = 66;
    static constexpr int LOCK_PIECE = 100;
    static constexpr int MAX_LOCK = 2;

    static constexpr bool IsLocked(int id) { return id > LOCK_PIECE; }
    static constexpr int GetLock(int id) { return id / LOCK_PIECE; }
    static constexpr int GetKind(int id) { return id % LOCK_PIECE; }

    // Equal ids pair; so do any two locked pieces, whatever their kinds and levels.
    static constexpr bool IsPair(int a, int b) { return a == b || (IsLocked(a) && IsLocked(b)); }

    // The id a piece view reports once given `id`: a block stays a block, the lock level is clamped to
    // 0..2, and anything without a kind (negative, or a bare lock such as 100) is an empty cell.
    static constexpr int Normalize(int id)
    {
        if (id == BLOCK_PIECE)
            return BLOCK_PIECE;
        const int kind = id % LOCK_PIECE;
        if (id <= 0 || kind <= 0)
            return EMPTY_PIECE;
        return WithLock(kind, id / LOCK_PIECE);
    }

    // The same kind with the given lock level (clamped to 0..2).
    static constexpr int WithLock(int id, int lock) { return GetKind(id) + LOCK_PIECE * std::clamp(lock, 0, MAX_LOCK); }
};

} // namespace Tandeo
