/*
 * Runs a pick-one-box popup from the shuffled deal of rewards to an optional second reward paid
 * for with an ad. SetData must come before the popup becomes visible, since the layout counts its
 * slots from the dealt rewards and closes the popup when there are none. A tap on a box credits
 * the reward at once, the next tap on the close area reveals the rest and offers the watch
 * buttons, and a further one hides the popup. A box's index is its slot, and RewardAt turns that
 * slot into a reward through the shuffled index list. Ad callbacks may arrive after the popup is
 * destroyed, so they carry copies and a weak reference to check before touching it.
 */
#include "game/screens/RewardPopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/text/Text.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyPoolManager.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiPopup0Button.h"
#include "framework/ui/MyGuiScene.h"
#include "game/AssetManager.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/TreasuryBoxView.h"
#include "game/screens/PopupParts.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <numeric>

namespace Tandeo {

MYGUI_REGISTER_POPUP(RewardPopup, "Tandeo::RewardPopup");

using MyClasses::UI::MyGuiButton;
using MyClasses::UI::MyGuiManager;

namespace {

constexpr double INDICATOR_MIN_LIVE_TIME = 0.15;
constexpr int SECOND_REWARD_SOUND_FRAMES = 2;

// One family of ad events: after a challenge level on the play screen, else the free gift's.
struct AdEvents {
    // Both tables below fill these members by position. Accept, Finish, Fail, Skip and Unavailable
    // share one signature, so a changed order here would still compile and log the wrong event.
    void (*Accept)();
    void (*Start)(int treasure);
    void (*Finish)();
    void (*Fail)();
    void (*Skip)();
    void (*InterstitialStart)(int treasure);
    void (*Unavailable)();
};

constexpr AdEvents EXTRA_CHEST_EVENTS { &CloudManager::LogAdsVideoExtraChestAccept, &CloudManager::LogAdsVideoExtraChestStart,
    &CloudManager::LogAdsVideoExtraChestFinish, &CloudManager::LogAdsVideoExtraChestFail, &CloudManager::LogAdsVideoExtraChestSkip,
    &CloudManager::LogAdsInterstitialExtraChestStart, &CloudManager::LogAdsVideoExtraChestUnavailable };
constexpr AdEvents FREE_GIFT_EVENTS { &CloudManager::LogAdsVideoFreeGiftAccept, &CloudManager::LogAdsVideoFreeGiftStart,
    &CloudManager::LogAdsVideoFreeGiftFinish, &CloudManager::LogAdsVideoFreeGiftFail, &CloudManager::LogAdsVideoFreeGiftSkip,
    &CloudManager::LogAdsInterstitialFreeGiftStart, &CloudManager::LogAdsVideoFreeGiftUnavailable };

// Chosen when an event is sent, by the screen shown at that moment.
const AdEvents& Events()
{
    auto* scene = MyGuiManager::Instance()->CurrentScene();
    return scene && scene->ID() == MyClasses::UI::ESceneID::GameScene ? EXTRA_CHEST_EVENTS : FREE_GIFT_EVENTS;
}

void HideIndicator() { MyGuiManager::Instance()->HideLoadingIndicator(INDICATOR_MIN_LIVE_TIME); }

// One step of the preload chain: a kind of ad, its unit id (none for the stored default) and its events.
struct LoadStep {
    bool IsRewarded;
    std::optional<std::string> (*UnitId)();
    void (*OnLoaded)(int attempt);
    void (*OnFailed)(int attempt);
};

// Order matters: rewarded before interstitial, and within each kind the remote-config unit before
// the stored default. If step 0 loads, step 1 finds a rewarded ad ready and passes on, so the
// default unit is requested just when the high one failed. Steps 2 and 3 do the same for
// interstitials.
const LoadStep LOAD_STEPS[] = {
    { true, [] { return std::optional<std::string>(CloudManager::GetRemoteConfigRewardedVideoHigh()); }, &CloudManager::LogAdsVideoHighLoadSucceed,
        &CloudManager::LogAdsVideoHighLoadFailed },
    { true, [] { return std::optional<std::string>(); }, &CloudManager::LogAdsVideoLoadSucceed, &CloudManager::LogAdsVideoLoadFailed },
    { false, [] { return std::optional<std::string>(CloudManager::GetRemoteConfigInterstitialHigh()); },
        &CloudManager::LogAdsInterstitialHighLoadSucceed, &CloudManager::LogAdsInterstitialHighLoadFailed },
    { false, [] { return std::optional<std::string>(); }, &CloudManager::LogAdsInterstitialLoadSucceed, &CloudManager::LogAdsInterstitialLoadFailed },
};

// A load under way counts as well as a finished one, which keeps a second request of the same kind
// from being started on top of it.
bool IsReadyOrLoading(bool isRewarded)
{
    auto* ads = MyAdsManager::Instance();
    return isRewarded ? ads->IsRewardedAdLoaded() || ads->IsRewardedAdLoading() : ads->IsInterstitialAdLoaded() || ads->IsInterstitialAdLoading();
}

// Each step passes on at once when its kind is ready or on its way, else after its load's answer.
// It touches no popup, so it may run on after the popup has gone.
void LoadAdsFrom(size_t step)
{
    if (step >= std::size(LOAD_STEPS))
        return;
    // The callbacks below keep this reference until the load answers, which works because
    // LOAD_STEPS lives as long as the program. A local copy captured by reference would be gone by
    // then.
    const LoadStep& s = LOAD_STEPS[step];
    if (IsReadyOrLoading(s.IsRewarded)) {
        LoadAdsFrom(step + 1);
        return;
    }
    auto onLoaded = [&s, step] {
        s.OnLoaded(1);
        LoadAdsFrom(step + 1);
    };
    // A failure moves the chain on just as a success does, so one unit without an ad doesn't stop
    // the later steps.
    auto onFailed = [&s, step] {
        s.OnFailed(1);
        LoadAdsFrom(step + 1);
    };
    auto* ads = MyAdsManager::Instance();
    if (s.IsRewarded)
        ads->LoadRewardedAd(s.UnitId(), onLoaded, onFailed);
    else
        ads->LoadInterstitialAd(s.UnitId(), onLoaded, onFailed);
}

void PlaySound(const char* path) { MyClasses::MySoundManager::Instance()->PlaySFX(path); }

} // namespace

// An item id of None marks money: a reward of None with quantity 50 adds 50 to the player's money,
// while any other id adds that many of the item. It uses no popup state, so a late ad callback can
// still call it.
void RewardPopup::Grant(const RewardModel& reward)
{
    auto& profile = ProfileManager::Instance();
    if (reward.ItemId == EItemId::None)
        profile.AddMoney(reward.Quantity);
    else
        profile.AddItem(reward.ItemId, reward.Quantity);
}

void RewardPopup::SetData(ETreasure treasure, std::vector<RewardModel> rewardModels)
{
    _treasure = treasure;
    _rewardModels = std::move(rewardModels);
    // The rewards stay in the order given and just the indexes are shuffled. With three rewards
    // and indexes {2, 0, 1}, slot 0 holds the third reward, slot 1 the first and slot 2 the
    // second.
    _rewardIndexes.resize(_rewardModels.size());
    std::iota(_rewardIndexes.begin(), _rewardIndexes.end(), 0);
    MyClasses::MyUtilities::Shuffle(_rewardIndexes);
    _isFirstRewardCollected = false;
    const int value = static_cast<int>(treasure);
    if (value < static_cast<int>(ETreasure::Small) || value > static_cast<int>(ETreasure::Large) || _rewardModels.empty()) {
        engine::Log::Error("[RewardPopup] No treasure of size " + std::to_string(value) + " with " + std::to_string(_rewardModels.size())
            + " rewards; the popup closes");
        // With both lists empty the slot count is 0, so a layout that still runs ends in its own
        // closing branch instead of indexing a missing reward.
        _rewardModels.clear();
        _rewardIndexes.clear();
        Hide();
    }
}

void RewardPopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    auto* root = mRootObject.Get();
    _btnClose = PopupParts::Find<MyGuiButton>(root, "Container/ButtonClose");
    _txtDescription = PopupParts::Find<engine::Text>(root, "Container/Description");
    _trfBoxParent = PopupParts::Find<engine::Transform>(root, "Container/TreasuryBoxes");
    // The children of this object mark the places for boxes, and their order gives the slot
    // numbers.
    _trfBoxPositions.clear();
    if (auto* positions = MyClasses::MyUtilities::FindObject(root, "Container/TreasuryBoxPositions"))
        for (int i = 0; i < positions->ChildCount(); ++i)
            _trfBoxPositions.emplace_back(positions->Child(i)->GetTransform());
}

void RewardPopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    PopupParts::Listen(_listeners, _btnClose, [this](const auto& data) { _OnClickClose(data); });
    _SetDescription("REWARD_POPUP_SELECT_CHEST");
    // Loading starts while the player is still choosing, so that an ad may be ready by the time a
    // watch button is pressed.
    LoadAdsFrom(0);
}

bool RewardPopup::OnGuiVisible()
{
    if (!MyGuiPopup::OnGuiVisible())
        return false;
    _Layout();
    return true;
}

void RewardPopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    // Subscriptions go before the boxes return to the pool, so a box reused elsewhere can't call
    // back into this popup.
    _listeners.clear();
    _boxListeners.clear();
    for (auto& box : _boxViews) {
        if (!box)
            continue;
        box->Hide();
        MyClasses::MyPoolManager::Instance()->Return(box->GetGameObject());
    }
    _boxViews.clear();
    auto* ads = MyAdsManager::Instance();
    // At most one load starts here, and there is no fallback chain: a missing rewarded ad comes
    // first, and an interstitial is requested only if a rewarded one is ready or loading. The
    // callbacks just log, so they need nothing from the closing popup.
    if (!IsReadyOrLoading(true))
        ads->LoadRewardedAd(
            CloudManager::GetRemoteConfigRewardedVideoHigh(), [] { CloudManager::LogAdsVideoHighLoadSucceed(1); },
            [] { CloudManager::LogAdsVideoHighLoadFailed(1); });
    else if (!IsReadyOrLoading(false))
        ads->LoadInterstitialAd(
            CloudManager::GetRemoteConfigInterstitialHigh(), [] { CloudManager::LogAdsInterstitialHighLoadSucceed(1); },
            [] { CloudManager::LogAdsInterstitialHighLoadFailed(1); });
}

// The smaller count wins. Three positions and five rewards give three boxes, and the shuffle
// decides which two rewards are left out; five positions and three rewards leave two places empty.
int RewardPopup::_SlotCount() const { return static_cast<int>(std::min(_trfBoxPositions.size(), _rewardIndexes.size())); }

void RewardPopup::_Layout()
{
    const int count = _SlotCount();
    // A popup given nothing to open would hold the player with no way out.
    if (count == 0 || !_trfBoxParent) {
        engine::Log::Error("[RewardPopup] Nothing to lay out; the popup closes");
        Hide();
        return;
    }
    auto* assets = AssetManager::Instance();
    auto boxTemplate = assets ? assets->GetTreasuryBoxTemplate(_treasure) : nullptr;
    if (!boxTemplate) {
        engine::Log::Error("[RewardPopup] No box template for treasure " + std::to_string(static_cast<int>(_treasure)));
        return;
    }
    auto* pool = MyClasses::MyPoolManager::Instance();
    for (int i = 0; i < count; ++i) {
        auto* go = pool->Use(boxTemplate);
        auto* box = go ? go->GetComponent<TreasuryBoxView>() : nullptr;
        if (!box)
            continue;
        // Boxes hang under their own parent and take just the position from the markers.
        go->GetTransform()->SetParent(_trfBoxParent.Get(), false);
        const glm::vec3 position = _trfBoxPositions[static_cast<size_t>(i)]->Position();
        go->GetTransform()->SetPosition(position);
        box->SetOriginalPosition(position);
        // The slot number is stored in the box because its place in _boxViews can differ. If slot
        // 1 yields no box, slots 0 and 2 sit at places 0 and 1, yet each must still find its own
        // reward.
        box->SetIndex(i);
        // Pooled boxes may come back with listeners from an earlier use, which would fire beside
        // the new ones, so they are removed before subscribing.
        for (auto* button : { box->ButtonOpen(), box->ButtonWatch() })
            if (button)
                button->OnEventPointerClick().RemoveAllListeners();
        PopupParts::Listen(_boxListeners, engine::Handle<MyGuiButton>(box->ButtonOpen()), [this](const auto& data) { _OnClickOpen(data); });
        PopupParts::Listen(_boxListeners, engine::Handle<MyGuiButton>(box->ButtonWatch()), [this](const auto& data) { _OnClickWatch(data); });
        // Watching is offered after the first reward is collected; _OnClickClose turns these
        // buttons on.
        if (auto* watch = box->ButtonWatch())
            watch->GetGameObject()->SetActive(false);
        box->Close();
        _boxViews.emplace_back(box);
    }
}

// Finds the box from the pressed button, opens it and credits its reward. The open button sits two
// levels below the object holding TreasuryBoxView, so a change to the box's hierarchy must be
// matched here.
void RewardPopup::_OnClickOpen(const engine::PointerEventData& eventData)
{
    if (_isFirstRewardCollected)
        return;
    auto* pressed = eventData.PointerPress.Get();
    auto* boxObject = pressed && pressed->Parent() ? pressed->Parent()->Parent() : nullptr;
    auto* picked = boxObject ? boxObject->GetComponent<TreasuryBoxView>() : nullptr;
    // One pick per popup, even for two taps that land in the same frame.
    const bool isAnyOpened = std::any_of(_boxViews.begin(), _boxViews.end(), [](const auto& box) { return box && box->IsOpened(); });
    if (!picked || isAnyOpened)
        return;
    const RewardModel reward = RewardAt(picked->Index());
    picked->OpenAtCenter(reward);
    for (auto& box : _boxViews)
        if (box && box.Get() != picked)
            box->Blur();
    // The credit comes with the pick rather than with closing, so the player has the reward even
    // if the popup goes away before the reveal.
    Grant(reward);
    _SetDescription("REWARD_POPUP_TOUCH_TO_CLOSE");
}

// The same button serves two steps. The first tap after a pick reveals the other boxes and sets
// _isFirstRewardCollected, and the next one hides the popup. Before a pick it does nothing, as it
// does in any state other than Update.
void RewardPopup::_OnClickClose(const engine::PointerEventData&)
{
    if (State() != MyClasses::UI::EBaseState::Update)
        return;
    if (_isFirstRewardCollected) {
        Hide();
        return;
    }
    auto opened = std::find_if(_boxViews.begin(), _boxViews.end(), [](const auto& box) { return box && box->IsOpened(); });
    if (opened == _boxViews.end())
        return;
    PlaySound(DataManager::SFX_COLLECT_1ST_REWARD);
    for (auto& box : _boxViews) {
        if (!box)
            continue;
        // The picked box already received its reward in OpenAtCenter, so it just plays its effect.
        // The others are given theirs now, to show what they held, without crediting anything.
        const bool isPicked = box == *opened;
        if (isPicked)
            box->OpenWithEffect();
        else
            box->OpenWithoutEffect(RewardAt(box->Index()));
        if (auto* watch = box->ButtonWatch())
            watch->GetGameObject()->SetActive(!isPicked);
    }
    _isFirstRewardCollected = true;
}

void RewardPopup::_OnClickWatch(const engine::PointerEventData& eventData)
{
    if (!_isFirstRewardCollected)
        return;
    auto* pressed = eventData.PointerPress.Get();
    // The watch button is a direct child of the box, one level nearer than the open button, hence
    // a single extra Parent() here.
    auto* box = pressed && pressed->Parent() ? pressed->Parent()->GetComponent<TreasuryBoxView>() : nullptr;
    if (!box)
        return;
    Events().Accept();
    _ShowAd(box->Index(), false);
}

// Tries twice at most. The first call, with isRetry false, restarts the preload and waits behind
// the indicator; its callback calls again with isRetry true, which ends in the no-video dialog if
// there is still nothing to show.
void RewardPopup::_ShowAd(int index, bool isRetry)
{
    auto* ads = MyAdsManager::Instance();
    if (ads->IsRewardedAdLoaded()) {
        _ShowRewarded(index);
        return;
    }
    if (ads->IsInterstitialAdLoaded()) {
        _ShowInterstitial(index);
        return;
    }
    if (isRetry) {
        _ShowNoAd();
        return;
    }
    LoadAdsFrom(0);
    // The popup may be destroyed during the wait, so `this` is used just after the weak pointer
    // shows it still exists.
    MyGuiManager::Instance()->ShowLoadingIndicator(LOADING_INDICATOR_TIMEOUT, [this, alive = std::weak_ptr<bool>(_alive), index] {
        if (!alive.expired())
            _ShowAd(index, true);
    });
}

RewardPopup::Action RewardPopup::_SecondReward(int index)
{
    // The reward is copied now, because the popup's list may be gone when the ad finishes. Grant
    // runs before the check and the display after it, so a destroyed popup costs the player the
    // animation but not the reward.
    return [this, alive = std::weak_ptr<bool>(_alive), index, reward = RewardAt(index)] {
        Grant(reward);
        if (!alive.expired())
            _ShowSecondReward(index);
    };
}

void RewardPopup::_ShowRewarded(int index)
{
    MyGuiManager::Instance()->ShowLoadingIndicator(LOADING_INDICATOR_TIMEOUT);
    MyClasses::MySoundManager::Instance()->PauseBGM();
    // Copied out as a number so that the start callback can log it without reading the popup.
    const int treasure = static_cast<int>(_treasure);
    MyAdsManager::Instance()->ShowRewardedAd(
        [treasure] {
            Events().Start(treasure);
            HideIndicator();
        },
        [grant = _SecondReward(index)] {
            Events().Finish();
            grant();
        },
        // A video that never opens never closes either: the music and the indicator are given back here.
        [] {
            Events().Fail();
            HideIndicator();
            MyClasses::MySoundManager::Instance()->ResumeBGM();
        },
        [] { Events().Skip(); },
        [] {
            HideIndicator();
            MyClasses::MySoundManager::Instance()->ResumeBGM();
            MyAdsManager::Instance()->DelayInterstitialAfterRewarded();
        });
}

void RewardPopup::_ShowInterstitial(int index)
{
    MyGuiManager::Instance()->ShowLoadingIndicator(LOADING_INDICATOR_TIMEOUT);
    MyClasses::MySoundManager::Instance()->PauseBGM();
    const int treasure = static_cast<int>(_treasure);
    // Read before the ad is shown, because the ad's own hiding may replace it. With a saved value
    // of 100000 and a configured delay of 30000, the timestamp written afterwards is 130000. A
    // saved 0 skips the write.
    const int64_t saved = MyAdsManager::Instance()->LastInterstitialHideTimestamp();
    MyAdsManager::Instance()->ShowInterstitialAd(
        [treasure] {
            Events().InterstitialStart(treasure);
            HideIndicator();
        },
        [saved, grant = _SecondReward(index)] {
            HideIndicator();
            MyClasses::MySoundManager::Instance()->ResumeBGM();
            // Shown in place of a video, it must not count as a paced interstitial.
            if (saved != 0)
                MyAdsManager::Instance()->SetLastInterstitialHideTimestamp(saved + CloudManager::GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo());
            grant();
        });
}

void RewardPopup::_ShowNoAd()
{
    Events().Unavailable();
    HideIndicator();
    // The cast gives null when no popup of that type came back, and then just the text is skipped.
    auto dialog = std::dynamic_pointer_cast<MyClasses::UI::MyGuiPopup0Button>(MyGuiManager::Instance()->ShowPopup(MyClasses::UI::EPopupID::Dialog0ButtonPopup));
    if (dialog)
        dialog->SetData(PopupParts::LoadKey("NO_VIDEO_AVAILABLE_POPUP_TITLE"), PopupParts::LoadKey("NO_VIDEO_AVAILABLE_POPUP_BODY"), nullptr);
    // Starts the chain again so that a later press on a watch button may find an ad.
    LoadAdsFrom(0);
}

// Plays the effect on the watched box, whose reward the reveal already set, and hides the watch
// button on every box, so the popup offers one extra reward and no more.
void RewardPopup::_ShowSecondReward(int index)
{
    MyClasses::MyCoroutiner::ExcuteAfterDelayFrame(SECOND_REWARD_SOUND_FRAMES, [] { PlaySound(DataManager::SFX_COLLECT_2ND_REWARD); });
    for (auto& box : _boxViews) {
        if (!box)
            continue;
        if (box->Index() == index)
            box->OpenWithEffect();
        if (auto* watch = box->ButtonWatch())
            watch->GetGameObject()->SetActive(false);
    }
}

void RewardPopup::_SetDescription(const char* key)
{
    if (auto* text = _txtDescription.Get())
        text->SetText(PopupParts::LoadKey(key));
}

} // namespace Tandeo
