/*
 * Follows treasure boxes and reward views through their animations by stepping frames and reading
 * transforms, alpha and active parts. A box is taken from the pool, closed at its slot, then
 * opened at the centre, opened in place or merely revealed, and at last hidden and returned. The
 * tests interrupt these animations on purpose, because an unfinished one must not leave a tilt, a
 * faded box or a moving reward behind. Since the pool hands the same box out again, Close() has to
 * undo what the previous use left.
 */
#include "game/GameDataFixture.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "framework/MyPoolManager.h"
#include "framework/MyUtilities.h"
#include "game/AssetManager.h"
#include "game/ProfileManager.h"
#include "game/RewardView.h"
#include "game/TreasuryBoxView.h"

#include <cmath>

using Tandeo::EItemId;
using Tandeo::RewardModel;
using Tandeo::RewardView;
using Tandeo::TreasuryBoxView;

namespace {
// Boxes and reward views from the shipped templates and the pool, as the treasure popup takes them.
class TreasuryBoxViewTest : public GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        auto* assets = Assets;
        assets->TemplateRewardView = engine::Resources::Load<engine::Template>("Templates/Game/RewardView");
        assets->TemplateTreasuryBoxViewSmall = engine::Resources::Load<engine::Template>("Templates/Game/TreasuryBoxViewSmall");
        ASSERT_NE(assets->TemplateRewardView, nullptr);
        Parent = engine::GameObject::CreateUI("Boxes");
        // The parent stands well away from the slot at 100, 100, so the x position tells an opened
        // box at the centre from one at its slot.
        Parent->GetTransform()->SetPosition({ 500, 300, 0 });
    }

    TreasuryBoxView* UseBox(glm::vec3 slot = { 100, 100, 0 })
    {
        auto* go = MyClasses::MyPoolManager::Instance()->Use(Tandeo::AssetManager::Instance()->GetTreasuryBoxTemplate(Tandeo::ETreasure::Small));
        EXPECT_NE(go, nullptr);
        go->GetTransform()->SetParent(Parent->GetTransform(), false);
        // Set after the parent, which has an offset of its own, so that the box ends at the slot
        // in world terms. The slot is also recorded as the place the box returns to.
        go->GetTransform()->SetPosition(slot);
        auto* box = go->GetComponent<TreasuryBoxView>();
        box->SetOriginalPosition(slot);
        return box;
    }

    static engine::GameObject* Part(TreasuryBoxView* box, const char* path) { return MyClasses::MyUtilities::FindObject(box->GetGameObject(), path); }
    static engine::CanvasGroup* Group(TreasuryBoxView* box) { return Part(box, "Box")->GetComponent<engine::CanvasGroup>(); }
    static float Tilt(TreasuryBoxView* box)
    {
        // Angles can come back in the range up to 360, so a tilt of -5 read as 355 is turned back
        // and gives 5.
        float z = box->GetGameObject()->GetTransform()->LocalEulerAngles().z;
        return std::fabs(z > 180 ? z - 360 : z);
    }
    static float Scale(TreasuryBoxView* box) { return box->GetGameObject()->GetTransform()->LocalScale().x; }
    // Converts at 60 frames a second and adds one frame, so that 0.5 seconds is 31 steps and an
    // animation of that length has passed its end.
    static void Seconds(float seconds) { Step(static_cast<int>(seconds * 60) + 1); }

    engine::GameObject* Parent { nullptr };
};
} // namespace

TEST_F(TreasuryBoxViewTest, RewardViewShowsTheQuantityAndOneIcon)
{
    // Owning 2 levels while the stopwatch reward below is for 1 keeps the owned level and the
    // reward quantity apart.
    Tandeo::ProfileManager::Instance().AddItem(EItemId::Stopwatch, 2);
    auto* go = MyClasses::MyPoolManager::Instance()->Use(Tandeo::AssetManager::Instance()->TemplateRewardView);
    auto* view = go->GetComponent<RewardView>();
    struct Case {
        RewardModel reward;
        const char* text;
        const char* icon; // the one object shown among the coin and item icons
    };
    // Coins, which use the id None, and the hourglass show a plain number, while licences and the
    // stopwatch show Roman numerals. For a licence, 0 reads as X just as 10 does.
    const Case cases[] = {
        { { 150, EItemId::None }, "x150", "Money" },
        { { 2, EItemId::Hourglass }, "x2", "Items/Hourglass" },
        { { 3, EItemId::HourglassLicense }, "III", "Items/HourglassLicense" },
        { { 10, EItemId::RocketB1License }, "X", "Items/RocketB1License" },
        { { 0, EItemId::RocketG2License }, "X", "Items/RocketG2License" },
        { { 9, EItemId::RocketG2License }, "IX", "Items/RocketG2License" },
        { { 1, EItemId::Stopwatch }, "I", "Items/Stopwatch" },
    };
    const char* icons[] = { "Money", "Items/RocketB1License", "Items/RocketB1", "Items/RocketG2License", "Items/RocketG2", "Items/HourglassLicense",
        "Items/Hourglass", "Items/Stopwatch" };
    // The same view takes the cases one after another, so an icon left on from the case before
    // would fail the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view->SetModel(c.reward);
        EXPECT_EQ(MyClasses::MyUtilities::FindObject(go, "Quantity")->GetComponent<engine::Text>()->GetText(), c.text);
        for (const char* icon : icons)
            EXPECT_EQ(MyClasses::MyUtilities::FindObject(go, icon)->ActiveSelf(), std::string(icon) == c.icon) << icon;
    }
    // Relies on the last case having left the view on a stopwatch reward.
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(MyClasses::MyUtilities::FindObject(go, ("Items/Stopwatch/Level_" + std::to_string(level)).c_str())->ActiveSelf(), level == 2)
            << "the stopwatch shows the level the player owns";
}

TEST_F(TreasuryBoxViewTest, APickedBoxShakesOpensAndItsRewardBobs)
{
    auto* box = UseBox();
    box->Close();
    // Gives the closed box time to finish popping in before it is opened.
    Seconds(0.3f);
    box->OpenAtCenter({ 40, EItemId::None });
    EXPECT_TRUE(box->IsOpened());
    EXPECT_FALSE(Group(box)->BlocksRaycasts()) << "an opened box takes no second tap";
    EXPECT_EQ(box->GetGameObject()->GetTransform()->GetSiblingIndex(), Parent->ChildCount() - 1);
    bool tilted = false;
    // Waits up to 480 frames for the open part to appear and samples the tilt on each, since the
    // shake is over by the time the loop ends.
    for (int frame = 0; frame < 60 * 8 && !Part(box, "Box/Open")->ActiveSelf(); ++frame) {
        Step();
        tilted = tilted || Tilt(box) > 1;
    }
    EXPECT_TRUE(tilted) << "the box shakes before it opens";
    EXPECT_TRUE(Part(box, "Box/OpenEffect")->ActiveSelf());
    EXPECT_FALSE(Part(box, "Box/Close")->ActiveSelf());
    Seconds(0.62f);
    auto* reward = box->GetRewardView()->GetGameObject()->GetTransform();
    EXPECT_NEAR(box->GetGameObject()->GetTransform()->Position().x, 500, 0.5f) << "opened at the centre";
    EXPECT_NEAR(reward->LocalScale().x, 0.8f, 0.01f);
    EXPECT_NEAR(reward->LocalPosition().y, 130, 2.0f) << "the reward has risen above the box";
    EXPECT_TRUE(box->IsAnimating()) << "and bobs";
    // The reward rested near 130, so a height under 125 shows that it has swung down.
    Seconds(2.0f);
    EXPECT_LT(reward->LocalPosition().y, 125);
}

TEST_F(TreasuryBoxViewTest, SettlingDuringTheShakeStopsItLevelAtTheSlot)
{
    auto* box = UseBox({ 100, 100, 0 });
    box->Close();
    box->OpenAtCenter({ 5, EItemId::Hourglass });
    // Waiting for a tilt over 2 makes sure the next call lands in the middle of the shake, within
    // 240 frames.
    ASSERT_TRUE(StepUntil([&] { return Tilt(box) > 2; }, 60 * 4)) << "caught mid-shake";
    // Takes no reward of its own; the one given to OpenAtCenter() is still in place.
    box->OpenWithEffect();
    EXPECT_LT(Tilt(box), 0.01f) << "an interrupted shake leaves no tilt";
    // Checking again after some frames shows that the shake has really stopped and was not just
    // levelled once.
    Seconds(0.3f);
    EXPECT_LT(Tilt(box), 0.01f);
    const glm::vec3 position = box->GetGameObject()->GetTransform()->Position();
    EXPECT_NEAR(position.x, 100, 0.5f);
    EXPECT_NEAR(position.y, 100, 0.5f);
    // The box is back at its closed size although its open part is showing.
    EXPECT_NEAR(Scale(box), TreasuryBoxView::CLOSED_SCALE, 0.01f);
    EXPECT_FLOAT_EQ(Group(box)->Alpha(), 1.0f);
    EXPECT_TRUE(Part(box, "Box/Open")->ActiveSelf());
    EXPECT_TRUE(Part(box, "Box/OpenEffect")->ActiveSelf());
    EXPECT_TRUE(box->IsAnimating()) << "the reward bobs";
}

TEST_F(TreasuryBoxViewTest, APooledBoxComesBackClosedWithNothingRunning)
{
    auto* box = UseBox();
    box->Close();
    box->OpenWithoutEffect({ 3, EItemId::RocketB1 });
    Seconds(0.2f);
    EXPECT_NEAR(Group(box)->Alpha(), TreasuryBoxView::REVEALED_ALPHA, 0.01f);
    EXPECT_FALSE(Part(box, "Box/OpenEffect")->ActiveSelf()) << "a revealed box shows no effect";
    // Goes from the dimmed, revealed state to the full opening, which also schedules the bobbing
    // that Hide() has to cancel.
    box->OpenWithEffect();
    auto* reward = box->GetRewardView()->GetGameObject();
    // Remembers where the reward stands before hiding, to compare after the box has been parked
    // for half a second.
    const glm::vec3 parked = reward->GetTransform()->LocalPosition();
    // Hiding comes before the return, because an animation still running would go on moving a box
    // that lies in the pool.
    box->Hide();
    EXPECT_FALSE(box->IsAnimating()) << "the bobbing that was still waiting to start is stopped with the rest";
    EXPECT_FALSE(Part(box, "Box/OpenEffect")->ActiveSelf());
    EXPECT_FALSE(reward->ActiveSelf());
    MyClasses::MyPoolManager::Instance()->Return(box->GetGameObject());
    Seconds(0.5f);
    EXPECT_EQ(reward->GetTransform()->LocalPosition(), parked) << "nothing moves on a parked box";

    auto* again = UseBox();
    ASSERT_EQ(again, box) << "the pool hands the same box back";
    // Clears the traces of the earlier use: the open part, the faded alpha and the blocked taps.
    // The scale then starts from 0 for the pop-in.
    again->Close();
    EXPECT_FALSE(again->IsOpened());
    EXPECT_TRUE(Part(again, "Box/Close")->ActiveSelf());
    EXPECT_FALSE(Part(again, "Box/Open")->ActiveSelf());
    EXPECT_FALSE(Part(again, "Box/OpenEffect")->ActiveSelf());
    EXPECT_FLOAT_EQ(Group(again)->Alpha(), 1.0f);
    EXPECT_TRUE(Group(again)->BlocksRaycasts());
    EXPECT_FLOAT_EQ(Scale(again), 0.0f);
    Seconds(0.25f);
    EXPECT_NEAR(Scale(again), TreasuryBoxView::CLOSED_SCALE, 0.01f) << "it pops in";
    EXPECT_EQ(again->GetRewardView()->GetGameObject(), reward) << "and keeps its reward view";
}
