// The saved game of a mode, as the preference store hands it back: read, and when it reads, written and
// read again to the same record.
// Seeds: fuzz/seeds/SavedGame/*
#include "game/GameSaveModel.h"
#include "support/FuzzWorld.h"

#include <cstdlib>

using Tandeo::GameSaveModel;

namespace {

bool Same(const GameSaveModel& a, const GameSaveModel& b)
{
    return a.Mode == b.Mode && a.Level == b.Level && a.Rule == b.Rule && a.Score == b.Score && a.MaxTime == b.MaxTime
        && a.RemainingTime == b.RemainingTime && a.NumHourglass == b.NumHourglass && a.NumRocketB1 == b.NumRocketB1
        && a.NumRocketG2 == b.NumRocketG2 && a.PieceIdsExcludeBlock == b.PieceIdsExcludeBlock && a.Blocks == b.Blocks
        && a.CountExtraTimeVideo == b.CountExtraTimeVideo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto save = GameSaveModel::Deserialize(fuzz::Text(data, size));
    if (!save)
        return 0;
    if (save->PieceIdsExcludeBlock.size() > static_cast<size_t>(Tandeo::MAX_NUM_ROW))
        std::abort();
    auto again = GameSaveModel::Deserialize(GameSaveModel::Serialize(*save));
    if (!again || !Same(*save, *again))
        std::abort();
    return 0;
}
