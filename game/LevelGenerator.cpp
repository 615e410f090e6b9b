/*
 * Builds the model of a level from its number, for the classic or the survival mode. The number is
 * split into decade and last digit, and fixed tables and remainders turn these into board size,
 * kinds, locks, rockets and movement rule. Order matters: locks are reset before the rule step can
 * add one, the kinds are adjusted after that, and blocks come last because they read the finished
 * counts and then lower them. The random draws here only choose between paired rules, so a level
 * built again may get the other rule of its pair, and with it another block pattern.
 */
#include "game/LevelGenerator.h"

#include "engine/Random.h"
#include "game/BlockPatterns.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>

namespace Tandeo {

namespace {

bool In(int value, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), value) != values.end(); }

// The numbers every step of a generated level is chosen by.
struct Digits {
    // F is the decade counted from 0, L the same counted from 1, and G the last digit, which is 0
    // for a decade's last level: level 50 has F 4, L 5 and G 0. P and Q mix them for the lock and
    // rocket remainders: level 47 has P 47 + 7 - 5 = 49 and Q 47 + 5 - 7 = 45. From level 1 on
    // both stay positive, so their remainders are never negative.
    int Level, F, G, L, P, Q;
    explicit Digits(int level)
        : Level(level), F((level - 1) / 10), G(level % 10), L((level - 1) / 10 + 1), P(level + level % 10 - ((level - 1) / 10 + 1)),
          Q(level + ((level - 1) / 10 + 1) - level % 10)
    {
    }
};

bool OddDraw() { return engine::Random::Range(0, 100) % 2 == 1; }

// Kinds by decade from decade 21 on: the first decade of each step and its kinds.
int LateKinds(int f, std::initializer_list<std::pair<int, int>> steps)
{
    // The last step reached wins, so the steps must be listed in rising order. With the classic
    // steps, decade 23 passes 21 and 22 but not 24 and gets 41. A decade before the first step
    // would give 0 kinds.
    int kinds = 0;
    for (const auto& [from, value] : steps)
        if (f >= from)
            kinds = value;
    return kinds;
}

// In the early decades the first digits ramp up and digit 0 takes the decade's full value: level 3
// gives 3 + 11 = 14 kinds, level 10 gives 16. Decades 5 to 20 add one kind each, so level 75 in
// decade 7 gives 27.
int ClassicBaseKinds(const Digits& d)
{
    switch (d.F) {
    case 0:
        return d.G >= 1 && d.G <= 4 ? d.G + 11 : 16;
    case 1:
        return d.G == 1 ? 16 : (d.G == 2 ? 17 : 18);
    case 2:
        return d.G == 1 ? 19 : 20;
    case 3:
        return d.G == 1 ? 20 : (d.G == 2 ? 21 : 22);
    case 4:
        return d.G == 1 ? 23 : 24;
    default:
        if (d.F <= 20)
            return d.F + 20;
        return LateKinds(d.F, { { 21, 40 }, { 22, 41 }, { 24, 42 }, { 26, 43 }, { 29, 44 }, { 32, 45 }, { 35, 46 }, { 38, 47 }, { 41, 48 },
                                  { 43, 49 }, { 47, 50 }, { 55, 51 }, { 65, 52 }, { 75, 53 }, { 80, 54 }, { 85, 55 }, { 90, 56 }, { 95, 57 } });
    }
}

// The same staircase as the classic one, one or two kinds lower at each decade and digit: level 3
// gives 12 instead of 14, level 75 gives 26 instead of 27. The tables are separate, so a change to
// one does not reach the other.
int SurvivalBaseKinds(const Digits& d)
{
    switch (d.F) {
    case 0:
        return d.G >= 1 && d.G <= 5 ? d.G + 9 : 15;
    case 1:
        return d.G == 1 ? 15 : (d.G == 2 ? 16 : 17);
    case 2:
        return d.G == 1 ? 18 : 19;
    case 3:
        return d.G == 1 ? 19 : (d.G == 2 ? 20 : 21);
    case 4:
        return d.G == 1 ? 22 : 23;
    default:
        if (d.F <= 20)
            return d.F + 19;
        return LateKinds(d.F, { { 21, 39 }, { 22, 40 }, { 25, 41 }, { 28, 42 }, { 31, 43 }, { 34, 44 }, { 37, 45 }, { 40, 46 }, { 43, 47 },
                                  { 47, 48 }, { 55, 49 }, { 65, 50 }, { 75, 51 }, { 80, 52 }, { 85, 53 }, { 90, 54 }, { 95, 55 } });
    }
}

// Locked levels of decades 1 to 42: pairs with one lock / pieces with two.
const std::map<int, std::pair<int, int>>& ListedLocks()
{
    // Keyed by level number and built once, on the first call. A level missing here has no listed
    // locks: 92 gives two pairs with one lock and one piece with two, 93 gives none.
    static const std::map<int, std::pair<int, int>> locks = {
        { 13, { 1, 0 } }, { 16, { 2, 0 } }, { 22, { 2, 0 } }, { 28, { 2, 0 } }, { 31, { 2, 0 } }, { 36, { 2, 0 } }, { 43, { 3, 0 } },
        { 47, { 2, 0 } }, { 52, { 3, 0 } }, { 59, { 2, 0 } }, { 64, { 3, 0 } }, { 69, { 3, 0 } }, { 71, { 2, 0 } }, { 77, { 4, 0 } },
        { 85, { 4, 0 } }, { 88, { 3, 0 } }, { 92, { 2, 1 } }, { 99, { 2, 1 } }, { 100, { 4, 0 } }, { 101, { 3, 1 } }, { 106, { 4, 0 } },
        { 108, { 3, 1 } }, { 112, { 3, 1 } }, { 116, { 2, 2 } }, { 119, { 3, 1 } }, { 121, { 3, 1 } }, { 124, { 2, 2 } }, { 128, { 3, 1 } },
        { 132, { 2, 2 } }, { 135, { 3, 1 } }, { 138, { 3, 1 } }, { 141, { 3, 1 } }, { 147, { 3, 1 } }, { 150, { 3, 2 } }, { 153, { 3, 2 } },
        { 155, { 3, 2 } }, { 158, { 3, 1 } }, { 161, { 3, 2 } }, { 167, { 4, 0 } }, { 168, { 3, 2 } }, { 172, { 4, 0 } }, { 174, { 3, 2 } },
        { 179, { 3, 2 } }, { 181, { 4, 0 } }, { 185, { 4, 0 } }, { 188, { 3, 2 } }, { 192, { 3, 2 } }, { 199, { 3, 2 } }, { 200, { 4, 1 } },
        { 201, { 3, 2 } }, { 204, { 3, 2 } }, { 208, { 4, 1 } }, { 212, { 4, 1 } }, { 213, { 2, 2 } }, { 217, { 4, 1 } }, { 221, { 4, 1 } },
        { 226, { 3, 2 } }, { 229, { 4, 1 } }, { 232, { 4, 1 } }, { 234, { 4, 0 } }, { 235, { 4, 1 } }, { 238, { 4, 0 } }, { 241, { 3, 1 } },
        { 245, { 4, 1 } }, { 247, { 4, 2 } }, { 249, { 4, 1 } }, { 252, { 4, 2 } }, { 254, { 4, 1 } }, { 258, { 4, 1 } }, { 260, { 3, 0 } },
        { 261, { 3, 2 } }, { 264, { 4, 2 } }, { 265, { 3, 2 } }, { 267, { 4, 2 } }, { 272, { 3, 1 } }, { 273, { 4, 2 } }, { 276, { 5, 0 } },
        { 278, { 4, 2 } }, { 281, { 3, 0 } }, { 284, { 4, 1 } }, { 285, { 4, 2 } }, { 287, { 4, 2 } }, { 292, { 4, 1 } }, { 295, { 4, 3 } },
        { 296, { 5, 0 } }, { 299, { 4, 1 } }, { 301, { 5, 0 } }, { 304, { 4, 3 } }, { 308, { 5, 0 } }, { 310, { 3, 2 } }, { 312, { 4, 3 } },
        { 314, { 5, 1 } }, { 315, { 3, 3 } }, { 317, { 4, 3 } }, { 323, { 4, 2 } }, { 324, { 4, 3 } }, { 328, { 4, 2 } }, { 330, { 5, 1 } },
        { 332, { 4, 2 } }, { 334, { 4, 2 } }, { 336, { 5, 1 } }, { 339, { 3, 3 } }, { 342, { 5, 2 } }, { 343, { 4, 3 } }, { 346, { 4, 1 } },
        { 347, { 4, 3 } }, { 351, { 4, 2 } }, { 355, { 4, 2 } }, { 358, { 4, 4 } }, { 360, { 4, 1 } }, { 362, { 5, 2 } }, { 364, { 4, 3 } },
        { 368, { 4, 3 } }, { 369, { 5, 2 } }, { 372, { 4, 4 } }, { 375, { 5, 1 } }, { 376, { 4, 3 } }, { 378, { 4, 3 } }, { 382, { 4, 3 } },
        { 383, { 5, 2 } }, { 386, { 4, 3 } }, { 388, { 3, 3 } }, { 391, { 5, 0 } }, { 394, { 4, 2 } }, { 395, { 5, 3 } }, { 398, { 4, 2 } },
        { 401, { 6, 1 } }, { 403, { 4, 3 } }, { 407, { 5, 3 } }, { 408, { 4, 3 } }, { 412, { 5, 2 } }, { 414, { 6, 1 } }, { 417, { 5, 2 } },
        { 420, { 4, 4 } }, { 421, { 6, 2 } }, { 422, { 5, 3 } }, { 426, { 4, 3 } }, { 429, { 5, 3 } },
    };
    return locks;
}

// The lock formula of one tier of decades from 43 on.
struct LockTier {
    int FromDecade;
    // One match out of three is enough to lock a level: L + G by 4, the level number by 11, or L -
    // G by 7, each compared with its rest.
    int SumRest, Mod11Rest, DiffRest;
    int QMod, QAdd, PMod, PAdd;
    // Limit on the locked pieces, with each pair counted as two. At or above it the smaller
    // additions QAdd2 and PAdd2 replace QAdd and PAdd.
    int Limit;
    int QAdd2, PAdd2;
};

// Rows must stay in rising order of FromDecade, since the search keeps the last one that fits.
constexpr LockTier LOCK_TIERS[] = {
    { 43, 0, 0, 4, 4, 2, 4, 2, 14, 1, 0 },
    { 47, 1, 2, 3, 4, 2, 4, 2, 14, 1, 0 },
    { 51, 3, 1, 0, 5, 2, 4, 2, 15, 1, 0 },
    { 55, 2, 1, 1, 5, 3, 4, 2, 15, 2, 0 },
    { 60, 0, 2, 1, 5, 3, 4, 2, 16, 2, 0 },
    { 65, 1, 2, 0, 5, 3, 4, 3, 16, 2, 1 },
    { 70, 2, 1, 3, 6, 3, 4, 3, 17, 2, 1 },
    { 75, 1, 2, 4, 6, 3, 4, 3, 17, 2, 1 },
    { 80, 0, 3, 2, 6, 3, 5, 3, 18, 2, 1 },
    { 85, 1, 2, 3, 6, 3, 5, 3, 18, 2, 1 },
    { 90, 2, 1, 4, 6, 3, 5, 3, 18, 2, 1 },
    { 95, 0, 0, 4, 7, 3, 5, 3, 18, 2, 1 },
};

void SetLocks(LevelModel& model, const Digits& d)
{
    // Both counts are reset before the early returns, so a level without locks leaves with 0 and
    // the rule step has a defined count to add to.
    model.NumPairLock1 = 0;
    model.NumLock2 = 0;
    if (d.F < 43) {
        auto it = ListedLocks().find(d.Level);
        if (it != ListedLocks().end()) {
            model.NumPairLock1 = it->second.first;
            model.NumLock2 = it->second.second;
        }
        return;
    }
    const LockTier* tier = &LOCK_TIERS[0];
    for (const auto& candidate : LOCK_TIERS)
        if (d.F >= candidate.FromDecade)
            tier = &candidate;
    const bool locked = (d.L + d.G) % 4 == tier->SumRest || d.Level % 11 == tier->Mod11Rest || (d.L - d.G) % 7 == tier->DiffRest;
    if (!locked)
        return;
    int pairs = d.Q % tier->QMod + tier->QAdd;
    int doubles = d.P % tier->PMod + tier->PAdd;
    // Level 461 has Q 507 and P 415, so the first tier gives 507 % 4 + 2 = 5 pairs and 415 % 4 + 2
    // = 5 doubles. That is 5 + 2 * 5 = 15 locked pieces, over the limit of 14, so the counts
    // become 3 + 1 = 4 pairs and 3 + 0 = 3 doubles.
    if (doubles + 2 * pairs >= tier->Limit) {
        pairs = d.Q % tier->QMod + tier->QAdd2;
        doubles = d.P % tier->PMod + tier->PAdd2;
    }
    model.NumPairLock1 = pairs;
    model.NumLock2 = doubles;
}

// Rule and kind bump for the last digits both generators share.
void SetSharedRule(LevelModel& model, const Digits& d, int baseKinds)
{
    const int a = d.L % 5;
    const int level = d.Level;
    // Digits 5, 6 and 9 do not come here, as both callers handle them first. Bumps are added to
    // NumType, which must already hold baseKinds. Level 11 has L 2, so it gets Left or Right and
    // one kind more; level 21 has L 3, so it alternates and gets no bump.
    switch (d.G) {
    case 1:
        if (level == 1)
            model.Rule = ELevelRule::None;
        else if (d.L % 3 == 0)
            model.Rule = ELevelRule::AlternatingLeftRight;
        else
            model.Rule = OddDraw() ? ELevelRule::Right : ELevelRule::Left;
        model.NumType += d.L % 3 == 2 ? 1 : 0;
        break;
    case 2:
        if (d.L % 3 == 2)
            model.Rule = ELevelRule::AlternatingUpDown;
        else
            model.Rule = OddDraw() ? ELevelRule::Down : ELevelRule::Up;
        model.NumType += d.L % 3 == 0 ? 1 : 0;
        break;
    case 3:
        if (a == 4)
            model.Rule = ELevelRule::None;
        else
            model.Rule = d.L % 2 != 0 ? ELevelRule::VerticalMerge : ELevelRule::VerticalDivide;
        model.NumType += d.L % 3 == 0 ? 1 : 0;
        break;
    case 4:
        if (a == 3) {
            model.Rule = ELevelRule::None;
            // The None branch adds a locked pair on top of what SetLocks chose: level 24 is not
            // listed there and ends up with one pair.
            model.NumPairLock1 += 1;
        } else {
            model.Rule = d.L % 2 != 0 ? ELevelRule::HorizontalMerge : ELevelRule::HorizontalDivide;
        }
        model.NumType += d.L % 3 == 2 ? 1 : 0;
        break;
    case 7:
        model.Rule = OddDraw() ? ELevelRule::TopMergeBotDivide : ELevelRule::TopDivideBotMerge;
        // For digit 7 the sum is 9 * L - 10, so from level 17 on the bump is 2: level 17 gives 8 %
        // 3.
        model.NumType += (level - d.L - 7) % 3;
        break;
    case 8:
        if (d.L % 3 == 0)
            model.Rule = OddDraw() ? ELevelRule::RightLeft : ELevelRule::LeftRight;
        else
            model.Rule = OddDraw() ? ELevelRule::LastRowToFirstRow : ELevelRule::FirstRowToLastRow;
        model.NumType += (level - d.L + 8) % 3;
        break;
    case 0: {
        const int k = d.L + baseKinds;
        if (a == 0)
            model.Rule = ELevelRule::AlternatingLeftDownRightUp;
        else if (a == 1)
            model.Rule = ELevelRule::RowReverse;
        else if (a == 2)
            model.Rule = ELevelRule::ColumnReverse;
        else if (a == 3)
            model.Rule = OddDraw() ? ELevelRule::TopRowReverse : ELevelRule::BotRowReverse;
        else
            model.Rule = OddDraw() ? ELevelRule::RightColumnReverse : ELevelRule::LeftColumnReverse;
        // A whole division, whose remainder by 2 or 3 is the bump. Level 50 in classic has k 5 +
        // 24 = 29, so 50 / 29 = 1 adds one kind; level 80 has a 3 and k 8 + 27 = 35, so 80 / 35 =
        // 2 adds two.
        model.NumType += a <= 2 ? (level / k) % 2 : (level / k) % 3;
        break;
    }
    default:
        break;
    }
}

// The two diagonal movements of digits 5 and 6: the corner pair or the side pair, by the decade's parity.
ELevelRule DiagonalRule(const Digits& d, bool cornersOnOddDecade)
{
    // Survival passes true and classic false, so the two modes get opposite pairs on the same
    // level: level 15 has L 2, which gives the corner pair in classic and the side pair in
    // survival.
    const bool corners = (d.L % 2 != 0) == cornersOnOddDecade;
    if (corners)
        return OddDraw() ? ELevelRule::TopRightBotLeft : ELevelRule::TopLeftBotRight;
    return OddDraw() ? ELevelRule::LeftDownRightUp : ELevelRule::LeftUpRightDown;
}

ELevelRule ColumnsRule(const Digits& d)
{
    if (d.L % 3 == 1)
        return OddDraw() ? ELevelRule::DownUp : ELevelRule::UpDown;
    return OddDraw() ? ELevelRule::LastColumnToFirstColumn : ELevelRule::FirstColumnToLastColumn;
}

void SetClassicRule(LevelModel& model, const Digits& d, int baseKinds)
{
    switch (d.G) {
    case 5:
        model.Rule = DiagonalRule(d, false);
        model.NumType += d.L % 2 == 0 ? 1 : 0;
        break;
    case 6:
        model.Rule = DiagonalRule(d, false);
        model.NumType += d.L % 3 == 1 ? 1 : 0;
        break;
    case 9:
        model.Rule = ColumnsRule(d);
        // For digit 9 the sum is 9 * L + 8, so classic adds two kinds each time: level 19 gives 26
        // % 3 = 2.
        model.NumType += (d.Level - d.L + 9) % 3;
        break;
    default:
        SetSharedRule(model, d, baseKinds);
    }
}

void SetSurvivalRule(LevelModel& model, const Digits& d, int baseKinds)
{
    switch (d.G) {
    case 5:
        model.Rule = DiagonalRule(d, true);
        model.NumType += d.L % 2 == 0 ? 1 : 0;
        break;
    case 6:
        model.Rule = DiagonalRule(d, true);
        model.NumType += d.L % 3 == 1 ? 1 : 0;
        break;
    case 9:
        model.Rule = ColumnsRule(d);
        // L is added here, not subtracted as in classic, so the bump changes with the decade:
        // level 19 gives 30 % 3 = 0, level 29 gives 41 % 3 = 2.
        model.NumType += (d.Level + d.L + 9) % 3;
        break;
    default:
        SetSharedRule(model, d, baseKinds);
    }
}

// Rocket pairs of decades 0 to 42 on the listed last digits (0 for the decade's last level).
int ListedRockets(const Digits& d)
{
    const int g = d.G;
    // Where a decade lists digits, these get the higher of its two counts: level 152 is decade 15,
    // digit 2, and starts with 1. The default stands for decade 42, as SurvivalRockets sends later
    // ones to the tiers.
    switch (d.F) {
    case 0: case 1: case 2: case 3: case 4: return 3;
    case 5: return g == 4 ? 3 : 2;
    case 6: return g == 5 ? 3 : 2;
    case 7: case 8: case 9: return 2;
    case 10: return In(g, { 2, 5, 6, 9 }) ? 2 : 1;
    case 11: return In(g, { 3, 6, 7 }) ? 2 : 1;
    case 12: return In(g, { 3, 6 }) ? 2 : 1;
    case 13: return In(g, { 2, 8 }) ? 2 : 1;
    case 14: return In(g, { 1, 7 }) ? 2 : 1;
    case 15: return In(g, { 2, 4, 5, 6, 8, 9 }) ? 1 : 0;
    case 16: return In(g, { 1, 3, 4, 7, 9 }) ? 1 : 0;
    case 17: return In(g, { 3, 5, 6, 8 }) ? 1 : 0;
    case 18: return In(g, { 1, 4, 7, 8 }) ? 1 : 0;
    case 19: return In(g, { 0, 2, 4, 8 }) ? 1 : 0;
    case 20: return In(g, { 0, 3, 6, 7 }) ? 1 : 0;
    case 21: return In(g, { 1, 4, 7, 9 }) ? 1 : 0;
    case 22: return In(g, { 2, 5, 7, 8 }) ? 1 : 0;
    case 23: return In(g, { 0, 1, 4, 6 }) ? 1 : 0;
    case 24: return In(g, { 2, 5, 8, 9 }) ? 1 : 0;
    case 25: return In(g, { 1, 4, 6, 8 }) ? 1 : 0;
    case 26: return In(g, { 1, 3, 5, 9 }) ? 1 : 0;
    case 27: return In(g, { 2, 5, 6, 8 }) ? 1 : 0;
    case 28: return In(g, { 0, 1, 4, 7 }) ? 1 : 0;
    case 29: return In(g, { 2, 5, 7, 9 }) ? 1 : 0;
    case 30: return In(g, { 1, 6, 8 }) ? 1 : 0;
    case 31: return In(g, { 2, 5, 8 }) ? 1 : 0;
    case 32: return In(g, { 4, 7, 9 }) ? 1 : 0;
    case 33: return In(g, { 2, 5, 8 }) ? 1 : 0;
    case 34: return In(g, { 2, 4, 7 }) ? 1 : 0;
    case 35: return In(g, { 0, 3, 6 }) ? 1 : 0;
    case 36: return In(g, { 4, 5, 8 }) ? 1 : 0;
    case 37: return In(g, { 2, 6, 9 }) ? 1 : 0;
    case 38: return In(g, { 0, 3, 7 }) ? 1 : 0;
    case 39: return In(g, { 2, 5, 9 }) ? 1 : 0;
    case 40: return In(g, { 1, 6, 8 }) ? 1 : 0;
    case 41: return In(g, { 3, 5, 8 }) ? 1 : 0;
    default: return In(g, { 0, 2, 8 }) ? 1 : 0;
    }
}

// Rocket pairs from decade 43 on: one pair when level % ModA = RestA or level % ModB = RestB.
struct RocketTier {
    int FromDecade, ModA, RestA, ModB, RestB;
};

constexpr RocketTier ROCKET_TIERS[] = {
    { 43, 7, 1, 5, 2 }, { 47, 8, 4, 5, 3 }, { 51, 8, 5, 5, 1 }, { 55, 8, 6, 5, 3 }, { 60, 9, 5, 5, 2 }, { 65, 9, 6, 5, 1 },
    { 70, 9, 7, 5, 4 }, { 75, 9, 2, 5, 3 }, { 80, 9, 7, 5, 2 }, { 85, 9, 5, 6, 4 }, { 90, 9, 3, 6, 5 }, { 95, 9, 4, 7, 3 },
};

int SurvivalRockets(const Digits& d)
{
    int rockets;
    if (d.F <= 42) {
        rockets = ListedRockets(d);
    } else {
        const RocketTier* tier = &ROCKET_TIERS[0];
        for (const auto& candidate : ROCKET_TIERS)
            if (d.F >= candidate.FromDecade)
                tier = &candidate;
        // A level that meets both remainders still gets one pair. Level 435 falls in the first
        // tier, and 435 % 7 = 1 is enough.
        rockets = d.Level % tier->ModA == tier->RestA || d.Level % tier->ModB == tier->RestB ? 1 : 0;
    }
    // The last step moves the count by at most one, up from 0 or 1 and down from 2 or 3, so the
    // result stays between 0 and 3. Level 152 starts with 1 and has P 138, whose remainder by 7 is
    // 5, so it gets 2; level 3 starts with 3, and 3 + 3 = 6 lowers it to 2.
    if (rockets < 2)
        return rockets + (d.Q % 7 == 2 || d.P % 7 == 5 ? 1 : 0);
    return rockets - ((d.Level - d.G) % 7 == 3 || (d.Level + d.G) % 7 == 6 ? 1 : 0);
}

enum class EPlacer {
    LeftLine, RightLine, BotLine, TopLine, FourCells, MidVerticle, MidHorizontal, LeftBotRightTop, LeftTopRightBot, TopRightBotLeft,
    TopLeftBotRight, FourCorners
};

// Size matters only to the four line placers, Offset to these and to LeftBotRightTop and
// LeftTopRightBot. Place drops both for the others, so the short forms below leave them at their
// defaults.
struct Placement {
    EPlacer Placer;
    int Offset { 0 };
    int Size { 1 };
};

Placement ChoosePlacer(const LevelModel& model)
{
    // Counts full tens of the level number, so it steps one level before the decade F does: level
    // 20 has n 2 but F 1. The cases below take n by a cycle length of their own, and the remainder
    // picks the pattern. Level 24 has n 2, and under rule None 2 % 19 = 2 gives LeftBotRightTop
    // with offset 1.
    const int n = model.Level / 10;
    using P = EPlacer;
    switch (model.Rule) {
    case ELevelRule::None:
    case ELevelRule::AlternatingLeftDownRightUp: {
        const int k = n % 19;
        if (In(k, { 0, 15 })) return { P::LeftLine, 0, 1 };
        if (In(k, { 2, 11 })) return { P::LeftBotRightTop, 1 };
        if (In(k, { 3, 14 })) return { P::TopRightBotLeft };
        if (k == 4) return { P::MidVerticle };
        if (In(k, { 5, 12 })) return { P::RightLine, 0, 1 };
        if (k == 6) return { P::LeftTopRightBot, 1 };
        if (In(k, { 7, 10 })) return { P::TopLeftBotRight };
        if (k == 8) return { P::MidHorizontal };
        if (In(k, { 13, 17, 18 })) return { P::FourCorners };
        return { P::FourCells };
    }
    case ELevelRule::Left:
    case ELevelRule::Right: {
        const int k = n % 11;
        if (In(k, { 0, 7 })) return { P::FourCells };
        if (In(k, { 1, 6 })) return { P::LeftBotRightTop, 1 };
        if (In(k, { 2, 9 })) return { P::LeftTopRightBot, 1 };
        if (k == 3) return { P::MidHorizontal };
        if (k == 4) return { P::MidVerticle };
        // The remainders left over, 5, 8 and 10, put the line on the side the rule names: LeftLine
        // for Left, RightLine for Right.
        return { model.Rule == ELevelRule::Left ? P::LeftLine : P::RightLine, 0, 1 };
    }
    case ELevelRule::Up:
    case ELevelRule::Down: {
        const int k = n % 11;
        if (In(k, { 0, 7 })) return { P::FourCells };
        if (In(k, { 1, 6 })) return { P::TopLeftBotRight };
        if (In(k, { 2, 9 })) return { P::TopRightBotLeft };
        if (k == 3) return { P::MidHorizontal };
        if (k == 4) return { P::MidVerticle };
        return { model.Rule == ELevelRule::Up ? P::TopLine : P::BotLine, 0, 1 };
    }
    case ELevelRule::HorizontalDivide: {
        const int k = n % 9;
        if (In(k, { 0, 7 })) return { P::RightLine, 0, 1 };
        if (In(k, { 1, 4 })) return { P::LeftTopRightBot, 1 };
        if (In(k, { 2, 5 })) return { P::LeftLine, 0, 1 };
        if (In(k, { 3, 8 })) return { P::LeftBotRightTop, 1 };
        return { P::FourCorners };
    }
    case ELevelRule::VerticalDivide: {
        const int k = n % 9;
        if (In(k, { 0, 7 })) return { P::BotLine, 0, 1 };
        if (In(k, { 1, 4 })) return { P::TopRightBotLeft };
        if (In(k, { 2, 5 })) return { P::TopLine, 0, 1 };
        if (In(k, { 3, 8 })) return { P::TopLeftBotRight };
        return { P::FourCorners };
    }
    case ELevelRule::HorizontalMerge: {
        const int k = n % 8;
        if (k == 0) return { P::RightLine, 0, 1 };
        if (k == 1) return { P::LeftTopRightBot, 1 };
        if (k == 2) return { P::MidVerticle };
        if (k == 3) return { P::LeftLine, 0, 1 };
        if (k == 4) return { P::LeftBotRightTop, 1 };
        if (k == 5) return { P::MidHorizontal };
        return { P::FourCells };
    }
    case ELevelRule::VerticalMerge: {
        const int k = n % 8;
        if (k == 0) return { P::BotLine, 0, 1 };
        if (k == 1) return { P::TopRightBotLeft };
        if (k == 2) return { P::MidVerticle };
        if (k == 3) return { P::TopLine, 0, 1 };
        if (k == 4) return { P::TopLeftBotRight };
        if (k == 5) return { P::MidHorizontal };
        return { P::FourCells };
    }
    case ELevelRule::TopLeftBotRight:
    case ELevelRule::TopRightBotLeft: {
        const int k = n % 11;
        if (k == 0) return { P::LeftLine, 0, 1 };
        if (In(k, { 1, 8 })) return { P::MidVerticle };
        if (k == 2) return { P::RightLine, 0, 1 };
        if (k == 3) return { P::FourCells };
        if (k == 4) return { P::MidHorizontal };
        return { model.Rule == ELevelRule::TopLeftBotRight ? P::LeftTopRightBot : P::LeftBotRightTop, 1 };
    }
    case ELevelRule::LeftUpRightDown:
    case ELevelRule::LeftDownRightUp: {
        const int k = n % 11;
        if (k == 0) return { P::TopLine, 0, 1 };
        if (In(k, { 1, 8 })) return { P::MidHorizontal };
        if (k == 2) return { P::BotLine, 0, 1 };
        if (k == 3) return { P::FourCells };
        if (k == 4) return { P::MidVerticle };
        return { model.Rule == ELevelRule::LeftUpRightDown ? P::TopLeftBotRight : P::TopRightBotLeft };
    }
    case ELevelRule::TopDivideBotMerge:
    case ELevelRule::TopMergeBotDivide: {
        const int k = n % 18;
        if (In(k, { 0, 9 })) return { P::RightLine, -1, 1 };
        if (In(k, { 1, 8 })) return { P::LeftTopRightBot, 2 };
        if (In(k, { 2, 11, 17 })) return { P::MidVerticle };
        if (In(k, { 3, 6 })) return { P::LeftLine, -1, 1 };
        if (In(k, { 4, 7 })) return { P::LeftBotRightTop, 2 };
        if (In(k, { 5, 10, 16 })) return { P::MidHorizontal };
        return { P::FourCorners };
    }
    case ELevelRule::FirstRowToLastRow:
    case ELevelRule::LastRowToFirstRow: {
        const int k = n % 8;
        // Swaps the sides for the opposite rule, so one table serves both: at remainder 0
        // FirstRowToLastRow uses BotLine and LastRowToFirstRow uses TopLine.
        const bool first = model.Rule == ELevelRule::FirstRowToLastRow;
        if (In(k, { 0, 3, 5, 7 })) return { first ? P::BotLine : P::TopLine, -2, 1 };
        if (In(k, { 1, 6 })) return { first ? P::TopLine : P::BotLine, -2, 1 };
        return { P::FourCells };
    }
    case ELevelRule::FirstColumnToLastColumn:
    case ELevelRule::LastColumnToFirstColumn: {
        const int k = n % 8;
        const bool first = model.Rule == ELevelRule::FirstColumnToLastColumn;
        if (In(k, { 0, 3, 5, 7 })) return { first ? P::LeftLine : P::RightLine, -1, 1 };
        if (In(k, { 1, 6 })) return { first ? P::RightLine : P::LeftLine, -1, 1 };
        return { P::FourCells };
    }
    case ELevelRule::LeftRight:
    case ELevelRule::RightLeft:
    case ELevelRule::AlternatingLeftRight: {
        const int k = n % 17;
        if (In(k, { 0, 8 })) return { P::LeftBotRightTop, 1 };
        if (In(k, { 1, 16 })) return { P::RightLine, 0, 1 };
        if (In(k, { 2, 7 })) return { P::MidVerticle };
        if (In(k, { 3, 10 })) return { P::LeftTopRightBot, 1 };
        if (In(k, { 4, 11 })) return { P::LeftLine, 0, 1 };
        if (In(k, { 5, 12 })) return { P::FourCorners };
        if (In(k, { 6, 14 })) return { P::MidHorizontal };
        return { P::FourCells };
    }
    case ELevelRule::UpDown:
    case ELevelRule::DownUp:
    case ELevelRule::AlternatingUpDown: {
        const int k = n % 17;
        if (In(k, { 0, 8 })) return { P::TopLeftBotRight };
        if (In(k, { 1, 16 })) return { P::BotLine, 0, 1 };
        if (In(k, { 2, 7 })) return { P::MidHorizontal };
        if (In(k, { 3, 10 })) return { P::TopRightBotLeft };
        if (In(k, { 4, 11 })) return { P::TopLine, 0, 1 };
        if (In(k, { 5, 12 })) return { P::FourCorners };
        if (In(k, { 6, 14 })) return { P::MidVerticle };
        return { P::FourCells };
    }
    case ELevelRule::ColumnReverse: {
        const int k = n % 17;
        if (In(k, { 0, 8, 13 })) return { P::BotLine, -2, 1 };
        if (In(k, { 1, 6 })) return { P::LeftBotRightTop, 1 };
        if (In(k, { 2, 7, 14 })) return { P::TopLine, -2, 1 };
        if (In(k, { 3, 10 })) return { P::LeftTopRightBot, 1 };
        if (In(k, { 4, 11 })) return { P::MidHorizontal };
        if (In(k, { 5, 16 })) return { P::MidVerticle };
        return { P::FourCells };
    }
    case ELevelRule::RowReverse: {
        const int k = n % 17;
        if (In(k, { 0, 8, 13 })) return { P::LeftLine, -1, 1 };
        if (In(k, { 1, 6 })) return { P::TopRightBotLeft };
        if (In(k, { 2, 7, 14 })) return { P::RightLine, -1, 1 };
        if (In(k, { 3, 10 })) return { P::TopLeftBotRight };
        if (In(k, { 4, 11 })) return { P::MidVerticle };
        if (In(k, { 5, 16 })) return { P::MidHorizontal };
        return { P::FourCells };
    }
    case ELevelRule::LeftColumnReverse:
    case ELevelRule::RightColumnReverse: {
        if (In(n % 5, { 0, 3 }))
            return { P::MidVerticle };
        // One to three columns on boards wider than 13, else one or two. Level 940 with 18 columns
        // has n 94, so the width is 94 % 3 + 1 = 2. The line goes to the side opposite the one the
        // rule names.
        const int width = n % (model.NumCol > 13 ? 3 : 2) + 1;
        return { model.Rule == ELevelRule::LeftColumnReverse ? P::RightLine : P::LeftLine, 1, width };
    }
    case ELevelRule::TopRowReverse:
    case ELevelRule::BotRowReverse: {
        if (In(n % 5, { 0, 3 }))
            return { P::MidHorizontal };
        const int height = model.NumRow < 8 ? 1 : n % 2 + 1;
        return { model.Rule == ELevelRule::TopRowReverse ? P::BotLine : P::TopLine, height == 1 ? 1 : -2, height };
    }
    }
    return { P::FourCells };
}

// Returns the number of blocks the chosen pattern reports, which _AddBlocks compares with the
// cells really set. A new placer needs a case here, or it would mark nothing and return 0.
int Place(LevelModel& model, int cv, const Placement& p)
{
    switch (p.Placer) {
    case EPlacer::LeftLine: return BlockPatterns::_AddBlockLeftLine(model, cv, p.Offset, p.Size);
    case EPlacer::RightLine: return BlockPatterns::_AddBlockRightLine(model, cv, p.Offset, p.Size);
    case EPlacer::BotLine: return BlockPatterns::_AddBlockBotLine(model, cv, p.Offset, p.Size);
    case EPlacer::TopLine: return BlockPatterns::_AddBlockTopLine(model, cv, p.Offset, p.Size);
    case EPlacer::FourCells: return BlockPatterns::_AddBlock4Cells(model, cv);
    case EPlacer::MidVerticle: return BlockPatterns::_AddBlockMidVerticleLine(model, cv);
    case EPlacer::MidHorizontal: return BlockPatterns::_AddBlockMidHorizontalLine(model, cv);
    case EPlacer::LeftBotRightTop: return BlockPatterns::_AddBlockLeftBotLineRightTopLine(model, cv, p.Offset);
    case EPlacer::LeftTopRightBot: return BlockPatterns::_AddBlockLeftTopLineRightBotLine(model, cv, p.Offset);
    case EPlacer::TopRightBotLeft: return BlockPatterns::_AddBlockTopRightLineBotLeftLine(model, cv);
    case EPlacer::TopLeftBotRight: return BlockPatterns::_AddBlockTopLeftLineBotRightLine(model, cv);
    case EPlacer::FourCorners: return BlockPatterns::_AddBlock4Corners(model, cv);
    }
    return 0;
}

// In the calls below `by` is at most `above` + 1, so a count cannot fall under 0: with 2 and 1, a
// 3 becomes 1, a 2 becomes 0 and a 1 stays.
void Lower(int& value, int by, int above)
{
    if (value > above)
        value -= by;
}

} // namespace

// Each size set here has an even number of cells, such as 7 * 14 = 98 or 9 * 16 = 144. As
// _AddBlocks rejects an odd number of blocks, the open cells stay even too, and a new size has to
// keep this.
void LevelGenerator::SetBoardSize(LevelModel& model, bool isTablet)
{
    const int level = model.Level;
    const int f = (level - 1) / 10;
    auto set = [&model](int rows, int cols) {
        model.NumRow = rows;
        model.NumCol = cols;
    };
    if (f <= 0) {
        if (level <= 1)
            set(6, 11);
        else if (level == 2)
            set(6, 12);
        else if (isTablet)
            set(7, 12);
        else
            set(6, level == 3 ? 13 : 14);
    } else if (f <= 2) {
        set(7, 14);
    } else if (f <= 4) {
        set(8, 14);
    } else if (f == 5) {
        set(8, isTablet ? 14 : 15);
    } else if (f == 6) {
        // From this decade on a tablet gets nine rows and fewer columns: level 65 is 9 by 14 there
        // and 8 by 15 elsewhere.
        isTablet ? set(9, 14) : set(8, 15);
    } else if (f <= 11) {
        isTablet ? set(9, 14) : set(8, 16);
    } else if (f == 12) {
        isTablet ? set(9, 14) : set(8, 17);
    } else if (f <= 15) {
        isTablet ? set(9, 16) : set(8, 17);
    } else {
        isTablet ? set(9, 16) : set(8, 18);
    }
}

LevelModel LevelGenerator::GetClassicLevel(int level, bool isTablet, const OnDebug& onDebug)
{
    const Digits d(level);
    LevelModel model;
    model.Level = level;
    SetBoardSize(model, isTablet);
    const int baseKinds = ClassicBaseKinds(d);
    model.NumType = baseKinds;
    SetLocks(model, d);
    SetClassicRule(model, d, baseKinds);
    _CheckAndAdjustNumType(model);
    _CheckAndAddBlocks(model, onDebug);
    return model;
}

LevelModel LevelGenerator::GetSurvivalLevel(int level, bool isTablet, const OnDebug& onDebug)
{
    const Digits d(level);
    LevelModel model;
    model.Level = level;
    SetBoardSize(model, isTablet);
    model.NumTime = 5;
    const int baseKinds = SurvivalBaseKinds(d);
    model.NumType = baseKinds;
    SetLocks(model, d);
    // Has to be set before the blocks, since _AddBlocks adds the rockets into its case value. The
    // classic path leaves the model's default.
    model.NumRocket = SurvivalRockets(d);
    SetSurvivalRule(model, d, baseKinds);
    _CheckAndAdjustNumType(model);
    _CheckAndAddBlocks(model, onDebug);
    return model;
}

void LevelGenerator::_CheckAndAdjustNumType(LevelModel& model)
{
    auto dividedByAny = [level = model.Level](std::initializer_list<int> divisors) {
        return std::any_of(divisors.begin(), divisors.end(), [level](int divisor) { return level % divisor == 0; });
    };
    // A level gains at most one kind here, however many divisors fit, and loses at most one below;
    // both can apply and cancel out. Level 35 gains one through 5 and 7 together, level 45 gains
    // one through 5 and loses it through 9.
    if (dividedByAny({ 54, 43, 39, 32, 29, 22, 16, 11, 5, 7 }))
        model.NumType += 1;
    if (dividedByAny({ 57, 48, 42, 34, 27, 9, 14 }))
        model.NumType -= 1;
    model.NumType = std::min(model.NumType, 60);
}

bool LevelGenerator::IsBlockLevel(int level)
{
    // Up to 100 the levels are listed; after that one remainder per range decides, and from 401 on
    // odd and even levels have one each. Level 120 has blocks as 120 % 9 = 3, level 401 as 401 %
    // 12 = 5 and level 408 as 408 % 7 = 2.
    const bool odd = level % 2 != 0;
    if (level <= 100)
        return In(level, { 11, 24, 35, 46, 52, 68, 73, 89, 98 });
    if (level <= 200)
        return level % 9 == 3;
    if (level <= 300)
        return level % 8 == 5;
    if (level <= 400)
        return level % 7 == 2;
    if (level <= 500)
        return odd ? level % 12 == 5 : level % 7 == 2;
    if (level <= 600)
        return odd ? level % 12 == 1 : level % 7 == 6;
    if (level <= 700)
        return odd ? level % 8 == 5 : level % 9 == 2;
    if (level <= 800)
        return odd ? level % 8 == 3 : level % 9 == 4;
    if (level <= 900)
        return odd ? level % 8 == 1 : level % 9 == 4;
    return odd ? level % 8 == 5 : level % 7 == 2;
}

void LevelGenerator::_CheckAndAddBlocks(LevelModel& model, const OnDebug& onDebug)
{
    if (IsBlockLevel(model.Level))
        _AddBlocks(model, onDebug);
}

void LevelGenerator::_AddBlocks(LevelModel& model, const OnDebug& onDebug)
{
    // Taken after the counts are set and before they are lowered below, so a change to an earlier
    // table or formula also changes the number the pattern works from. Survival level 24 gives 7 +
    // 24 + 14 + 19 + 3 + 1 + 0 = 68.
    const int caseValue = model.NumRow + model.Level + model.NumCol + model.NumType + model.NumRocket + model.NumPairLock1 + model.NumLock2;
    model.Block = BoolGrid(static_cast<size_t>(model.NumRow), std::vector<bool>(static_cast<size_t>(model.NumCol), false));
    const int meant = Place(model, caseValue, ChoosePlacer(model));
    const int placed = BlockPatterns::CountBlocks(model);
    // A mismatch is only reported; the steps below go by the cells really marked.
    if (placed != meant && onDebug)
        onDebug("lv" + std::to_string(model.Level) + "_addBlock_error");
    // An odd number of blocks would leave an odd number of open cells, and so one that cannot be
    // paired. The emptied grid marks a level without blocks, and its counts stay as they were.
    if (placed == 0 || placed % 2 != 0) {
        model.Block.clear();
        return;
    }
    // The cost grows with the block count: 4 blocks take one kind, 6 also a locked pair, 10 two
    // kinds and one from each lock count, 12 three kinds. Above 12 four kinds go, and two from
    // each lock count that is over 1.
    if (placed <= 4) {
        model.NumType -= 1;
    } else if (placed <= 6) {
        model.NumType -= 1;
        Lower(model.NumPairLock1, 1, 0);
    } else if (placed <= 12) {
        model.NumType -= placed <= 10 ? 2 : 3;
        Lower(model.NumPairLock1, 1, 0);
        Lower(model.NumLock2, 1, 0);
    } else {
        model.NumType -= 4;
        Lower(model.NumPairLock1, 2, 1);
        Lower(model.NumLock2, 2, 1);
    }
}

} // namespace Tandeo
