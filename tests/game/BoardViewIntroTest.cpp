/*
 * Plays the board's intros in game time and checks when the completion callback fires and where
 * the pieces stand before, during and after the movement. All tests but the last share one uneven
 * grid: each loads it with a rule, calls Show(), advances whole frames with Run() and reads the
 * transforms. Load() has to come before Show(), because Show() plays the intro of the rule the
 * board was loaded with. The last test draws a larger board to image files and measures one of
 * them pixel by pixel through Screenshot.
 */
#include "BoardViewFixture.h"

#include "engine/render/Display.h"
#include "framework/ui/MyGuiLine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <filesystem>

using Tandeo::ELevelRule;
using Tandeo::PieceView;

namespace {

// Five rows and seven columns, so that both a middle row and a middle column exist, with blocks and
// empty cells among the pieces.
const BoardTestGrid::Rows GRID {
    { 1, 2, 3, 4, 5, 6, 7 },
    { 8, 9, -1, 10, 11, 0, 12 },
    { 1, 2, 3, 0, 5, 6, 7 },
    { 8, 9, 10, -1, 11, 0, 12 },
    { 13, 13, 14, 14, 15, 15, 16 },
};

// A 16:9 screen: horizontal travel 0.6 s over 1080 x 16/9 + 100 units, vertical over 1280 units.
constexpr float TH = 0.6f;
// 1080 x 1920 / 1080 + 100 = 2020 units, which is also how far from its cell a piece starts in the
// Left intro.
constexpr float W = 1080.0f * (1920.0f / 1080.0f) + 100.0f;
// About 0.6 x 1280 / 2020 + 0.1 = 0.48 s: the horizontal speed over the shorter way, plus a tenth
// of a second.
constexpr float TV = TH * 1280.0f / W + 0.1f;

} // namespace

TEST_F(BoardViewTest, EveryIntroEndsWithThePiecesOnTheirCellsAtItsOwnTime)
{
    struct Case {
        ELevelRule Rule;
        float Completion;
    };
    // Left takes its travel, one 0.03 s step per column and a 0.2 s tail: 0.6 + 7 x 0.03 + 0.2 =
    // 1.01 s. Up counts the five rows instead: 0.48 + 0.15 + 0.2 = 0.83 s. The factors follow the
    // size of GRID, so a change to its rows or columns means working them out again.
    const Case cases[] = {
        { ELevelRule::None, 0.9f },
        { ELevelRule::Left, TH + 7 * 0.03f + 0.2f },
        { ELevelRule::Up, TV + 5 * 0.03f + 0.2f },
        { ELevelRule::UpDown, TV + 7 * 0.03f + 0.2f },
        { ELevelRule::HorizontalMerge, TH + 3 * 0.03f + 0.2f },
        { ELevelRule::VerticalMerge, TV + 2 * 0.03f + 0.2f },
        { ELevelRule::FirstRowToLastRow, 2 * TV + 4 * 0.03f + 0.2f },
        { ELevelRule::LastColumnToFirstColumn, 2 * TH + 6 * 0.03f + 0.2f },
        { ELevelRule::HorizontalDivide, TH + 3 * 0.03f + 0.2f },
        { ELevelRule::VerticalDivide, 5 * 0.06f + 2 * 0.03f + 0.2f },
        { ELevelRule::TopMergeBotDivide, TH + 3 * 0.03f + 0.2f },
        { ELevelRule::ColumnReverse, 5 * 0.05f + 0.65f },
        { ELevelRule::TopRowReverse, 7 * 0.045f + 0.6f },
        { ELevelRule::AlternatingLeftRight, 2 * TH + 0.2f },
        { ELevelRule::AlternatingLeftDownRightUp, 1.6f * TH + 1.8f * TV + 0.525f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Tandeo::LevelRuleName(c.Rule));
        Load(GRID, c.Rule);
        int done = 0;
        Board->Show([&] { ++done; });
        // Run() rounds up to whole frames. For Left, 1.01 s less two frames is 58.6 frames, so 59
        // pass and the callback must still be due; two more make 61 frames, or 1.017 s, and it
        // must have come exactly once.
        Run(c.Completion - 2 * FRAME);
        EXPECT_EQ(done, 0);
        Run(2 * FRAME);
        EXPECT_EQ(done, 1);
        Run(0.1);
        for (auto& view : Board->PieceViews()) {
            SCOPED_TRACE(view->ToString());
            const bool isPiece = view->Id() != PieceView::EMPTY_PIECE;
            // An empty cell keeps its view, but inactive. Blocks are not EMPTY_PIECE, so they must
            // be active and settled like the pieces.
            EXPECT_EQ(view->GetGameObject()->ActiveSelf(), isPiece);
            if (isPiece) {
                EXPECT_TRUE(IsSettled(view.Get()));
            }
        }
        EXPECT_EQ(Board->Model().FindDisagreement(), std::nullopt);
    }
}

TEST_F(BoardViewTest, AnUnknownRuleShowsEveryPieceAtOnceAndSaysSo)
{
    Load(GRID, static_cast<ELevelRule>(999));
    // Load() leaves the pieces visible, so they are hidden first; otherwise the checks below would
    // pass even if Show() did nothing.
    for (auto& view : Board->PieceViews())
        view->GetGameObject()->SetActive(false);
    int done = 0;
    Board->Show([&] { ++done; });
    // No frame has been stepped yet, so the callback must have run inside Show() itself.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Logs.Contains("[BoardView] Show(): unknown rule 999; the pieces are shown without an intro"));
    // TearDown() fails the test for a [BoardView] line that is not Info, so the expected one is
    // cleared once it has been checked.
    Logs.Clear();
    for (auto& view : Board->PieceViews())
        if (view->Id() != PieceView::EMPTY_PIECE) {
            EXPECT_TRUE(view->GetGameObject()->ActiveSelf()) << view->ToString();
            EXPECT_TRUE(IsSettled(view.Get()));
        }
}

TEST_F(BoardViewTest, LeftBringsTheColumnsInOneAfterAnother)
{
    Load(GRID, ELevelRule::Left);
    Board->Show(nullptr);
    // Row 4 is the top row of GRID and has a piece in each column. The result is the distance from
    // the piece's own cell: W while it waits, 0 once it has arrived.
    auto x = [&](int col) { return ViewAt(4, col)->GetTransform()->LocalPosition().x - Board->GetPosition(4, col).x; };
    EXPECT_FLOAT_EQ(x(0), W);
    EXPECT_FLOAT_EQ(x(6), W);
    // Column 6 waits 6 x 0.03 s; column 0 sets off at once.
    Run(0.15);
    EXPECT_LT(x(0), W - 1);
    EXPECT_FLOAT_EQ(x(6), W);
    Run(0.1);
    // 0.15 + 0.1 = 0.25 s have passed, beyond the 0.18 s wait of column 6.
    EXPECT_LT(x(6), W - 1);
    Run(1.0);
}

TEST_F(BoardViewTest, ColumnMirrorGrowsPiecesOnTheirMirrorCellsAndKeepsBlocksBehind)
{
    Load(GRID, ELevelRule::ColumnReverse);
    Board->Show(nullptr);
    // (3, 0) grows on its mirror (1, 0); (3, 3) faces the block (1, 3), so it grows where it is.
    PieceView* mirrored = ViewAt(3, 0);
    PieceView* facingBlock = ViewAt(3, 3);
    // Show() sets the start positions and the zero scale at once, before a frame runs. With five
    // rows, row r mirrors to 4 - r, so row 3 grows on row 1.
    EXPECT_EQ(glm::vec2(mirrored->GetTransform()->LocalPosition()), Board->GetPosition(1, 0));
    EXPECT_EQ(mirrored->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_EQ(glm::vec2(facingBlock->GetTransform()->LocalPosition()), Board->GetPosition(3, 3));
    EXPECT_EQ(facingBlock->GetTransform()->LocalScale().x, 0.0f);
    // The blocks stay put at full size, drawn behind everything that moves.
    for (PieceView* block : { ViewAt(1, 3), ViewAt(3, 2) }) {
        // GRID holds two blocks, so sibling indices 0 and 1 are theirs; lower siblings are drawn
        // first.
        EXPECT_LT(block->GetTransform()->GetSiblingIndex(), 2);
        EXPECT_TRUE(IsSettled(block));
    }
    Run(1.2);
    EXPECT_TRUE(IsSettled(mirrored));
    EXPECT_TRUE(IsSettled(facingBlock));
}

namespace {

// Owns the decoded picture. Pixels stays null when the file cannot be loaded, so it has to be
// checked before At() is called.
struct Screenshot {
    SDL_Surface* Pixels { nullptr };
    explicit Screenshot(const std::filesystem::path& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            // At() relies on four bytes per pixel in R, G, B, A order, whatever format the file
            // has. The conversion makes a new surface, so the loaded one is freed separately.
            Pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Screenshot() { SDL_FreeSurface(Pixels); }
    glm::u8vec4 At(int x, int y) const
    {
        // Rows are pitch bytes apart, which may be more than width x 4. The coordinates are not
        // checked and must lie inside the picture.
        const auto* p = static_cast<const uint8_t*>(Pixels->pixels) + y * Pixels->pitch + x * 4;
        return { p[0], p[1], p[2], p[3] };
    }
};

} // namespace

// A classic-sized board as a player first sees it, left in the build folder under tests/screenshots/:
// board_intro.png mid-intro, board_shown.png once it is over, board_path.png with a joined pair's path.
TEST_F(BoardViewTest, ScreenshotOfAFullBoardCentredOnTheScreen)
{
    const auto folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    Tandeo::BoolGrid blocks(8, std::vector<bool>(14, false));
    for (int row : { 3, 4 })
        for (int col : { 6, 7 })
            blocks[static_cast<size_t>(row)][static_cast<size_t>(col)] = true;
    Board->Create(14, ELevelRule::Left, {}, blocks, 8, 14, 2, 1, 3, 2, 30, nullptr);
    Board->Show(nullptr);
    // With 14 columns the Left intro takes 0.6 + 14 x 0.03 + 0.2 = 1.22 s, so 0.4 s is in the
    // middle of it and 1.6 s is past its end.
    Run(0.4);
    ASSERT_TRUE(Display->SaveScreenshot(folder / "board_intro.png"));
    Run(1.2);
    const auto file = folder / "board_shown.png";
    ASSERT_TRUE(Display->SaveScreenshot(file));
    // Measured before the line and the selection marks are added, since anything that is not
    // backdrop counts as board.
    ExpectCentredAndLarge(file);

    auto pair = Board->GetValidPairView();
    ASSERT_TRUE(pair);
    const auto& path = Board->GetConnectPoints((*pair)[0]->Row(), (*pair)[0]->Col(), (*pair)[1]->Row(), (*pair)[1]->Col());
    ASSERT_GE(path.size(), 2u);
    auto* line = engine::SceneManager::FindObjectOfType<MyClasses::UI::MyGuiLine>();
    ASSERT_NE(line, nullptr);
    std::vector<glm::vec2> points;
    for (const auto& point : path)
        points.push_back(Board->GetPosition(point.Row, point.Col));
    line->SetPoints(points);
    (*pair)[0]->SetIsSelect(true);
    (*pair)[1]->SetIsSelect(true);
    Step(2);
    ASSERT_TRUE(Display->SaveScreenshot(folder / "board_path.png"));
}

void BoardViewTest::ExpectCentredAndLarge(const std::filesystem::path& file) const
{
    Screenshot shot(file);
    ASSERT_NE(shot.Pixels, nullptr);
    // The board is every pixel that is not the backdrop.
    const glm::u8vec4 backdrop = shot.At(2, 2);
    // The bounds start inside out, so a picture of nothing but backdrop leaves right at -1 and
    // fails the check after the loop.
    int left = shot.Pixels->w, right = -1, top = shot.Pixels->h, bottom = -1;
    for (int y = 0; y < shot.Pixels->h; y += 2)
        for (int x = 0; x < shot.Pixels->w; x += 2)
            if (shot.At(x, y) != backdrop) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    // Compares the two margins: in a 1920-pixel picture, left 200 and right 1718 give 200 and 201.
    // The tolerance of 4 leaves room for sampling only every second pixel.
    EXPECT_NEAR(left, shot.Pixels->w - 1 - right, 4);
    EXPECT_NEAR(top, shot.Pixels->h - 1 - bottom, 4);
    // Large enough to tell the pictures apart: each cell well over 90 pixels on a 1080-pixel screen.
    EXPECT_GT(Board->PieceSize(), 90.0f);
    EXPECT_GT(right - left, Board->NumCol() * 90);
}
