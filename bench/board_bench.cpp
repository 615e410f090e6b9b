#include "engine/Random.h"
#include "game/BoardModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace Tandeo;

namespace {

constexpr int ROWS = 9;
constexpr int COLS = 16;

// A full phone board as a late classic level deals it: 24 kinds, time and rocket pairs, locks.
BoardModel FullBoard(ELevelRule rule = ELevelRule::Left)
{
    engine::Random::Seed(20261229);
    BoardModel board;
    board.Create(150, rule, {}, {}, ROWS, COLS, 2, 1, 6, 6, 24);
    return board;
}

struct CellPair {
    MyPoint a;
    MyPoint b;
};

// Every two cells whose pieces pair, the candidates the valid-pair test searches.
std::vector<CellPair> PairingCells(const BoardModel& board)
{
    std::vector<CellPair> pairs;
    const IntGrid& ids = board.PieceIdsExcludeBlock();
    for (int i = 0; i < ROWS * COLS; ++i)
        for (int j = i + 1; j < ROWS * COLS; ++j) {
            const int a = ids[static_cast<size_t>(i / COLS)][static_cast<size_t>(i % COLS)];
            const int b = ids[static_cast<size_t>(j / COLS)][static_cast<size_t>(j % COLS)];
            if (a > 0 && PieceIds::IsPair(a, b))
                pairs.push_back({ { i / COLS, i % COLS }, { j / COLS, j % COLS } });
        }
    return pairs;
}

void BM_ConnectionSearch(benchmark::State& state)
{
    BoardModel board = FullBoard();
    const std::vector<CellPair> pairs = PairingCells(board);
    size_t next = 0;
    for (auto _ : state) {
        const CellPair& pair = pairs[next];
        next = (next + 1) % pairs.size();
        benchmark::DoNotOptimize(board.GetConnectPoints(pair.a.Row, pair.a.Col, pair.b.Row, pair.b.Col).size());
    }
}
BENCHMARK(BM_ConnectionSearch);

// A pair in opposite corners of the full board: every direction is tried and fails.
void BM_ConnectionSearchNoPath(benchmark::State& state)
{
    BoardModel board = FullBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(board.GetConnectPoints(1, 1, ROWS - 2, COLS - 2).size());
}
BENCHMARK(BM_ConnectionSearchNoPath);

void BM_IsHasValidPair(benchmark::State& state)
{
    BoardModel board = FullBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(board.IsHasValidPair());
}
BENCHMARK(BM_IsHasValidPair);

// The move after a removed pair, with the valid-pair test that follows it; the board is restored
// outside the timed part.
void BM_MovePieceViews(benchmark::State& state)
{
    const auto rule = static_cast<ELevelRule>(state.range(0));
    BoardModel prepared = FullBoard(rule);
    const std::optional<PiecePair> pair = prepared.GetValidPairView();
    if (!pair) {
        state.SkipWithError("no pair to remove");
        return;
    }
    prepared.RemovePieceView((*pair)[0]);
    prepared.RemovePieceView((*pair)[1]);
    BoardModel board = prepared;
    for (auto _ : state) {
        board = prepared;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board.MovePieceViews().Moves.size());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_MovePieceViews)
    ->UseManualTime()
    ->Arg(static_cast<int>(ELevelRule::Left))
    ->Arg(static_cast<int>(ELevelRule::Down))
    ->Arg(static_cast<int>(ELevelRule::TopDivideBotMerge))
    ->Arg(static_cast<int>(ELevelRule::FirstRowToLastRow))
    ->Arg(static_cast<int>(ELevelRule::ColumnReverse));

void BM_Create(benchmark::State& state)
{
    engine::Random::Seed(7);
    BoardModel board;
    for (auto _ : state) {
        board.Create(150, ELevelRule::Left, {}, {}, ROWS, COLS, 2, 1, 6, 6, 24);
        benchmark::DoNotOptimize(board.Pieces().data());
    }
}
BENCHMARK(BM_Create);

} // namespace

BENCHMARK_MAIN();
