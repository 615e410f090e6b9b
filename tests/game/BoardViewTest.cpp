/*
 * Checks the board view against its model outside the intros: dealing and loading a grid, moving
 * pieces, reshuffling, marking and shaking. Grids are written top row first while row 0 is the
 * bottom row, so the first line of a two-row grid is row 1. Moves and effects report through
 * callbacks, which the tests count while stepping frames. Several tests kill all tweens midway to
 * show that completion depends on the board's own timing and not on the animations.
 */
#include "BoardViewFixture.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "game/AssetManager.h"

using Tandeo::ELevelRule;
using Tandeo::PieceView;

TEST_F(BoardViewTest, CreateDealsHiddenViewsThatMirrorTheModel)
{
    Board->Create(3, ELevelRule::HorizontalDivide, {}, {}, 4, 7, 1, 1, 1, 1, 5, [this](const engine::PointerEventData&) { ++Clicks; });
    const auto& records = Board->Model().Pieces();
    ASSERT_EQ(Board->PieceViews().size(), records.size());
    // Sprites are compared by pointer, which works because the registry hands out the same shared
    // picture on each read.
    auto* fixed = Tandeo::AssetManager::Instance()->SpritePieceFixedBackground.Get().get();
    for (size_t i = 0; i < records.size(); ++i) {
        PieceView* view = Board->PieceViews()[i].Get();
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->ToString());
        EXPECT_EQ(view->Id(), records[i].Id);
        EXPECT_EQ(view->Row(), records[i].Row);
        EXPECT_EQ(view->Col(), records[i].Col);
        // Create() leaves the views inactive; it is Show() that brings them out.
        EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
        EXPECT_EQ(view->GetTransform()->Parent(), Board->PieceGroup());
        EXPECT_EQ(view->GetGameObject()->GetRectTransform()->SizeDelta(), glm::vec2(Board->PieceSize()));
        auto* background = view->GetTransform()->Find("Main")->GetComponent<engine::Image>()->GetSprite().get();
        // Column 3 of seven is the middle one, which this rule never moves.
        EXPECT_EQ(background == fixed, records[i].Col == 3);
    }
    EXPECT_EQ(Board->Model().FindDisagreement(), std::nullopt);

    bool shown = false;
    Board->Show([&] { shown = true; });
    Run(2.0);
    ASSERT_TRUE(shown);
    PieceView* view = Board->_GetPieceViewExcludeBlock(0, 0);
    ASSERT_NE(view, nullptr);
    // The click has to reach the handler given to Create(), which proves that the views were wired
    // to it.
    view->Button()->SelfClick();
    Step(2);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(BoardViewTest, LoadShowsTheSavedGridAndForgetsThePreviousBoardsMarks)
{
    Load({ { 1, 2, 3 }, { 3, 2, 1 } });
    for (auto& view : Board->PieceViews()) {
        view->SetIsSelect(true);
        view->SetIsSuggest(true);
        view->SetIsDark(true);
    }
    // The second grid has the same shape as the first, so marks left over from the earlier pieces
    // would show up here.
    Load({ { 205, 0, 5 }, { 7, -1, 7 } });
    for (auto& view : Board->PieceViews()) {
        SCOPED_TRACE(view->ToString());
        EXPECT_FALSE(view->IsSelect());
        EXPECT_FALSE(view->IsSuggest());
        EXPECT_FALSE(view->IsDark());
        EXPECT_EQ(view->GetGameObject()->ActiveSelf(), view->Id() != PieceView::EMPTY_PIECE);
        EXPECT_TRUE(IsSettled(view.Get()));
    }
    EXPECT_EQ(ViewAt(1, 0)->Id(), 205);
    // The number 205 is kept whole as the id and also yields a lock of 2. IsHasLock() below is
    // still false, so a lock of 2 does not count there.
    EXPECT_EQ(ViewAt(1, 0)->Lock(), 2);
    EXPECT_EQ(ViewAt(0, 1)->Id(), PieceView::BLOCK_PIECE);
    EXPECT_FALSE(Board->IsHasLock());
    EXPECT_EQ(Board->NumRemainingBlock(), 1);
}

TEST_F(BoardViewTest, MovesCompleteOnTheirDurationWhateverBecomesOfTheTweens)
{
    Load({ { 1, 0, 1, 0, 2, 2 } }, ELevelRule::Left);
    int done = 0;
    const auto& moved = Board->MovePieceViews([&] { ++done; });
    // The first 1 is already in place. The second moves one cell and both 2s move two, which makes
    // three moved views.
    EXPECT_EQ(moved.size(), 3u);
    Step();
    // With the tweens gone, the board itself has to put the pieces on their cells when the time is
    // up.
    engine::Tweens::KillAll();
    // Two cells at most: the move takes the shortest time of a longer move, 0.07 s.
    Run(0.05);
    EXPECT_EQ(done, 0);
    // 0.03 s is 1.8 frames and rounds up to two, which carries the move past 0.07 s.
    Run(0.03);
    EXPECT_EQ(done, 1);
    for (auto& view : Board->PieceViews()) {
        if (view->Id() > 0) {
            EXPECT_TRUE(IsSettled(view.Get()));
        }
    }
    EXPECT_EQ(BoardTestGrid::Shown(Board->Model()), (BoardTestGrid::Rows { { 1, 1, 2, 2, 0, 0 } }));

    // Nothing to move and a pair to join: done at once.
    Load({ { 1, 1 } }, ELevelRule::None);
    Board->MovePieceViews([&] { ++done; });
    EXPECT_EQ(done, 2);

    // A completion due after the grid was rebuilt belongs to the old grid.
    Load({ { 1, 0, 1 } }, ELevelRule::Left);
    Board->MovePieceViews([&] { ++done; });
    // Loading while the move is pending must drop its callback, so the count stays at 2.
    Load({ { 2, 2 } });
    Run(0.3);
    EXPECT_EQ(done, 2);
}

TEST_F(BoardViewTest, AStuckBoardReshufflesAndCompletesAfterTheEffect)
{
    // Both pieces walled in: no path until the reshuffle gives up on the blocks at attempt 50.
    Load({ { -1, 1, -1 }, { -1, -1, -1 }, { -1, 1, -1 } });
    int done = 0;
    Board->MovePieceViews([&] { ++done; });
    // The model and the views change at once inside MovePieceViews(); only the callback waits for
    // the effect.
    EXPECT_EQ(Board->NumRemainingBlock(), 0);
    for (auto& view : Board->PieceViews())
        EXPECT_EQ(view->GetGameObject()->ActiveSelf(), view->Id() == 1) << view->ToString();
    Step();
    engine::Tweens::KillAll();
    Run(0.55);
    EXPECT_EQ(done, 0);
    // The callback falls between the two runs, about 0.6 s after the start.
    Run(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Board->Model().FindDisagreement(), std::nullopt);

    // The effect of a board without pieces still completes.
    Load({ { 0, 0 } });
    Board->PlayShuffleEffect([&] { ++done; });
    Run(0.65);
    EXPECT_EQ(done, 2);
}

TEST_F(BoardViewTest, QueriesAndMarksSeeOnlyThePiecesOnShow)
{
    Load({ { 1, 2, 0 }, { 1, 2, 3 } });
    // The play screen hides a removed piece's view itself.
    PieceView* hidden = ViewAt(1, 0);
    Board->RemovePieceView(hidden);
    hidden->GetGameObject()->SetActive(false);
    EXPECT_EQ(Board->PieceIdsExcludeBlock()[1][0], 0);
    EXPECT_EQ(hidden->Id(), PieceView::EMPTY_PIECE);
    // Row 1 is the top line, so the removed piece was one of the two 1s, and the one left has no
    // partner.
    EXPECT_EQ(Board->GetPairView(1), std::nullopt);
    auto pair = Board->GetPairView(2);
    ASSERT_TRUE(pair);
    EXPECT_EQ((*pair)[0]->Id(), 2);
    EXPECT_EQ((*pair)[1]->Id(), 2);
    EXPECT_NE((*pair)[0], (*pair)[1]);

    EXPECT_TRUE(Board->SetAim(true));
    // The 2s still form a pair and get marked; the remaining 1 and the 3 have no partner and stay
    // unmarked.
    EXPECT_TRUE(ViewAt(1, 1)->IsSuggest());
    EXPECT_FALSE(ViewAt(0, 0)->IsSuggest());
    EXPECT_FALSE(ViewAt(0, 2)->IsSuggest());
    EXPECT_TRUE(Board->SetAim(false));
    EXPECT_FALSE(ViewAt(1, 1)->IsSuggest());

    Board->SetDark(true);
    EXPECT_TRUE(ViewAt(0, 0)->IsDark());
    EXPECT_FALSE(hidden->IsDark());
    auto twos = Board->GetPieceViews(ViewAt(0, 1));
    // The count includes the view that was passed in.
    EXPECT_EQ(twos.size(), 2u);
}

TEST_F(BoardViewTest, AShakeLeavesThePieceGroupAtRest)
{
    Load({ { 1, 2 } });
    Board->Shake();
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        Step();
        // Accumulated over the frames, because a shake can pass through the rest position on any
        // single one of them.
        moved = moved || Board->PieceGroup()->LocalPosition() != glm::vec3(0.0f);
    }
    EXPECT_TRUE(moved);
    Run(0.5);
    EXPECT_EQ(Board->PieceGroup()->LocalPosition(), glm::vec3(0.0f));
}
