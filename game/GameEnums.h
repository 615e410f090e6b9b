#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tandeo {

enum class EGameMode : int32_t { Classic = 0, Survival = 1, Challenge = 2 };

// The chest of a challenge level.
enum class ETreasure : int32_t { None = 0, Small = 1, Medium = 2, Large = 3 };

// A License id counts an item's upgrade levels; the id one above it counts the items owned.
enum class EItemId : int32_t {
    None = 0,
    RocketB1License = 11,
    RocketB1 = 12,
    RocketG2License = 21,
    RocketG2 = 22,
    HourglassLicense = 31,
    Hourglass = 32,
    Stopwatch = 41,
};

// How the remaining pieces move after every removal. Pairs of values one apart are the two directions
// of one movement.
enum class ELevelRule : int32_t {
    None = 0,
    Left = 11,
    Right = 12,
    Up = 21,
    Down = 22,
    HorizontalDivide = 31,
    VerticalDivide = 32,
    HorizontalMerge = 41,
    VerticalMerge = 42,
    TopLeftBotRight = 51,
    TopRightBotLeft = 52,
    LeftUpRightDown = 61,
    LeftDownRightUp = 62,
    TopDivideBotMerge = 71,
    TopMergeBotDivide = 72,
    FirstRowToLastRow = 81,
    LastRowToFirstRow = 82,
    FirstColumnToLastColumn = 91,
    LastColumnToFirstColumn = 92,
    LeftRight = 101,
    RightLeft = 102,
    UpDown = 111,
    DownUp = 112,
    ColumnReverse = 121,
    RowReverse = 122,
    AlternatingLeftRight = 131,
    AlternatingUpDown = 132,
    AlternatingLeftDownRightUp = 133,
    LeftColumnReverse = 141,
    RightColumnReverse = 142,
    TopRowReverse = 151,
    BotRowReverse = 152,
};

// Every rule with its name as the challenge table spells it, in value order.
struct LevelRuleName {
    ELevelRule Rule;
    std::string_view Name;
};
inline constexpr LevelRuleName LEVEL_RULE_NAMES[] = {
    { ELevelRule::None, "None" },
    { ELevelRule::Left, "Left" },
    { ELevelRule::Right, "Right" },
    { ELevelRule::Up, "Up" },
    { ELevelRule::Down, "Down" },
    { ELevelRule::HorizontalDivide, "HorizontalDivide" },
    { ELevelRule::VerticalDivide, "VerticalDivide" },
    { ELevelRule::HorizontalMerge, "HorizontalMerge" },
    { ELevelRule::VerticalMerge, "VerticalMerge" },
    { ELevelRule::TopLeftBotRight, "TopLeftBotRight" },
    { ELevelRule::TopRightBotLeft, "TopRightBotLeft" },
    { ELevelRule::LeftUpRightDown, "LeftUpRightDown" },
    { ELevelRule::LeftDownRightUp, "LeftDownRightUp" },
    { ELevelRule::TopDivideBotMerge, "TopDivideBotMerge" },
    { ELevelRule::TopMergeBotDivide, "TopMergeBotDivide" },
    { ELevelRule::FirstRowToLastRow, "FirstRowToLastRow" },
    { ELevelRule::LastRowToFirstRow, "LastRowToFirstRow" },
    { ELevelRule::FirstColumnToLastColumn, "FirstColumnToLastColumn" },
    { ELevelRule::LastColumnToFirstColumn, "LastColumnToFirstColumn" },
    { ELevelRule::LeftRight, "LeftRight" },
    { ELevelRule::RightLeft, "RightLeft" },
    { ELevelRule::UpDown, "UpDown" },
    { ELevelRule::DownUp, "DownUp" },
    { ELevelRule::ColumnReverse, "ColumnReverse" },
    { ELevelRule::RowReverse, "RowReverse" },
    { ELevelRule::AlternatingLeftRight, "AlternatingLeftRight" },
    { ELevelRule::AlternatingUpDown, "AlternatingUpDown" },
    { ELevelRule::AlternatingLeftDownRightUp, "AlternatingLeftDownRightUp" },
    { ELevelRule::LeftColumnReverse, "LeftColumnReverse" },
    { ELevelRule::RightColumnReverse, "RightColumnReverse" },
    { ELevelRule::TopRowReverse, "TopRowReverse" },
    { ELevelRule::BotRowReverse, "BotRowReverse" },
};

// The rule spelled exactly so; absent for any other text.
constexpr std::optional<ELevelRule> ParseLevelRule(std::string_view name)
{
    for (const auto& entry : LEVEL_RULE_NAMES)
        if (entry.Name == name)
            return entry.Rule;
    return std::nullopt;
}

// A stored number that names a rule; absent for any other value.
constexpr std::optional<ELevelRule> LevelRuleFromValue(int value)
{
    for (const auto& entry : LEVEL_RULE_NAMES)
        if (static_cast<int>(entry.Rule) == value)
            return entry.Rule;
    return std::nullopt;
}

constexpr std::string_view LevelRuleName(ELevelRule rule)
{
    for (const auto& entry : LEVEL_RULE_NAMES)
        if (entry.Rule == rule)
            return entry.Name;
    return {};
}

// The mode in words, for log lines and reports.
constexpr const char* GameModeName(EGameMode mode)
{
    switch (mode) {
    case EGameMode::Classic:
        return "classic";
    case EGameMode::Survival:
        return "survival";
    case EGameMode::Challenge:
        return "challenge";
    }
    return "unknown";
}

} // namespace Tandeo
