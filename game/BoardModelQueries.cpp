/*
 * Picks pieces for other code to act on and answers with indices into _pieces, or with nothing
 * when no match exists. GetPairView sends an id to the block, locked or unlocked search; SetAim
 * and GetRamdomPairViewExcludeBlock build on it. Those searches match ids or locks only and test
 * no path, while GetValidPairView goes through IsHasValidPair and so returns two pieces that can
 * be connected. The queries have side effects on shared state: the random pick reorders
 * _remainingPieceIdsExcludeBlock, and the valid-pair queries rewrite _randomValidPoints and
 * _connectPoints.
 */
#include "game/BoardModel.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/MyUtilities.h"

#include <algorithm>

namespace Tandeo {

bool BoardModel::_IsActivePiece(std::optional<int> index) const
{
    return index && Piece(*index).Shown;
}

std::optional<PiecePair> BoardModel::GetPairView(int id)
{
    if (id == PieceIds::BLOCK_PIECE)
        return _GetBlockPair();
    if (_remainingPieceIdsExcludeBlock.size() < 2)
        return std::nullopt;
    const int startRow = engine::Random::Range(0, _numRow);
    const int startCol = engine::Random::Range(0, _numCol);
    if (PieceIds::GetLock(id) > 0)
        return _GetLockedPair(id, startRow, startCol);
    return _GetUnlockedPair(id, startRow, startCol);
}

// Takes the first two cells marked in _blockPoints, counted from a random start. A marked cell
// without a piece record ends the search with no result instead of being skipped.
std::optional<PiecePair> BoardModel::_GetBlockPair()
{
    const int startRow = engine::Random::Range(0, 100);
    const int startCol = engine::Random::Range(0, 100);
    std::vector<int> found;
    for (int i = 0; i < _numRow && found.size() < 2; ++i) {
        for (int j = 0; j < _numCol && found.size() < 2; ++j) {
            const Cell cell = _ScanCell(startRow, startCol, i, j);
            if (_blockPoints.empty() || !_blockPoints[static_cast<size_t>(cell.Row)][static_cast<size_t>(cell.Col)])
                continue;
            const std::optional<int> index = _GetPieceView(cell.Row, cell.Col);
            if (!index)
                return std::nullopt;
            found.push_back(*index);
        }
    }
    if (found.size() < 2)
        return std::nullopt;
    return PiecePair { found[0], found[1] };
}

std::optional<PiecePair> BoardModel::_GetLockedPair(int id, int startRow, int startCol)
{
    // The first piece is fixed by id where a shown one exists; otherwise the scan below supplies
    // it. It is kept between the two scans, so if it is the only piece with lock 2, the first scan
    // fails and the second may pair it with a lock 3 piece.
    std::optional<int> first;
    for (size_t i = 0; i < _pieces.size() && !first; ++i)
        if (_pieces[i].Shown && _pieces[i].Id == id)
            first = static_cast<int>(i);
    const auto scan = [&](auto&& accepts) -> std::optional<PiecePair> {
        for (int i = 0; i < _numRow; ++i) {
            for (int j = 0; j < _numCol; ++j) {
                const Cell cell = _ScanCell(startRow, startCol, i, j);
                const std::optional<int> index = _GetPieceView(cell.Row, cell.Col);
                if (!_IsActivePiece(index) || !accepts(Piece(*index)))
                    continue;
                // Cells are compared so that the first piece is not paired with itself when the
                // scan reaches its own cell.
                if (!first)
                    first = index;
                else if (Piece(*first).Row != cell.Row || Piece(*first).Col != cell.Col)
                    return PiecePair { *first, *index };
            }
        }
        return std::nullopt;
    };
    const int lock = PieceIds::GetLock(id);
    if (auto pair = scan([lock](const PieceRecord& record) { return record.Lock() == lock; }))
        return pair;
    return scan([](const PieceRecord& record) { return record.Lock() > 0; });
}

std::optional<PiecePair> BoardModel::_GetUnlockedPair(int id, int startRow, int startCol)
{
    if (!MyClasses::MyUtilities::CheckContains(_remainingPieceIdsExcludeBlock, id))
        return std::nullopt;
    std::optional<int> first;
    for (int i = 0; i < _numRow; ++i) {
        for (int j = 0; j < _numCol; ++j) {
            const Cell cell = _ScanCell(startRow, startCol, i, j);
            const std::optional<int> index = _GetPieceView(cell.Row, cell.Col);
            if (!_IsActivePiece(index) || Piece(*index).Id != id)
                continue;
            if (first)
                return PiecePair { *first, *index };
            first = index;
        }
    }
    return std::nullopt;
}

std::optional<PiecePair> BoardModel::GetValidPairView()
{
    // This call must come first because it writes the two points read below. After a false result
    // they may still hold an older pair.
    if (!IsHasValidPair())
        return std::nullopt;
    const std::optional<int> first = _GetPieceViewExcludeBlock(_randomValidPoints[0].Row, _randomValidPoints[0].Col);
    const std::optional<int> second = _GetPieceViewExcludeBlock(_randomValidPoints[1].Row, _randomValidPoints[1].Col);
    if (!first || !second)
        return std::nullopt;
    return PiecePair { *first, *second };
}

// Tests a single random valid pair, so an empty result does not prove that the board has no
// connectable locked pair.
std::optional<PiecePair> BoardModel::GetValidLockPairView()
{
    std::optional<PiecePair> pair = GetValidPairView();
    if (!pair || Piece((*pair)[0]).Lock() == 0)
        return std::nullopt;
    return pair;
}

std::optional<PiecePair> BoardModel::GetRamdomPairViewExcludeBlock(int exceptedId)
{
    auto& ids = _remainingPieceIdsExcludeBlock;
    if (ids.size() < 2)
        return std::nullopt;
    // Shuffling the member list in place makes the choice random, so no code may rely on the order
    // of this list.
    MyClasses::MyUtilities::Shuffle(ids);
    for (int id : ids)
        if (id != exceptedId && !PieceIds::IsLocked(id) && MyClasses::MyUtilities::Count(ids, id) > 1)
            return GetPairView(id);
    // With no unlocked id left in two copies, the highest lock wins. This fallback and the last
    // one do not look at exceptedId.
    for (int lock = PieceIds::MAX_LOCK; lock >= 1; --lock)
        for (int id : ids)
            if (PieceIds::GetLock(id) == lock)
                return GetPairView(id);
    return GetPairView(ids.front());
}

std::vector<int> BoardModel::GetPieceViews(int index) const
{
    std::vector<int> found;
    if (index < 0 || static_cast<size_t>(index) >= _pieces.size())
        return found;
    const int id = Piece(index).Id;
    for (size_t i = 0; i < _pieces.size(); ++i)
        if (_pieces[i].Id == id)
            found.push_back(static_cast<int>(i));
    // An even group is returned whole. From {2, 5, 9} with index 2, entry 5 is erased and {2, 9}
    // remains; a lone {2} becomes an empty list. Hidden pieces count too, since Shown is not
    // tested.
    if (found.size() % 2 == 0)
        return found;
    // Keep the tapped piece whenever it has a partner.
    const auto other = std::find_if(found.begin(), found.end(), [index](int i) { return i != index; });
    if (other != found.end()) {
        engine::Log::Error("ok " + std::to_string(other - found.begin()));
        found.erase(other);
    } else {
        engine::Log::Error("fail");
        found.pop_back();
    }
    return found;
}

std::vector<int> BoardModel::GetTheMostCrowdedPieceViews(int exceptedId) const
{
    const auto& ids = _remainingPieceIdsExcludeBlock;
    bool hasLock = false;
    int best = PieceIds::EMPTY_PIECE;
    int bestCount = -1;
    for (int id : ids) {
        if (PieceIds::IsLocked(id)) {
            hasLock = true;
            continue;
        }
        if (id == exceptedId || id == best)
            continue;
        // The strict comparison lets the id met first win a tie.
        if (const int count = MyClasses::MyUtilities::Count(ids, id); count > bestCount) {
            best = id;
            bestCount = count;
        }
    }
    std::vector<int> found;
    if (bestCount > 1) {
        const int wanted = CHEAT_ROCKET_LEVEL ? 1 : best;
        for (size_t i = 0; i < _pieces.size(); ++i)
            if (_pieces[i].Shown && _pieces[i].Id == wanted)
                found.push_back(static_cast<int>(i));
    }
    // Locked pieces of mixed lock values serve as a fallback when the best id gives fewer than two
    // shown pieces.
    if (hasLock && found.size() < 2)
        for (size_t i = 0; i < _pieces.size(); ++i)
            if (_pieces[i].Shown && _pieces[i].Lock() > 0)
                found.push_back(static_cast<int>(i));
    // Pieces are meant to leave in pairs, so an odd list loses its last entry, unless it starts
    // with a block piece.
    if (found.size() % 2 == 1 && Piece(found.front()).Id != PieceIds::BLOCK_PIECE)
        found.pop_back();
    return found;
}

// Flags only free pieces for which GetPairView finds a partner, but returns true as soon as one
// free piece exists, partner or not. Switching the aim off also returns true.
bool BoardModel::SetAim(bool isAim)
{
    bool hasFreePiece = false;
    for (size_t i = 0; i < _pieces.size(); ++i) {
        if (!_pieces[i].Shown)
            continue;
        const bool free = _pieces[i].Id != PieceIds::BLOCK_PIECE && _pieces[i].Lock() == 0;
        hasFreePiece = hasFreePiece || free;
        _pieces[i].IsSuggest = isAim && free && GetPairView(_pieces[i].Id).has_value();
    }
    return !isAim || hasFreePiece;
}

void BoardModel::SetDark(bool isDark)
{
    for (PieceRecord& record : _pieces)
        if (record.Shown)
            record.IsDark = isDark;
}

} // namespace Tandeo
