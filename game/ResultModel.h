#pragma once

namespace Tandeo {

// The result of one level, as the result popup shows it.
struct ResultModel {
    bool IsWin { false };
    // Score earned in play.
    int Action { 0 };
    // Score for the seconds left.
    int Time { 0 };
    // Score for the items left.
    int Item { 0 };
    int Total { 0 };
    // Coins credited for the level.
    int Money { 0 };
};

} // namespace Tandeo
