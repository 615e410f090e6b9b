/*
 * Checks how a popup chooses its banner: a first draw sends it to a network banner or to a
 * sibling's artwork, and a second draw, over the sum of the siblings' counts, picks the sibling.
 * PickSibling is tested alone on a table of weights. The fixture tests run Choice.OnEnter with
 * scripted draws, step some frames, then read the artworks' scales, the ad service's calls, the
 * stored counts and the events. Draws are scripted in the order OnEnter asks for them, the banner
 * draw before the sibling draw.
 */
#include "screens/MenuPopupFixture.h"
#include "support/ScriptedRandom.h"

#include "engine/Template.h"
#include "framework/ui/MyGuiButton.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/BannerChoice.h"

using platform::AdKind;
using platform::LoadOutcome;
using Tandeo::BannerChoice;
using Tandeo::DataManager;
using Tandeo::ProfileManager;
using Sibling = BannerChoice::ESibling;

TEST(BannerPick, CumulativeBoundsChooseTheSiblingAndTheParityItsArtwork)
{
    struct Case {
        BannerChoice::Weights Weights;
        int Draw;
        std::optional<Sibling> Expected;
        int Variant;
    };
    const BannerChoice::Weights defaults = { 100, 80, 80, 100, 120 };
    // The default weights put the bounds at 100, 180, 260, 360 and 480, and a draw belongs to the
    // first bound above it: 99 is still Glimmora, 100 is already Pebblix. Glimmora and Bomvik take
    // variant 2 on an even count and 1 on an odd one, while the even counts of Pebblix, Runzel and
    // Vorlund still give 1.
    const Case cases[] = {
        { defaults, 0, Sibling::Glimmora, 2 },
        { defaults, 99, Sibling::Glimmora, 2 },
        { defaults, 100, Sibling::Pebblix, 1 },
        { defaults, 179, Sibling::Pebblix, 1 },
        { defaults, 180, Sibling::Runzel, 1 },
        { defaults, 260, Sibling::Bomvik, 2 },
        { defaults, 359, Sibling::Bomvik, 2 },
        { defaults, 360, Sibling::Vorlund, 1 },
        { defaults, 479, Sibling::Vorlund, 1 },
        { { 99, 0, 0, 0, 0 }, 5, Sibling::Glimmora, 1 },
        { { 0, 0, 0, 7, 0 }, 6, Sibling::Bomvik, 1 },
        { { 0, 0, 0, 0, 0 }, 0, std::nullopt, 0 },
        // A count below zero weighs nothing: it takes no shows from the others.
        { { -20, 80, 0, 0, 0 }, 0, Sibling::Pebblix, 1 },
        { { -50, 40, 0, 0, 0 }, 39, Sibling::Pebblix, 1 },
    };
    for (const Case& c : cases) {
        const auto pick = BannerChoice::PickSibling(c.Weights, c.Draw);
        // Both sides must agree on having a value before either optional is read. In the all-zero
        // row both are empty, so its variant of 0 is not compared.
        ASSERT_EQ(pick.has_value(), c.Expected.has_value()) << c.Draw;
        if (!pick)
            continue;
        EXPECT_EQ(pick->Sibling, *c.Expected) << c.Draw;
        EXPECT_EQ(pick->Variant, c.Variant) << c.Draw;
    }
}

namespace {
// A popup's worth of artworks under the main canvas, the way the pause and result popups hold them.
class BannerChoiceTest : public MenuPopupTest {
protected:
    void SetUp() override
    {
        // The boot has to succeed first, because the host is created under a canvas that the
        // manager hands out.
        MenuPopupTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot());
        Host = engine::GameObject::CreateUI("Host", Manager()->CanvasOnTopPopup()->GetTransform());
        auto* rect = Host->GetRectTransform();
        // Anchors at 0 and 1 with no size delta stretch the host over its whole parent.
        rect->SetAnchorMin({ 0, 0 });
        rect->SetAnchorMax({ 1, 1 });
        rect->SetSizeDelta({ 0, 0 });
        for (const char* name : BannerChoice::ARTWORK_NAMES) {
            auto* artwork = engine::Instantiate(engine::Resources::Load<engine::Template>(std::string("Templates/Gui/InhouseAds/") + name), Host->GetTransform());
            ASSERT_NE(artwork, nullptr) << name;
        }
        // Init gets the host once the artworks are its children. They are then hidden because
        // Shown goes by scale, and an artwork left at full size would count as chosen.
        Choice.Init(Host.Get());
        Choice.HideArtworks();
        SetPlays(5);
    }

    void TearDown() override
    {
        // The choice is ended while the base fixture is still up.
        Choice.OnExit();
        MenuPopupTest::TearDown();
    }

    static void SetPlays(int plays)
    {
        // The three modes add up to the wanted number: 5 is stored as 3 + 1 + 1. A value below 2
        // would store a negative classic count.
        auto& profile = ProfileManager::Instance();
        profile.SetClassicNumberOfTimePlayed(plays - 2);
        profile.SetSurvivalNumberOfTimePlayed(1);
        profile.SetChallengeNumberOfTimePlayed(1);
    }

    std::vector<size_t> Shown() const
    {
        std::vector<size_t> shown;
        for (size_t i = 0; i < BannerChoice::ARTWORK_NAMES.size(); ++i)
            if (Choice.Artwork(i)->GetTransform()->LocalScale().x > 0)
                shown.push_back(i);
        return shown;
    }

    size_t BannerRequests() const
    {
        size_t count = 0;
        // rfind at position 0 is a starts-with test, and the || yields 0 or 1, so one call adds at
        // most one request.
        for (const auto& call : Ads->Calls())
            count += call.rfind("Load(Banner", 0) == 0 || call.rfind("CreateBanner", 0) == 0;
        return count;
    }

    engine::Handle<engine::GameObject> Host;
    BannerChoice Choice;
    // The tests hand OnEnter a lambda that reads this through the fixture, so clearing it later is
    // seen by a ladder already under way.
    bool IsOpen { true };
};
} // namespace

TEST_F(BannerChoiceTest, FourPlaysShowNoBannerAndTheFifthBringsTheRuleIn)
{
    SetPlays(4);
    Choice.OnEnter([this] { return IsOpen; });
    Step(10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(BannerRequests(), 0u);

    SetPlays(5);
    {
        // A first draw of 10 goes to the siblings and 0 lands in Glimmora's share. The variant
        // comes from the count before the show, 100, and the show then lowers it to 99.
        ScriptedRandomScope scope({ RandomDraw::Int(10), RandomDraw::Int(0) });
        Choice.OnEnter([this] { return IsOpen; });
        EXPECT_EQ(scope.Draws()[0], RandomDraw::IntIn(0, 100));
        // Runzel's switch is off by default: 100 + 80 + 100 + 120.
        EXPECT_EQ(scope.Draws()[1], RandomDraw::IntIn(0, 400));
    }
    Step(10);
    EXPECT_EQ(Shown(), std::vector<size_t>({ 1 })) << "Glimmora's count of 100 is even: its second artwork";
    EXPECT_EQ(DataManager::GetInhouseAdsGlimmoraBannerLeft(), 99);
    EXPECT_EQ(CountEvent("inhouse_ad_glimmora_2_show"), 1u);
    Screenshot("inhouse_banner_glimmora_2");
}

TEST_F(BannerChoiceTest, ABomvikPickShowsOnlyABomvikArtwork)
{
    DataManager::SetInhouseAdsBomvikBannerLeft(99);
    {
        // With Runzel at 0 the bounds are 100, 180, 180 and 279, so 200 is Bomvik's, and the odd
        // 99 gives its first artwork. A first draw of 29 still goes to the siblings; 30 goes to
        // the network in a later test.
        ScriptedRandomScope scope({ RandomDraw::Int(29), RandomDraw::Int(200) });
        Choice.OnEnter([this] { return IsOpen; });
    }
    Step(10);
    EXPECT_EQ(Shown(), std::vector<size_t>({ 4 }));
    EXPECT_EQ(DataManager::GetInhouseAdsBomvikBannerLeft(), 98);
}

TEST_F(BannerChoiceTest, WithAdsOffAndNothingQualifyingNothingShows)
{
    ProfileManager::Instance().SetIsNoAds(true);
    // Runzel needs no setter here, as its switch is off by default and it weighs nothing.
    for (auto set : { DataManager::SetInhouseAdsGlimmoraBannerLeft, DataManager::SetInhouseAdsPebblixBannerLeft,
             DataManager::SetInhouseAdsBomvikBannerLeft, DataManager::SetInhouseAdsVorlundBannerLeft })
        set(0);
    ScriptedRandomScope scope({});
    Choice.OnEnter([this] { return IsOpen; });
    Step(10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(BannerRequests(), 0u);
}

TEST_F(BannerChoiceTest, NegativeCountsWeighNothingSoTheOthersStillShow)
{
    DataManager::SetInhouseAdsGlimmoraBannerLeft(-50);
    DataManager::SetInhouseAdsPebblixBannerLeft(40);
    DataManager::SetInhouseAdsBomvikBannerLeft(0);
    DataManager::SetInhouseAdsVorlundBannerLeft(-5);
    EXPECT_EQ(BannerChoice::CurrentWeights(), (BannerChoice::Weights { 0, 40, 0, 0, 0 }));
    {
        // The sum is 40, so 39 is the last draw of Pebblix's share.
        ScriptedRandomScope scope({ RandomDraw::Int(0), RandomDraw::Int(39) });
        Choice.OnEnter([this] { return IsOpen; });
        EXPECT_EQ(scope.Draws()[1], RandomDraw::IntIn(0, 40));
    }
    Step(10);
    EXPECT_EQ(Shown(), std::vector<size_t>({ 2 }));
    EXPECT_EQ(BannerRequests(), 0u) << "no network banner either";
}

TEST_F(BannerChoiceTest, FailedNetworkBannersStepDownToTheCrossPromotion)
{
    Ads->ScriptLoads(AdKind::Banner, { LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail });
    {
        // 30 chooses the network. The wait stays inside the scope so that a sibling draw made
        // after the three failures still gets 399, the last of Vorlund's share.
        ScriptedRandomScope scope({ RandomDraw::Int(30), RandomDraw::Int(399) });
        Choice.OnEnter([this] { return IsOpen; });
        ASSERT_TRUE(StepUntil([this] { return !Shown().empty(); }, 120));
    }
    EXPECT_EQ(Shown(), std::vector<size_t>({ 6 }));
    for (const char* event : { "ad_b_h_load_fail", "ad_b_m_load_fail", "ad_b_load_fail" })
        EXPECT_EQ(CountEvent(event), 1u) << event;
}

TEST_F(BannerChoiceTest, AFailureAfterThePopupBeganToCloseEndsTheLadder)
{
    Ads->ScriptLoads(AdKind::Banner, { LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail });
    {
        ScriptedRandomScope scope({ RandomDraw::Int(99) });
        Choice.OnEnter([this] { return IsOpen; });
    }
    // The first load is already asked for when the popup closes; its failure must not lead to a
    // second request.
    IsOpen = false;
    Step(30);
    EXPECT_EQ(BannerRequests(), 1u);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(BannerChoiceTest, ATapOpensTheStorePageAndCostsThirtyShowsEvenBelowZero)
{
    DataManager::SetInhouseAdsGlimmoraBannerLeft(10);
    {
        ScriptedRandomScope scope({ RandomDraw::Int(0), RandomDraw::Int(0) });
        Choice.OnEnter([this] { return IsOpen; });
    }
    Step(20);
    ASSERT_EQ(Shown(), std::vector<size_t>({ 1 }));
    Tap(Choice.Artwork(1)->GetGameObject());
    // The show takes 1 and the tap 30: 10, 9, then -21. The click event keeps variant 2 although
    // the count was odd by then.
    EXPECT_EQ(DataManager::GetInhouseAdsGlimmoraBannerLeft(), 9 - 30);
    EXPECT_EQ(CountEvent("inhouse_ad_glimmora_2_click"), 1u);
    ASSERT_EQ(Store->Asked().size(), 1u);
    EXPECT_EQ(Store->Asked()[0], DataManager::GetStoreUrl_Glimmora());
    EXPECT_EQ(Shown(), std::vector<size_t>({ 1 })) << "the artwork stays";
}

TEST_F(BannerChoiceTest, ANewChoiceStopsTheHidesAnEarlierPopupLeftPending)
{
    BannerChoice::HideNetworkBannerLater({ 1.0f, 4.0f });
    {
        ScriptedRandomScope scope({ RandomDraw::Int(99) });
        Choice.OnEnter([this] { return IsOpen; });
    }
    // The run has to outlast the longer delay of 4 s, or a hide could still be pending when the
    // calls are read.
    Step(320);
    for (const auto& call : Ads->Calls())
        EXPECT_NE(call, "Banner.Hide") << "the new popup's banner stays";
    EXPECT_TRUE(Tandeo::MyAdsManager::Instance()->IsBannerShowing());
}
