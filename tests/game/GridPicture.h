#pragma once
#include "game/LevelModel.h"

#include <string>

// A grid as text, top row first, rows joined by '|', '#' for true: for readable expectations.
inline std::string Picture(const Tandeo::BoolGrid& grid)
{
    std::string text;
    for (size_t r = grid.size(); r-- > 0;) {
        for (bool cell : grid[r])
            text += cell ? '#' : '.';
        if (r > 0)
            text += '|';
    }
    return text;
}
