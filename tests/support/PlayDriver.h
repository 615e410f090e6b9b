#pragma once
#include "framework/ui/MyGuiButton.h"
#include "game/BoardView.h"
#include "game/PieceView.h"
#include "game/screens/GameScene.h"
#include "support/TestDriver.h"

// Plays the play screen as a player would, only through taps.
struct PlayDriver {
    // Taps the pair the board itself reports as joinable, then waits until the board is idle again;
    // false when the board has no joinable pair.
    static bool PlayOnePair(Tandeo::GameScene& screen)
    {
        auto pair = screen.Board()->GetValidPairView();
        if (!pair)
            return false;
        for (auto* piece : *pair)
            TestDriver::Tap(piece->Button()->GetGameObject());
        return TestDriver::StepUntil([&screen] { return !screen.IsProcessing() || !screen.IsStarted(); });
    }
};
