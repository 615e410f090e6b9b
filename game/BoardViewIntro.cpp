// The intro of a new level: each rule brings the pieces in the way it will later move them.
#include "game/BoardView.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Tweens.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"
#include "game/DataManager.h"

#include <algorithm>
#include <memory>

namespace Tandeo {

namespace {

// Seconds between the starts of neighbouring rows or columns in a staggered slide. With 10 columns
// and a delay of col * STEP, column 0 starts at once and column 9 after 0.27 s.
constexpr float STEP = 0.03f;
// Seconds a piece takes to come back from its overshoot to its cell. The totals returned by the
// slide and grow families include it, so a change here moves the end of those intros as well.
constexpr float SETTLE = 0.2f;
constexpr float OVERSHOOT = 15.0f;
constexpr float SOUND_GAP = 0.05f;
// Just under 0.55 s, so that the whoosh of the column mirrors starts a frame before the pieces move.
constexpr float MIRROR_COLUMN_WHOOSH_DELAY = 0.54999995f;
// Row mirrors begin to move at 0.6 s, the waitUntil of _ShowMirror, so this whoosh leads them by
// 0.1 s. The two values have to be changed together.
constexpr float MIRROR_ROW_WHOOSH_DELAY = 0.5f;

enum class Direction { Stay, Left, Right, Up, Down };

bool IsSideways(Direction d) { return d == Direction::Left || d == Direction::Right; }

void PlaySound(const char* path, float delay = 0) { MyClasses::MySoundManager::Instance()->PlaySFX(path, delay, 1.0f); }

glm::vec3 At(const glm::vec2& position) { return { position.x, position.y, 0.0f }; }

// Where a piece travelling in `d` starts off screen.
glm::vec2 OffScreen(glm::vec2 cell, Direction d, float w, float h)
{
    switch (d) {
    case Direction::Left:
        return { cell.x + w, cell.y };
    case Direction::Right:
        return { cell.x - w, cell.y };
    case Direction::Up:
        return { cell.x, cell.y - h };
    case Direction::Down:
        return { cell.x, cell.y + h };
    case Direction::Stay:
        break;
    }
    return cell;
}

// The point a sliding piece reaches before it settles, OVERSHOOT units beyond the cell in its
// direction of travel. With W = 2000, a piece moving Left to x = 100 starts at 2100, runs on to 85
// and then settles back to 100. OffScreen shifts by the same W or H whatever the cell, so pieces
// with one direction and one travel time keep their spacing and speed.
glm::vec2 PastCell(glm::vec2 cell, Direction d)
{
    switch (d) {
    case Direction::Left:
        return { cell.x - OVERSHOOT, cell.y };
    case Direction::Right:
        return { cell.x + OVERSHOOT, cell.y };
    case Direction::Up:
        return { cell.x, cell.y + OVERSHOOT };
    case Direction::Down:
        return { cell.x, cell.y - OVERSHOOT };
    case Direction::Stay:
        break;
    }
    return cell;
}

// How one piece slides in: its direction, its delay and whether it passes over the others.
struct Slide {
    // Stay is the default, so an empty Slide {} means that the piece belongs to no moving half and
    // is put straight into its cell.
    Direction Dir { Direction::Stay };
    float Delay { 0 };
    bool IsFront { false };
};

} // namespace

struct BoardView::IntroState {
    float W { 0 };
    float H { 0 };
    float Th { 0 };
    float Tv { 0 };
    float Half { 0 };
    int NumRow { 0 };
    int NumCol { 0 };
    MyPoint L;
    MyPoint S;
    MyPoint E;
    // Shared by the sound callbacks of one call, which outlive it.
    std::shared_ptr<double> LastSound { std::make_shared<double>(-1.0) };

    // Makes a callback that plays the sound unless another callback from the same state played one
    // less than SOUND_GAP ago. For calls at 0, 0.03, 0.06 and 0.09 s, the first and third are
    // heard: a dropped call does not update the time, so the third is measured from 0. The
    // negative start value lets the first call through. The callback keeps the bare path pointer,
    // so the text must live until the callback has run.
    std::function<void()> ThrottledSound(const char* path) const
    {
        return [last = LastSound, path] {
            const double now = engine::Time::Seconds();
            if (*last >= 0 && now - *last < SOUND_GAP)
                return;
            *last = now;
            PlaySound(path);
        };
    }
};

// A piece's way in for the slide and grow families.
struct BoardView::IntroMotion {
    // _PlayMotion puts the piece at Start, waits Delay, moves it to Past in Time seconds and then
    // settles it in its cell. The whole way in therefore takes Delay + Time + SETTLE.
    glm::vec2 Start;
    float StartScale { 1 };
    float Delay { 0 };
    glm::vec2 Past;
    float Time { 0 };
    bool IsGrowing { false };
    bool IsWhoosh { false };
};

// Measures the screen, lets the family that fits the rule start its tweens, and waits for the
// number of seconds that family returns before it refreshes the views and calls onComplete. The
// families return at once, while their tweens are still to play, so the returned time is the only
// link between the animation and its end. A change to a family's timing needs the same change in
// its return value.
void BoardView::Show(std::function<void()> onComplete)
{
    IntroState state;
    const glm::vec2 design = MyClasses::UI::MyGuiManager::Instance()->DesignResolution();
    const float aspect = MyClasses::MyUtilities::GetDeviceDisplayAspectRatio();
    // The design width cancels out, which leaves design.y * aspect + 100: the screen width in
    // design units at the device's own aspect, plus a margin that takes pieces fully out of view.
    state.W = design.x * (aspect / (design.x / design.y)) + 100.0f;
    state.H = design.y + 200.0f;
    // Wider screens get more time for a sideways crossing. The limits are tested from the widest
    // down, so the order matters: an aspect of 2.0 fails the first, passes the second and gets
    // 0.65 s.
    state.Th = aspect >= 2.211111f ? 0.7f : aspect >= 1.9888889f ? 0.65f : aspect >= 1.7666667f ? 0.6f : 0.55f;
    // Scales the time by the distance, so that vertical slides run at about the sideways speed,
    // plus 0.1 s. With Th = 0.6, H = 1000 and W = 2000 this gives 0.4 s.
    state.Tv = state.Th * state.H / state.W + 0.1f;
    state.Half = _model.PieceSize() * 0.5f;
    state.NumRow = _model.NumRow();
    state.NumCol = _model.NumCol();
    state.L = _model.EndBotLeftPoint();
    state.S = _model.StartTopRightPoint();
    state.E = _model.EndTopRightPoint();

    // Stays empty when the rule matches no case below. The switch has no default, so a new rule
    // must be added to one of its groups to get an intro, and also to the inner switch of the
    // family it is sent to.
    std::optional<float> completion;
    switch (_model.Rule()) {
    case ELevelRule::None:
        completion = _ShowPopIn(state);
        break;
    case ELevelRule::HorizontalDivide:
    case ELevelRule::VerticalDivide:
    case ELevelRule::TopDivideBotMerge:
    case ELevelRule::TopMergeBotDivide:
        completion = _ShowGrowFromMiddle(state);
        break;
    case ELevelRule::ColumnReverse:
    case ELevelRule::LeftColumnReverse:
    case ELevelRule::RightColumnReverse:
    case ELevelRule::RowReverse:
    case ELevelRule::TopRowReverse:
    case ELevelRule::BotRowReverse:
        completion = _ShowMirror(state);
        break;
    case ELevelRule::AlternatingLeftRight:
    case ELevelRule::AlternatingUpDown:
    case ELevelRule::AlternatingLeftDownRightUp:
        completion = _ShowSweep(state);
        break;
    case ELevelRule::Left:
    case ELevelRule::Right:
    case ELevelRule::Up:
    case ELevelRule::Down:
    case ELevelRule::HorizontalMerge:
    case ELevelRule::VerticalMerge:
    case ELevelRule::TopLeftBotRight:
    case ELevelRule::TopRightBotLeft:
    case ELevelRule::LeftUpRightDown:
    case ELevelRule::LeftDownRightUp:
    case ELevelRule::FirstRowToLastRow:
    case ELevelRule::LastRowToFirstRow:
    case ELevelRule::FirstColumnToLastColumn:
    case ELevelRule::LastColumnToFirstColumn:
    case ELevelRule::LeftRight:
    case ELevelRule::RightLeft:
    case ELevelRule::UpDown:
    case ELevelRule::DownUp:
        completion = _ShowSlideIn(state);
        break;
    }
    if (!completion) {
        // Without an intro of its own the board must still be playable.
        engine::Log::Error("[BoardView] Show(): unknown rule " + std::to_string(static_cast<int>(_model.Rule())) + "; the pieces are shown without an intro");
        _PlaceEveryPiece();
    }
    // The slide, grow and sweep families activate every view they find, empty cells included, so
    // the empty ones are switched off again here. This has to come after the family has run.
    for (auto& view : _pieceViews)
        if (view && view->Id() == PieceView::EMPTY_PIECE)
            view->GetGameObject()->SetActive(false);
    _TakeShownFromViews();
    // A rule without an intro gives a delay of zero, so its completion takes the same path as the
    // others. The views are refreshed before onComplete runs, so the caller finds them up to date.
    _AfterDelay(completion.value_or(0.0f), [this, onComplete = std::move(onComplete)] {
        RefreshAllPieceViews();
        if (onComplete)
            onComplete();
    });
}

// Puts the pieces into their final state without tweens. Position and scale are both written,
// because a view may still carry values from an earlier animation.
void BoardView::_PlaceEveryPiece()
{
    for (auto& view : _pieceViews) {
        if (!view || view->Id() == PieceView::EMPTY_PIECE)
            continue;
        view->GetGameObject()->SetActive(true);
        view->Refresh();
        view->GetTransform()->SetLocalPosition(At(GetPosition(view->Row(), view->Col())));
        view->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    }
}

// Plays one prepared motion. Position and scale are set at once rather than in the sequence, so
// during its delay the piece already waits at Start instead of showing in its old place.
void BoardView::_PlayMotion(PieceView* view, const IntroMotion& motion, IntroState& state)
{
    auto* transform = view->GetTransform();
    const glm::vec2 cell = GetPosition(view->Row(), view->Col());
    transform->SetLocalPosition(At(motion.Start));
    transform->SetLocalScale(glm::vec3(motion.StartScale));
    auto sequence = engine::Tweens::NewSequence();
    if (motion.Delay > 0)
        sequence.AppendInterval(motion.Delay);
    // Comes after the interval and before the move, so the whoosh sounds when the piece sets off
    // and not when the sequence is built.
    if (motion.IsWhoosh)
        sequence.AppendCallback(state.ThrottledSound(DataManager::SFX_WHOOSH));
    sequence.Append(engine::Tweens::LocalMove(transform, At(motion.Past), motion.Time));
    // Joined to the move just appended, so the piece grows while it travels and reaches full size
    // at the overshoot, before it settles.
    if (motion.IsGrowing)
        sequence.Join(engine::Tweens::Scale(transform, 1.0f, motion.Time));
    sequence.Append(engine::Tweens::LocalMove(transform, At(cell), SETTLE).SetSnapping(true));
}

// Starts the rules in which pieces slide in from the screen edges. The lambda turns a cell into a
// direction and a delay, the loop turns that into an IntroMotion for _PlayMotion, and the last
// switch gives the total time. A rule's delays and its total belong together: for Up, the longest
// delay is that of row 0, and the total allows NumRow steps for it.
float BoardView::_ShowSlideIn(IntroState& s)
{
    const ELevelRule rule = _model.Rule();
    auto slide = [&](int row, int col) -> Slide {
        const bool left = col <= s.L.Col, right = col >= s.S.Col, bottom = row <= s.L.Row, top = row >= s.S.Row;
        const float lastRow = static_cast<float>(s.E.Row), lastCol = static_cast<float>(s.E.Col);
        switch (rule) {
        case ELevelRule::Left:
            return { Direction::Left, col * STEP };
        case ELevelRule::Right:
            return { Direction::Right, (lastCol - col) * STEP };
        case ELevelRule::Up:
            return { Direction::Up, (lastRow - row) * STEP };
        case ELevelRule::Down:
            return { Direction::Down, row * STEP };
        case ELevelRule::HorizontalMerge:
            // The column next to the middle starts first and the outer ones follow, so the pieces
            // do not run into each other. With 10 columns split after column 4, column 4 has no
            // delay and column 0 waits 0.12 s; the right half does the same from column 5
            // outwards.
            return left ? Slide { Direction::Right, (s.L.Col - col) * STEP } : right ? Slide { Direction::Left, (col - s.S.Col) * STEP } : Slide {};
        case ELevelRule::VerticalMerge:
            return bottom ? Slide { Direction::Up, (s.L.Row - row) * STEP } : top ? Slide { Direction::Down, (row - s.S.Row) * STEP } : Slide {};
        case ELevelRule::TopLeftBotRight:
            return top ? Slide { Direction::Left, col * STEP } : bottom ? Slide { Direction::Right, (lastCol - col) * STEP } : Slide {};
        case ELevelRule::TopRightBotLeft:
            return top ? Slide { Direction::Right, (lastCol - col) * STEP } : bottom ? Slide { Direction::Left, col * STEP } : Slide {};
        case ELevelRule::LeftUpRightDown:
            return left ? Slide { Direction::Up, (lastRow - row) * STEP } : right ? Slide { Direction::Down, row * STEP } : Slide {};
        case ELevelRule::LeftDownRightUp:
            return left ? Slide { Direction::Down, row * STEP } : right ? Slide { Direction::Up, (lastRow - row) * STEP } : Slide {};
        case ELevelRule::FirstRowToLastRow:
            // The last row comes in alone, from the opposite side. Its delay is that of the row
            // before it plus one crossing: with 8 rows, row 6 starts at 0.18 s and the last row at
            // Tv + 0.18 s, just as row 6 reaches its overshoot. The three rules below work the
            // same way along their own axis.
            return row < s.E.Row ? Slide { Direction::Down, row * STEP } : Slide { Direction::Up, s.Tv + (s.NumRow - 2) * STEP, true };
        case ELevelRule::LastRowToFirstRow:
            return row > 0 ? Slide { Direction::Up, (lastRow - row) * STEP } : Slide { Direction::Down, s.Tv + (s.NumRow - 2) * STEP, true };
        case ELevelRule::FirstColumnToLastColumn:
            return col < s.E.Col ? Slide { Direction::Left, col * STEP } : Slide { Direction::Right, s.Th + (s.NumCol - 2) * STEP, true };
        case ELevelRule::LastColumnToFirstColumn:
            return col > 0 ? Slide { Direction::Right, (lastCol - col) * STEP } : Slide { Direction::Left, s.Th + (s.NumCol - 2) * STEP, true };
        case ELevelRule::LeftRight:
            // The side depends on whether the row number is even, and the delay is the same for
            // the whole board, so each row moves as one bar against its neighbours. UpDown and
            // DownUp do this with columns.
            return { row % 2 == 0 ? Direction::Left : Direction::Right, STEP };
        case ELevelRule::RightLeft:
            return { row % 2 == 0 ? Direction::Right : Direction::Left, STEP };
        case ELevelRule::UpDown:
            return { col % 2 == 0 ? Direction::Up : Direction::Down, STEP };
        case ELevelRule::DownUp:
            return { col % 2 == 0 ? Direction::Down : Direction::Up, STEP };
        default:
            return {};
        }
    };
    for (int row = 0; row < s.NumRow; ++row)
        for (int col = 0; col < s.NumCol; ++col) {
            PieceView* view = _ViewAt(_model.IndexOf(row, col));
            if (!view)
                continue;
            view->GetGameObject()->SetActive(true);
            view->Refresh();
            const Slide how = slide(row, col);
            const glm::vec2 cell = GetPosition(view->Row(), view->Col());
            if (how.Dir == Direction::Stay) {
                view->GetTransform()->SetLocalPosition(At(cell));
                continue;
            }
            if (how.IsFront)
                view->GetTransform()->SetAsLastSibling();
            IntroMotion motion;
            motion.Start = OffScreen(cell, how.Dir, s.W, s.H);
            motion.Delay = how.Delay;
            motion.Past = PastCell(cell, how.Dir);
            motion.Time = IsSideways(how.Dir) ? s.Th : s.Tv;
            // Row 0 runs through all the column delays and column 0 through all the row delays, so
            // these two lines are enough to sound a whoosh for either kind of stagger without a
            // callback on every piece.
            motion.IsWhoosh = row == 0 || col == 0;
            // _PlayMotion always writes StartScale, so the current scale is passed through to
            // leave the size as it is.
            motion.StartScale = view->GetTransform()->LocalScale().x;
            _PlayMotion(view, motion, s);
        }
    switch (rule) {
    case ELevelRule::Up:
    case ELevelRule::Down:
    case ELevelRule::LeftUpRightDown:
    case ELevelRule::LeftDownRightUp:
        return s.Tv + s.NumRow * STEP + SETTLE;
    case ELevelRule::UpDown:
    case ELevelRule::DownUp:
        return s.Tv + s.NumCol * STEP + SETTLE;
    case ELevelRule::HorizontalMerge:
        return s.Th + (s.NumCol / 2) * STEP + SETTLE;
    case ELevelRule::VerticalMerge:
        return s.Tv + (s.NumRow / 2) * STEP + SETTLE;
    case ELevelRule::FirstRowToLastRow:
    case ELevelRule::LastRowToFirstRow:
        // Two crossings, one for the other rows and one for the lone row that follows them. With 8
        // rows the lone row ends at 2 * Tv + 0.18 + SETTLE, one STEP before the returned time.
        return 2 * s.Tv + (s.NumRow - 1) * STEP + SETTLE;
    case ELevelRule::FirstColumnToLastColumn:
    case ELevelRule::LastColumnToFirstColumn:
        return 2 * s.Th + (s.NumCol - 1) * STEP + SETTLE;
    default:
        return s.Th + s.NumCol * STEP + SETTLE;
    }
}

// Starts the rules that open out from the middle, and those that divide one half of the board
// while the other half merges. Each piece begins with a growing motion of scale zero, which the
// lambdas then complete or change.
float BoardView::_ShowGrowFromMiddle(IntroState& s)
{
    const ELevelRule rule = _model.Rule();
    const float lastRow = static_cast<float>(s.E.Row), lastCol = static_cast<float>(s.E.Col);
    for (int row = 0; row < s.NumRow; ++row)
        for (int col = 0; col < s.NumCol; ++col) {
            PieceView* view = _ViewAt(_model.IndexOf(row, col));
            if (!view)
                continue;
            view->GetGameObject()->SetActive(true);
            view->Refresh();
            const glm::vec2 cell = GetPosition(view->Row(), view->Col());
            const bool left = col <= s.L.Col, right = col >= s.S.Col, bottom = row <= s.L.Row, top = row >= s.S.Row;
            IntroMotion m;
            m.IsWhoosh = row == 0 || col == 0;
            m.StartScale = 0;
            m.IsGrowing = true;
            // Every piece of a half starts on the inner edge of the column next to the middle and
            // grows on its way outwards. The outermost column leaves first, so that later ones do
            // not have to pass it. With an even number of columns both halves start from the same
            // line; with an odd number they start from either edge of the middle column.
            auto divideSideways = [&](float time) {
                m.Time = time;
                if (left) {
                    m.Start = { GetPosition(row, s.L.Col).x + s.Half, cell.y };
                    m.Past = PastCell(cell, Direction::Left);
                    m.Delay = col * STEP;
                } else {
                    m.Start = { GetPosition(row, s.S.Col).x - s.Half, cell.y };
                    m.Past = PastCell(cell, Direction::Right);
                    m.Delay = (lastCol - col) * STEP;
                }
            };
            // These pieces come from off screen rather than out of the middle, so they replace the
            // starting scale of zero with the scale they have now.
            auto mergeSideways = [&](float time) {
                const Direction d = left ? Direction::Right : Direction::Left;
                m.Time = time;
                m.Start = OffScreen(cell, d, s.W, s.H);
                m.Past = PastCell(cell, d);
                m.Delay = left ? (s.L.Col - col) * STEP : (col - s.S.Col) * STEP;
                m.StartScale = view->GetTransform()->LocalScale().x;
            };
            bool stays = false;
            switch (rule) {
            case ELevelRule::HorizontalDivide:
                stays = !left && !right;
                // The travel time grows with the board but stops at 14 columns: 10 columns take
                // 0.5 s, and 14 or more take 0.7 s.
                divideSideways(std::min(s.NumCol, 14) * 0.05f);
                break;
            case ELevelRule::VerticalDivide:
                stays = !bottom && !top;
                m.Time = s.NumRow * 0.06f;
                if (bottom) {
                    m.Start = { cell.x, GetPosition(s.L.Row, col).y + s.Half };
                    m.Past = PastCell(cell, Direction::Down);
                    m.Delay = row * STEP;
                } else {
                    m.Start = { cell.x, GetPosition(s.S.Row, col).y - s.Half };
                    m.Past = PastCell(cell, Direction::Up);
                    m.Delay = (lastRow - row) * STEP;
                }
                break;
            default: {
                // The top half divides and the bottom merges, or the other way round.
                stays = (!bottom && !top) || (!left && !right);
                // True for the top half under TopDivideBotMerge and for the bottom half under
                // TopMergeBotDivide, as both sides of the comparison are then equal. It is
                // meaningful just for pieces that do not stay, since a middle row is neither top
                // nor bottom.
                const bool isDividing = (rule == ELevelRule::TopDivideBotMerge) == top;
                if (isDividing)
                    divideSideways(0.7f * s.Th);
                else
                    mergeSideways(s.Th);
                break;
            }
            }
            if (stays) {
                view->GetTransform()->SetLocalPosition(At(cell));
                view->GetTransform()->SetLocalScale(glm::vec3(1.0f));
                continue;
            }
            _PlayMotion(view, m, s);
        }
    // With 10 rows split after row 4, row 4 starts at 0.12 s, travels for 0.6 s and settles by
    // 0.92 s, within the 0.95 s returned here.
    if (rule == ELevelRule::VerticalDivide)
        return s.NumRow * 0.06f + (s.NumRow / 2) * STEP + SETTLE;
    return s.Th + (s.NumCol / 2) * STEP + SETTLE;
}

// Pieces first grow in the mirrored cell and then all change places at waitUntil. Column rules
// mirror the row within a column and row rules the column within a row, so a piece and its partner
// always lie in the same half and both take part. Outside the mirrored half, pieces just grow in
// their own cell at random times.
float BoardView::_ShowMirror(IntroState& s)
{
    const ELevelRule rule = _model.Rule();
    const bool isColumnRule = rule == ELevelRule::ColumnReverse || rule == ELevelRule::LeftColumnReverse || rule == ELevelRule::RightColumnReverse;
    const bool isWhole = rule == ELevelRule::ColumnReverse || rule == ELevelRule::RowReverse;
    const float moveTime = isColumnRule ? s.NumRow * 0.05f : std::min(s.NumCol * 0.045f, 0.6f);
    const float waitUntil = isColumnRule ? 0.65f : 0.6f;
    auto isMirrored = [&](int row, int col) {
        switch (rule) {
        case ELevelRule::LeftColumnReverse:
            return col <= s.L.Col;
        case ELevelRule::RightColumnReverse:
            return col >= s.S.Col;
        case ELevelRule::TopRowReverse:
            return row >= s.S.Row;
        case ELevelRule::BotRowReverse:
            return row <= s.L.Row;
        default:
            return true;
        }
    };
    auto isBlock = [](const PieceView* view) { return view && view->Id() == PieceView::BLOCK_PIECE; };
    int handled = 0;
    for (int row = 0; row < s.NumRow; ++row)
        for (int col = 0; col < s.NumCol; ++col) {
            PieceView* view = _ViewAt(_model.IndexOf(row, col));
            if (!view || view->Id() == PieceView::EMPTY_PIECE)
                continue;
            view->GetGameObject()->SetActive(true);
            view->Refresh();
            // When the whole board is mirrored no piece has a sound callback, so the first four
            // pieces found schedule four sounds, at 0, 0.05, 0.1 and 0.15 s. Block pieces count
            // towards the four.
            if (isWhole && handled < 4)
                PlaySound(DataManager::SFX_APPEAR, 0.05f * handled);
            ++handled;
            auto* transform = view->GetTransform();
            const glm::vec2 cell = GetPosition(view->Row(), view->Col());
            transform->SetLocalPosition(At(cell));
            // Blocks never move or grow. Inside the mirrored part they go behind their siblings,
            // so that the moving pieces pass over them.
            if (isBlock(view)) {
                transform->SetLocalScale(glm::vec3(1.0f));
                if (isMirrored(row, col))
                    transform->SetAsFirstSibling();
                continue;
            }
            transform->SetLocalScale(glm::vec3(0.0f));
            auto sequence = engine::Tweens::NewSequence();
            if (!isMirrored(row, col)) {
                sequence.AppendInterval(engine::Random::Range(0.0f, 0.3f));
                sequence.AppendCallback(s.ThrottledSound(DataManager::SFX_APPEAR));
                sequence.Append(engine::Tweens::Scale(transform, 1.0f, engine::Random::Range(0.3f, 0.4f)));
                continue;
            }
            const float a = engine::Random::Range(0.0f, 0.2f);
            const float b = engine::Random::Range(0.3f, 0.4f);
            // With 8 rows the last row is 7, so a piece of row 2 starts in row 5. A piece on the
            // middle line of an odd board is its own mirror and moves no distance.
            const MyPoint mirror = isColumnRule ? MyPoint { s.E.Row - row, col } : MyPoint { row, s.E.Col - col };
            sequence.AppendInterval(a);
            sequence.Append(engine::Tweens::Scale(transform, 1.0f, b));
            // A block keeps its cell, so the piece facing it has nothing to change places with and
            // simply grows in its own cell.
            if (isBlock(_GetPieceView(mirror.Row, mirror.Col)))
                continue;
            transform->SetLocalPosition(At(GetPosition(mirror.Row, mirror.Col)));
            // Fills up the random wait and growth so that every piece sets off at waitUntil. The
            // two random values add up to at most 0.6, which is also the smaller waitUntil, so the
            // interval is never negative; wider ranges would break that.
            sequence.AppendInterval(waitUntil - a - b);
            sequence.Append(engine::Tweens::LocalMove(transform, At(cell), moveTime));
        }
    PlaySound(DataManager::SFX_WHOOSH, isColumnRule ? MIRROR_COLUMN_WHOOSH_DELAY : MIRROR_ROW_WHOOSH_DELAY);
    return moveTime + waitUntil;
}

// The board crosses the screen as one block before it lands. No piece has a delay of its own, so
// the whooshes are scheduled once per crossing instead of through sequence callbacks.
float BoardView::_ShowSweep(IntroState& s)
{
    const ELevelRule rule = _model.Rule();
    constexpr float WAIT = 0.2f;
    constexpr float TURN_WAIT = 0.175f;
    for (int row = 0; row < s.NumRow; ++row)
        for (int col = 0; col < s.NumCol; ++col) {
            PieceView* view = _ViewAt(_model.IndexOf(row, col));
            if (!view)
                continue;
            view->GetGameObject()->SetActive(true);
            view->Refresh();
            auto* transform = view->GetTransform();
            engine::Handle<engine::Transform> target(transform);
            const glm::vec2 cell = GetPosition(view->Row(), view->Col());
            const glm::vec2 right { cell.x + s.W, cell.y }, left { cell.x - s.W, cell.y }, above { cell.x, cell.y + s.H }, below { cell.x, cell.y - s.H };
            // Builds a callback for the sequence instead of moving the piece now. It runs much
            // later, so it holds a handle and tests it before it touches the transform.
            auto jump = [target](glm::vec2 to) {
                return [target, to] {
                    if (target)
                        target->SetLocalPosition(At(to));
                };
            };
            transform->SetLocalScale(glm::vec3(1.0f));
            auto sequence = engine::Tweens::NewSequence();
            if (rule == ELevelRule::AlternatingLeftRight) {
                transform->SetLocalPosition(At(right));
                sequence.Append(engine::Tweens::LocalMove(transform, At(left), s.Th)).AppendInterval(WAIT);
                sequence.Append(engine::Tweens::LocalMove(transform, At(cell), s.Th).SetEase(engine::Ease::OutQuad));
            } else if (rule == ELevelRule::AlternatingUpDown) {
                transform->SetLocalPosition(At(below));
                sequence.Append(engine::Tweens::LocalMove(transform, At(above), s.Tv)).AppendInterval(WAIT);
                sequence.Append(engine::Tweens::LocalMove(transform, At(cell), s.Tv).SetEase(engine::Ease::OutQuad));
            } else {
                // Crosses right to left, top to bottom and left to right, then rises from below
                // into the cell. Each jump to the next side happens while the piece is off screen,
                // so it is not seen.
                transform->SetLocalPosition(At(right));
                sequence.Append(engine::Tweens::LocalMove(transform, At(left), 0.8f * s.Th)).AppendInterval(TURN_WAIT).AppendCallback(jump(above));
                sequence.Append(engine::Tweens::LocalMove(transform, At(below), 0.8f * s.Tv)).AppendInterval(TURN_WAIT).AppendCallback(jump(left));
                sequence.Append(engine::Tweens::LocalMove(transform, At(right), 0.8f * s.Th)).AppendInterval(TURN_WAIT).AppendCallback(jump(below));
                sequence.Append(engine::Tweens::LocalMove(transform, At(cell), s.Tv).SetEase(engine::Ease::OutQuad));
            }
        }
    if (rule == ELevelRule::AlternatingLeftRight) {
        PlaySound(DataManager::SFX_WHOOSH);
        PlaySound(DataManager::SFX_WHOOSH, s.Th + WAIT);
        return 2 * s.Th + WAIT;
    }
    if (rule == ELevelRule::AlternatingUpDown) {
        PlaySound(DataManager::SFX_WHOOSH);
        PlaySound(DataManager::SFX_WHOOSH, s.Tv + WAIT);
        return 2 * s.Tv + WAIT;
    }
    // The start times of the four legs; each is the sum of the crossings and waits before it. They
    // repeat the times of the sequences above and must change with them.
    for (float delay : { 0.0f, 0.8f * s.Th + TURN_WAIT, 0.8f * s.Th + 0.8f * s.Tv + 2 * TURN_WAIT, 1.6f * s.Th + 0.8f * s.Tv + 3 * TURN_WAIT })
        PlaySound(DataManager::SFX_WHOOSH, delay);
    return 1.6f * s.Th + 1.8f * s.Tv + 3 * TURN_WAIT;
}

// Pieces grow in place, in random order, while blocks stand at full size from the start.
float BoardView::_ShowPopIn(IntroState& s)
{
    for (int row = 0; row < s.NumRow; ++row)
        for (int col = 0; col < s.NumCol; ++col) {
            PieceView* view = _ViewAt(_model.IndexOf(row, col));
            if (!view || view->Id() == PieceView::EMPTY_PIECE)
                continue;
            view->GetGameObject()->SetActive(true);
            view->Refresh();
            auto* transform = view->GetTransform();
            transform->SetLocalPosition(At(GetPosition(view->Row(), view->Col())));
            if (view->Id() == PieceView::BLOCK_PIECE) {
                transform->SetLocalScale(glm::vec3(1.0f));
                continue;
            }
            transform->SetLocalScale(glm::vec3(0.0f));
            auto sequence = engine::Tweens::NewSequence();
            sequence.AppendInterval(engine::Random::Range(0.1f, 0.4f));
            sequence.AppendCallback(s.ThrottledSound(DataManager::SFX_APPEAR));
            sequence.Append(engine::Tweens::Scale(transform, 1.0f, engine::Random::Range(0.3f, 0.5f)).SetEase(engine::Ease::OutSine));
        }
    // The longest random wait, 0.4 s, plus the longest growth, 0.5 s. Wider ranges need a larger
    // value here.
    return 0.9f;
}

} // namespace Tandeo
