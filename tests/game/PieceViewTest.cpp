/*
 * Exercises a piece view from its id to what is seen: picture, lock state, special image, overlays
 * and the timed unlock. The choice of alternate pictures and of the special kind is static and
 * shared by all views, so tests set it through UpdateImageId before giving a view its id. Scripted
 * draws fix that choice, and stepping the engine moves the unlock forward. Several tests reuse one
 * view or the pool on purpose, to catch state left over from an earlier id.
 */
#include "PieceViewFixture.h"

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "support/ScriptedRandom.h"

#include <vector>

using Tandeo::PieceView;

namespace {

// The path must exist: the result of Find is used unchecked.
engine::GameObject* Part(PieceView* view, const char* path) { return view->GetTransform()->Find(path)->GetGameObject(); }
engine::Image* Picture(PieceView* view) { return Part(view, "Main/Piece")->GetComponent<engine::Image>(); }
std::string State(PieceView* view) { return view->GetComponent<engine::Animator>()->CurrentStateName(); }

// Every alternative off, special kind 3 (level 7).
void PlainLevel()
{
    // One draw for each of the eight alternatives; 99 is too high to switch on any of them.
    ScriptedRandomScope scope(std::vector<RandomDraw>(8, RandomDraw::Int(99)));
    PieceView::UpdateImageId(7);
}

} // namespace

// An id is lock * 100 + kind, so 205 is kind 5 under two locks and 162 is kind 62 under one.
TEST_F(PieceViewTest, IdCarriesKindAndLockAndShowsTheirLooks)
{
    PlainLevel();
    struct Case {
        int32_t Set;
        int32_t Id;
        int32_t Lock;
        const char* State;
        bool IsBlock;
    };
    const Case cases[] = {
        { 205, 205, 2, "Lock_2", false },
        { 5, 5, 0, "Lock_0", false },
        { 162, 162, 1, "Lock_1", false },
        { 0, 0, 0, "Lock_0", false },
        // Three locks do not exist: the level is held at two and the id follows it.
        { 350, 250, 2, "Lock_2", false },
        { 205, 205, 2, "Lock_2", false },
        { -1, -1, 0, "Lock_0", true },
        { 61, 61, 0, "Lock_0", false },
        // Ids without a kind, as a damaged save may hold them, are empty cells.
        { 100, 0, 0, "Lock_0", false },
        { -5, 0, 0, "Lock_0", false },
    };
    auto* view = NewView();
    ASSERT_NE(view, nullptr);
    // One view runs through all cases in order, so each id must also undo the last one's looks.
    // After the block (-1), for example, 61 has to show the piece and enable the button again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Set);
        view->SetId(c.Set);
        EXPECT_EQ(view->Id(), c.Id);
        EXPECT_EQ(view->Lock(), c.Lock);
        EXPECT_EQ(State(view), c.State);
        EXPECT_EQ(Part(view, "Main/Block")->ActiveSelf(), c.IsBlock);
        EXPECT_EQ(Part(view, "Main/Piece")->ActiveSelf(), !c.IsBlock);
        EXPECT_EQ(view->Button()->Enabled(), !c.IsBlock);
        EXPECT_EQ(Part(view, "Main/Lock1")->ActiveSelf(), c.Lock == 1);
        EXPECT_EQ(Part(view, "Main/Lock2")->ActiveSelf(), c.Lock == 2);
    }
    view->SetId(61);
    view->SetRow(3);
    view->SetCol(4);
    EXPECT_EQ(view->ToString(), "61(3,4)");
    // The template and its lock states name only parts that exist.
    EXPECT_FALSE(Logs.Contains("[Animator]"));
    EXPECT_FALSE(Logs.Contains("[Template]"));
}

// The picture depends on the kind alone: 105 shows the alternate of kind 5 despite its lock. Kind
// 6 drew 30 and missed, so it keeps the regular picture at index 5.
TEST_F(PieceViewTest, PicturesComeFromTheKindAlternateOrSpecialImage)
{
    auto* assets = Tandeo::AssetManager::Instance();
    auto* view = NewView();
    {
        // Draws in order: 5b, 6b, 13b, 18b, 28b, 36b, 43b, 57b; only 5b (below 15) and 57b (below 50) hit.
        ScriptedRandomScope scope({ RandomDraw::Int(14), RandomDraw::Int(30), RandomDraw::Int(30), RandomDraw::Int(30), RandomDraw::Int(30),
            RandomDraw::Int(25), RandomDraw::Int(30), RandomDraw::Int(49) });
        PieceView::UpdateImageId(7);
        for (const auto& draw : scope.Draws())
            EXPECT_EQ(draw, RandomDraw::IntIn(0, 100));
    }
    EXPECT_EQ(PieceView::SpecialId(), 3);
    view->SetId(105);
    EXPECT_EQ(Picture(view)->GetSprite(), assets->SpritePiece5b);
    view->SetId(6);
    EXPECT_EQ(Picture(view)->GetSprite(), assets->SpritePieces[5]);
    view->SetId(57);
    EXPECT_EQ(Picture(view)->GetSprite(), assets->SpritePiece57b);
    view->SetId(66);
    EXPECT_EQ(Picture(view)->GetSprite(), assets->SpritePieces[65]);

    // A special kind switches off the view's own image and shows a separate object in its place.
    // Moving on to kind 4 must reverse both.
    view->SetId(3);
    EXPECT_TRUE(view->IsSpecialId());
    EXPECT_FALSE(Picture(view)->Enabled());
    ASSERT_NE(view->SpecialImage(), nullptr);
    EXPECT_TRUE(view->SpecialImage()->ActiveInHierarchy());
    view->SetId(4);
    EXPECT_FALSE(view->IsSpecialId());
    EXPECT_TRUE(Picture(view)->Enabled());
    EXPECT_EQ(view->SpecialImage(), nullptr);

    // On level 2 kind 5 is the special kind, which wins over its alternative.
    {
        // Draws of 0 switch on every alternative, so kind 5 qualifies for its alternate and for
        // the special image at once.
        ScriptedRandomScope scope(std::vector<RandomDraw>(8, RandomDraw::Int(0)));
        PieceView::UpdateImageId(2);
    }
    view->SetId(5);
    EXPECT_TRUE(view->IsSpecialId());
}

TEST_F(PieceViewTest, ABlockGivesItsSpecialImageBackToThePool)
{
    PlainLevel();
    auto* view = NewView();
    view->SetId(3);
    engine::GameObject* special = view->SpecialImage();
    ASSERT_NE(special, nullptr);
    view->SetId(PieceView::BLOCK_PIECE);
    EXPECT_EQ(view->SpecialImage(), nullptr);
    EXPECT_FALSE(special->ActiveSelf());
    EXPECT_FALSE(view->IsSpecialId());
    // The pool hands the parked picture to the next special piece.
    auto* other = NewView();
    other->SetId(3);
    EXPECT_EQ(other->SpecialImage(), special);
}

TEST_F(PieceViewTest, KindsWithoutAPictureShowNothingAndSayWhy)
{
    PlainLevel();
    auto* view = NewView();
    for (int32_t id : { 99, 199, 67 }) {
        SCOPED_TRACE(id);
        // Kinds 99 and 199 log the same text, since both reduce to 99. Without clearing, the
        // message of the first would satisfy the check for the second.
        Logs.Clear();
        view->SetId(id);
        EXPECT_EQ(Picture(view)->GetSprite(), nullptr);
        EXPECT_TRUE(Logs.Contains("[PieceView] SetId(): no picture for kind " + std::to_string(id % 100)));
    }
}

// A crack takes off one lock, 212 to 112 or 112 to 12. The id keeps its old value until the
// duration has passed, and the callback runs once.
TEST_F(PieceViewTest, UnlockCracksOneLevelAfterItsDuration)
{
    PlainLevel();
    struct Case {
        int32_t Start;
        int32_t After;
        const char* CrackState;
    };
    for (const Case& c : { Case { 212, 112, "Lock_2_1__2" }, Case { 112, 12, "Lock_1_0" } }) {
        SCOPED_TRACE(c.Start);
        auto* view = NewView();
        view->SetId(c.Start);
        int done = 0;
        {
            // Cracking a double lock draws one of several animations, and the drawn 2 ends the
            // state name "Lock_2_1__2". The scope closes before time moves, so the draw has to
            // happen inside Unlock.
            ScriptedRandomScope scope({ RandomDraw::Int(2) });
            view->Unlock(0.4f, [&] { ++done; });
            if (c.Start > 200) {
                EXPECT_EQ(scope.Draws().at(0), RandomDraw::IntIn(0, 4));
            }
        }
        EXPECT_EQ(State(view), c.CrackState);
        // 20 steps make 0.332 seconds, still short of 0.4; the 6 below bring it to 0.4316.
        Step(20, 0.0166);
        EXPECT_EQ(view->Id(), c.Start);
        EXPECT_EQ(done, 0);
        Step(6, 0.0166);
        EXPECT_EQ(view->Id(), c.After);
        EXPECT_EQ(done, 1);
    }
}

// A pending unlock must lapse when its piece is returned, given another id or hidden. The wait of
// 40 * 0.0166 = 0.664 seconds is well past the 0.4 it was given, so a surviving unlock would have
// removed the lock and raised the counter.
TEST_F(PieceViewTest, AnUnlockWhosePieceIsGoneDoesNothing)
{
    PlainLevel();
    enum class Then { ReturnedAndReused, DealtAnotherId, Hidden };
    for (Then then : { Then::ReturnedAndReused, Then::DealtAnotherId, Then::Hidden }) {
        SCOPED_TRACE(static_cast<int>(then));
        auto* view = NewView();
        view->SetId(112);
        int done = 0;
        view->Unlock(0.4f, [&] { ++done; });
        if (then == Then::ReturnedAndReused) {
            MyClasses::MyPoolManager::Instance()->Return(view->GetGameObject());
            // The case needs the pool to hand back the very same view. As it also gets the same id
            // again, comparing ids alone could not tell that the old unlock is out of date.
            ASSERT_EQ(NewView(), view);
            // The next board's piece happens to be the same locked kind.
            view->SetId(112);
        } else if (then == Then::DealtAnotherId) {
            view->SetId(140);
        } else {
            view->GetGameObject()->SetActive(false);
        }
        Step(40, 0.0166);
        EXPECT_EQ(PieceView::GetLock(view->Id()), 1);
        EXPECT_EQ(done, 0);
        // Puts the view back so that each round leaves the pool with nothing in use from this
        // test.
        MyClasses::MyPoolManager::Instance()->Return(view->GetGameObject());
    }
}

TEST_F(PieceViewTest, OverlaysAndBackgrounds)
{
    auto* assets = Tandeo::AssetManager::Instance();
    auto* view = NewView();
    // The three marks are independent: all can be on at once.
    view->SetIsSelect(true);
    view->SetIsSuggest(true);
    view->SetIsDark(true);
    EXPECT_TRUE(view->IsSelect() && view->IsSuggest() && view->IsDark());
    view->SetIsSelect(false);
    EXPECT_FALSE(view->IsSelect());
    // The background is the image on "Main" itself, the parent of the piece and lock parts.
    auto* background = Part(view, "Main")->GetComponent<engine::Image>();
    view->SetFixedBackground(true);
    EXPECT_EQ(background->GetSprite(), assets->SpritePieceFixedBackground);
    view->SetFixedBackground(false);
    EXPECT_EQ(background->GetSprite(), assets->SpritePieceBackground);
    view->SetSize({ 90, 90 });
    EXPECT_EQ(view->GetGameObject()->GetRectTransform()->SizeDelta(), glm::vec2(90, 90));
}
