/*
 * Spends the bar's items and flies the rockets they launch, including those set off by matched
 * rocket pieces. A strike picks its pieces, sets _isProcessing, darkens the board and counts
 * arrivals; when all are in, _AfterStrike brightens the board, then ends the level or lets the
 * pieces move and unlocks input. Pair and piece rockets are moved by tweens, group rockets by
 * _UpdateRocketG2Paths along a curve. Rockets come from a pool and are listed in _rocketViews, so
 * that _ReturnRocket and _KillRockets can stop their tweens before giving them back.
 */
#include "game/screens/GameScene.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "framework/MyBezier.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyEasing.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyPoolManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/AssetManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/ItemButton.h"
#include "game/PieceIds.h"
#include "game/PieceView.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/RocketView.h"
#include "game/screens/GameSceneParts.h"

#include <algorithm>
#include <cmath>

// The item bar (hourglass, pair rocket, group rocket) and every rocket's flight.
namespace Tandeo {

using GameSceneParts::Find;
using GameSceneParts::PlaySound;

namespace {

constexpr int ROCKET_B1_TRIES = 5;
// Used on both sides of the play area's edge: a rocket starts this far outside it and turns this
// far inside.
constexpr float SIDE_OFFSET = 100.0f;
constexpr float LAUNCH_TIME = 0.3f;
constexpr float ROCKET_B1_WAIT = 0.7f;
// The flight aims beyond the piece, so the rocket is still moving as it passes over it.
constexpr float ROCKET_B1_OVERSHOOT = 50.0f;
constexpr float ROCKET_G2_OVERSHOOT = 40.0f;
constexpr float MINI_ROCKET_OFFSET = 40.0f;
constexpr float PIECE_SCALE_OUT_TIME = 0.1f;
// A volley of rockets hitting within this much game time sounds once.
constexpr double RIGHT_PAIR_SOUND_GAP = 0.0075;
constexpr const char* TOAST_NEED_LICENSE = "GAME_SCENE_TOAST_YOU_NEED_LICENSE_TO_USE";
constexpr const char* TOAST_OUT_OF_ITEM = "GAME_SCENE_TOAST_OUT_OF_ITEM";

// A vector too short to have a direction gives zero instead of a division by almost nothing.
glm::vec3 Unit(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length < 0.00001f ? glm::vec3(0.0f) : v / length;
}

// The rocket artwork points up; it turns to fly along `direction`.
glm::vec3 Heading(const glm::vec3& direction) { return { 0, 0, glm::degrees(std::atan2(direction.y, direction.x)) - 90.0f }; }

// The length flight times are measured against: the design width, stretched to the display's shape.
float ReferenceLength()
{
    // Comes down to the display's aspect ratio times the design height: a 1920 x 1080 design on a
    // 2:1 display gives 2160. Without a usable design size, 1920 keeps the callers from dividing
    // by zero.
    const glm::vec2 design = MyClasses::UI::MyGuiManager::Instance()->DesignResolution();
    if (design.x <= 0 || design.y <= 0)
        return 1920.0f;
    return MyClasses::MyUtilities::GetDeviceDisplayAspectRatio() / (design.x / design.y) * design.x;
}

void ShowToast(const char* key)
{
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    MyClasses::UI::MyGuiManager::Instance()->ShowFlyingMessage(localization ? localization->LoadKey(key) : std::string(key));
}

// A handle tests false once its piece is gone, so this must be asked before the handles are used
// after a flight.
bool IsAlive(const std::vector<engine::Handle<PieceView>>& pieces)
{
    return std::all_of(pieces.begin(), pieces.end(), [](const auto& piece) { return static_cast<bool>(piece); });
}

} // namespace

void GameScene::_InitItems()
{
    auto* root = mRootObject.Get();
    _trfBotLeft = Find<engine::Transform>(root, "BotLeft");
    _trfTopRight = Find<engine::Transform>(root, "TopRight");
    _btnHourglass = Find<ItemButton>(root, "TopBarRight/Skills/ButtonHourglass");
    _btnRocketB1 = Find<ItemButton>(root, "TopBarRight/Skills/ButtonRocketB1");
    _btnRocketG2 = Find<ItemButton>(root, "TopBarRight/Skills/ButtonRocketG2");
    // Missing parts are logged and play goes on: handlers skip absent buttons, and _PositionOf
    // turns an absent corner into the origin.
    if (!_trfBotLeft || !_trfTopRight || !_btnHourglass || !_btnRocketB1 || !_btnRocketG2)
        engine::Log::Error("[GameScene] The play-screen template lacks the item buttons or the play-area corners");
}

void GameScene::_ListenItems()
{
    // Dropped first, so that listening twice does not make one tap spend two items.
    _itemClickSubscriptions.clear();
    const std::pair<ItemButton*, void (GameScene::*)(const engine::PointerEventData&)> handlers[] = {
        { _btnHourglass.Get(), &GameScene::_OnClickHourglass },
        { _btnRocketB1.Get(), &GameScene::_OnClickRocketB1 },
        { _btnRocketG2.Get(), &GameScene::_OnClickRocketG2 },
    };
    // A missing button is left out, and the others still work.
    for (const auto& [button, handler] : handlers)
        if (button && button->Button())
            _itemClickSubscriptions.push_back(
                button->Button()->OnEventPointerClick().AddListener([this, handler](const engine::PointerEventData& data) { (this->*handler)(data); }));
}

void GameScene::_UnlistenItems() { _itemClickSubscriptions.clear(); }

// Loads the buttons and, on a reload, puts the saved counts back. With isNeedReload false the
// counts stay as Load leaves them, and the saved model follows them.
void GameScene::_LoadItems(bool isNeedReload)
{
    const std::pair<ItemButton*, int> buttons[] = {
        { _btnHourglass.Get(), _gameSaveModel.NumHourglass },
        { _btnRocketB1.Get(), _gameSaveModel.NumRocketB1 },
        { _btnRocketG2.Get(), _gameSaveModel.NumRocketG2 },
    };
    for (const auto& [button, saved] : buttons) {
        if (!button)
            continue;
        // Loaded before its quantity is set, because the allowance used as the limit is read from
        // the button. With an allowance of 3, a saved 99 becomes 3 and a saved -2 becomes 0.
        button->Load();
        // The saved count comes from a file the player can edit: it never exceeds what the level allows.
        if (isNeedReload)
            button->SetQuantity(std::clamp(saved, 0, button->Allowance()));
    }
    _SaveItemCounts();
}

// A missing button leaves its saved count as it was instead of writing 0.
void GameScene::_SaveItemCounts()
{
    if (_btnHourglass)
        _gameSaveModel.NumHourglass = _btnHourglass->Quantity();
    if (_btnRocketB1)
        _gameSaveModel.NumRocketB1 = _btnRocketB1->Quantity();
    if (_btnRocketG2)
        _gameSaveModel.NumRocketG2 = _btnRocketG2->Quantity();
}

// The order hourglass, pair rocket, group rocket is relied on by _GetResult, which unpacks the
// array by position.
std::array<int, 3> GameScene::_ItemQuantities() const
{
    auto left = [](const engine::Handle<ItemButton>& button) { return button ? button->Quantity() : 0; };
    return { left(_btnHourglass), left(_btnRocketB1), left(_btnRocketG2) };
}

bool GameScene::_CanUseItem(const ItemButton* button) const
{
    if (!button)
        return false;
    // Checked before the quantity, so a player without the licence is told about that and not
    // about running out.
    if (button->LicenseLevel() <= 0) {
        ShowToast(TOAST_NEED_LICENSE);
        return false;
    }
    if (button->Quantity() <= 0) {
        ShowToast(TOAST_OUT_OF_ITEM);
        return false;
    }
    return true;
}

void GameScene::_UseItem(ItemButton& button)
{
    // The model is updated with each use, so a save made afterwards does not give the item back.
    button.Use();
    _SaveItemCounts();
}

// The handle is cleared even when its piece is already gone.
void GameScene::_DeselectPiece()
{
    if (auto* selected = _selectedPieceView.Get())
        selected->SetIsSelect(false);
    _selectedPieceView = nullptr;
}

// A finished level (won, or lost and waiting on its offers) takes no items: they would be spent for nothing.
void GameScene::_OnClickHourglass(const engine::PointerEventData&)
{
    // _CanUseItem comes last because it may show a message: a tap on a level that takes no items
    // stays silent.
    if (!_isPlayable || !_isStarted || !_progressTimerView || !_CanUseItem(_btnHourglass.Get()))
        return;
    _UseItem(*_btnHourglass);
    _progressTimerView->AddTime(DataManager::HOURGLASS_TIME, false);
}

// Picks what the pair rocket strikes, or nothing if no pair is found, in which case the caller
// keeps the item.
std::optional<std::array<PieceView*, 2>> GameScene::_ChooseRocketB1Pair()
{
    auto& board = *_boardView;
    // A locked pair or one the player cannot join is worth a rocket; a joinable one only as a last resort.
    for (int i = 0; i < ROCKET_B1_TRIES; ++i) {
        auto pair = board.GetRamdomPairViewExcludeBlock(PieceIds::ROCKET_PIECE);
        if (!pair)
            continue;
        auto [first, second] = *pair;
        // Fewer than two connect points means there is no path between the pieces. The first of
        // five draws that is locked or has no path is taken at once.
        if (PieceIds::IsLocked(first->Id()) || board.GetConnectPoints(first->Row(), first->Col(), second->Row(), second->Col()).size() < 2)
            return pair;
    }
    // This draw leaves out EMPTY_PIECE instead of ROCKET_PIECE, so a pair of rocket pieces or a
    // joinable one will now do.
    if (auto pair = board.GetRamdomPairViewExcludeBlock(PieceIds::EMPTY_PIECE))
        return pair;
    if (board.NumRemainingBlock() >= 2)
        return board.GetPairView(PieceIds::BLOCK_PIECE);
    return std::nullopt;
}

// Launches two rockets, one per piece of the chosen pair. The item is spent only after a pair is
// found.
void GameScene::_OnClickRocketB1(const engine::PointerEventData&)
{
    if (!_isPlayable || !_isStarted || _isProcessing || _isFindG2Target || !_boardView || !_CanUseItem(_btnRocketB1.Get()))
        return;
    const auto pair = _ChooseRocketB1Pair();
    if (!pair)
        return;
    // Blocks further rockets until _AfterStrike has finished moving the pieces.
    _isProcessing = true;
    _UseItem(*_btnRocketB1);
    _DeselectPiece();
    _boardView->SetDark(true);
    const PieceViewHandles targets { (*pair)[0], (*pair)[1] };
    for (const auto& target : targets)
        target->SetIsDark(false);
    // Shared, since each rocket holds its own copy of the callback; the second arrival to be
    // counted settles the strike.
    auto arrived = std::make_shared<int>(0);
    auto onArrived = [this, targets, arrived] {
        if (++*arrived < 2)
            return;
        _AddScore(DataManager::SCORE_FOR_A_PAIR_BY_ROCKET_ITEM);
        // If a piece has vanished there is nothing left to remove, but the strike must still be
        // closed or _isProcessing would stay set.
        if (!IsAlive(targets)) {
            _AfterStrike();
            return;
        }
        _CheckAndRemovePairView(targets[0].Get(), targets[1].Get(), [this] { _AfterStrike(); });
    };
    _FirePieceViewByRocketB1(targets, 0, onArrived);
    _FirePieceViewByRocketB1(targets, 1, onArrived);
}

void GameScene::_FirePieceViewByRocketB1(const PieceViewHandles& pieceViews, int index, std::function<void()> onComplete)
{
    engine::Handle<PieceView> target = pieceViews[static_cast<size_t>(index)];
    // The two ranges do not overlap, so the rockets of a pair come in at different heights.
    const float height = index == 0 ? engine::Random::Range(0.5f, 0.6f) : engine::Random::Range(0.3f, 0.4f);
    const auto [entry, turn] = _RocketEntry(*target, height);
    const glm::vec3 targetPosition = _PositionOf(target->GetTransform());
    const glm::vec3 dir = Unit(targetPosition - turn);
    RocketView* rocket = _TakeRocket(AssetManager::Instance()->TemplateRocketB1View, entry, dir, engine::Random::Range(2.0f, 2.2f));
    // The strike counts as landed even without a rocket, or the caller would wait for a second
    // arrival forever.
    if (!rocket) {
        _ShowRocketExplosion(target.Get());
        onComplete();
        return;
    }
    const glm::vec3 end = targetPosition + ROCKET_B1_OVERSHOOT * dir;
    // A path of 1080 against a reference of 2160 takes 0.6 * 0.5 = 0.3; a path of 500 would take
    // about 0.139 and is raised to 0.175, so short flights stay visible.
    const float flight = std::max(0.6f * glm::length(end - turn) / ReferenceLength(), 0.175f);
    auto* transform = rocket->GetTransform();
    // The callbacks run later, when the rocket may no longer exist, so they hold a handle and not
    // the pointer.
    engine::Handle<RocketView> handle(rocket);
    auto sequence = _LaunchSequence(*rocket, turn);
    sequence.AppendInterval(ROCKET_B1_WAIT);
    sequence.AppendCallback([] { PlaySound(DataManager::SFX_ROCKET_LAUNCH); });
    sequence.Append(engine::Tweens::Scale(transform, 1.0f, 0.9f * flight));
    sequence.Join(engine::Tweens::LocalMove(transform, end, flight).SetEase(engine::Ease::InSine));
    // The rocket goes back to the pool before onComplete, which may end the level and clear all
    // rockets.
    sequence.OnComplete(_ForThisLevel([this, handle, target, onComplete] {
        _ReturnRocket(handle.Get());
        _ShowRocketExplosion(target.Get());
        onComplete();
    }));
}

void GameScene::_OnClickRocketG2(const engine::PointerEventData&)
{
    if (!_isPlayable || !_isStarted || _isProcessing || _isFindG2Target || !_boardView || !_CanUseItem(_btnRocketG2.Get()))
        return;
    // The board also answers yes when its unlocked pieces have no partner left: then nothing is aimable
    // and an armed rocket would swallow every tap, so the item is kept.
    const bool isAimable = _boardView->SetAim(true)
        && std::any_of(_boardView->PieceViews().begin(), _boardView->PieceViews().end(), [](const auto& view) { return view && view->IsSuggest(); });
    // SetAim may already have marked pieces, so the aim is taken back before leaving.
    if (!isAimable) {
        _boardView->SetAim(false);
        return;
    }
    // Spent when armed, not when a target is tapped; from then on _isFindG2Target sends the next
    // tap on a suggested piece to the strike.
    _UseItem(*_btnRocketG2);
    _DeselectPiece();
    _isFindG2Target = true;
}

// Strikes the whole group that GetPieceViews finds for the tapped piece. A tap on a piece that is
// not suggested, or a group of fewer than two, leaves the rocket armed.
void GameScene::_OnClickRocketG2Target(PieceView* tapped)
{
    if (!tapped->IsSuggest())
        return;
    const std::vector<PieceView*> found = _boardView->GetPieceViews(tapped);
    if (found.size() < 2)
        return;
    _isProcessing = true;
    _isFindG2Target = false;
    // Leftover handles from an earlier volley go, so the update walks just this one.
    _rocketG2Views.clear();
    _boardView->SetAim(false);
    _boardView->SetDark(true);
    const PieceViewHandles targets(found.begin(), found.end());
    auto counter = std::make_shared<int>(0);
    auto pieceDone = [this, counter, total = static_cast<int>(targets.size())] {
        ++*counter;
        // Score is given per two pieces: a group of four scores at the second and fourth and
        // closes the strike at the fourth.
        if (*counter % 2 == 0)
            _AddScore(DataManager::SCORE_FOR_A_PAIR_BY_ROCKET_ITEM);
        if (*counter < total)
            return;
        _rocketG2Views.clear();
        _AfterStrike();
    };
    auto hit = [this, pieceDone](PieceView* target) {
        // A target that is gone still counts, or the total would not be reached and the board
        // would stay dark.
        if (!target) {
            pieceDone();
            return;
        }
        _ShowRocketExplosion(target);
        _CheckAndRemovePieceView(target, pieceDone);
    };
    auto arrived = [this, hit](RocketView* rocket) {
        // Read before the rocket is returned, because returning it clears the path that holds the
        // target.
        PieceView* target = rocket->MovePath() ? rocket->MovePath()->PieceView.Get() : nullptr;
        _ReturnRocket(rocket);
        hit(target);
    };
    for (size_t i = 0; i < targets.size(); ++i) {
        targets[i]->SetIsDark(false);
        // Without a rocket the piece is hit directly, so the count still comes out right.
        if (!_FirePieceViewByRocketG2(targets, static_cast<int>(i), arrived))
            hit(targets[i].Get());
    }
}

// Prepares the curve and starts the launch tween. onComplete is stored in the path and called by
// _UpdateRocketG2Paths on arrival; on false it is not kept, and the caller must handle the hit.
bool GameScene::_FirePieceViewByRocketG2(const PieceViewHandles& pieceViews, int index, std::function<void(RocketView*)> onComplete)
{
    PieceView* target = pieceViews[static_cast<size_t>(index)].Get();
    const int count = static_cast<int>(pieceViews.size());
    // Rocket 0 enters at 0.2 of the top corner's height, rocket 3 at 0.5, so the volley comes in
    // as a ladder.
    const auto [entry, turn] = _RocketEntry(*target, 0.2f + 0.1f * static_cast<float>(index));
    const glm::vec3 targetPosition = _PositionOf(target->GetTransform());
    const glm::vec3 delta = targetPosition - turn;
    const glm::vec3 dir = Unit(delta);
    RocketView* rocket = _TakeRocket(AssetManager::Instance()->TemplateRocketG2View, entry, delta, engine::Random::Range(2.0f, 2.2f));
    if (!rocket)
        return false;
    // In a volley of four the places are 3, 0, 1, 2 and the base wait is max(1 - 0.4, 0.5) = 0.6,
    // so the rockets wait 0.975, 0.6, 0.725 and 0.85.
    const float flight = std::max(0.95f * glm::length(delta) / ReferenceLength(), 0.3f);
    // Rockets leave one after another, starting three places along the volley.
    const float wait = static_cast<float>((index + 3) % count) * 0.125f + std::max(1.0f - 0.1f * static_cast<float>(count), 0.5f);
    // The inner control points are the out-cubic ease's, taken as factors of the way to the target.
    const auto& ease = MyClasses::MyEasing::OUT_CUBIC;
    const glm::vec3 control1 = turn + glm::vec3(ease[0].x * delta.x, ease[0].y * delta.y, 0);
    const glm::vec3 control2 = turn + glm::vec3(ease[1].x * delta.x, ease[1].y * delta.y, 0);
    const glm::vec3 end = targetPosition + ROCKET_G2_OVERSHOOT * glm::vec3(dir.x, dir.y, 0);
    // The path is told the wait plus the launch time, which is when the tween below plays its
    // sound; if one changes without the other, sound and movement come apart.
    rocket->SetMovePathData(target, std::move(onComplete), turn, control1, control2, end, flight, wait + LAUNCH_TIME);
    auto* transform = rocket->GetTransform();
    auto sequence = _LaunchSequence(*rocket, turn);
    sequence.AppendInterval(wait);
    sequence.AppendCallback([] { PlaySound(DataManager::SFX_ROCKET_LAUNCH); });
    // The tween only changes the scale during the flight. The position belongs to the path update,
    // and a move tween here would fight with it.
    sequence.Append(engine::Tweens::Scale(transform, 1.0f, 0.9f * flight));
    _rocketG2Views.emplace_back(rocket);
    return true;
}

// Moves the group rockets along their curves by one frame and lands those that reach or lose their
// target.
void GameScene::_UpdateRocketG2Paths(float deltaTime)
{
    // By index: an arrival may give rockets back or, through a victory, end the whole volley.
    for (size_t i = 0; i < _rocketG2Views.size(); ++i) {
        RocketView* rocket = _rocketG2Views[i].Get();
        RocketView::MovePathData* path = rocket ? rocket->MovePath() : nullptr;
        if (!path)
            continue;
        auto* transform = rocket->GetTransform();
        // When the time is used up or the piece has gone, the rocket skips the flight and lands
        // below, so its arrival is still counted.
        if (path->MoveTime < path->Duration && path->PieceView) {
            path->MoveTime += deltaTime;
            // At or below zero the rocket is still launching or waiting, and its position is left
            // to the launch tween.
            if (path->MoveTime <= 0)
                continue;
            const glm::vec3 previous = transform->LocalPosition();
            const float t = std::clamp(path->MoveTime / path->Duration, 0.0f, 1.0f);
            const float eased = MyClasses::MyEasing::GetTimeByDistance(MyClasses::MyEasing::EEase::InQuad, t);
            const glm::vec3 next = MyClasses::MyBezier::GetCubicBezierPoint(path->BezierPoint1, path->BezierPoint2, path->BezierPoint3, path->BezierPoint4, eased);
            transform->SetLocalPosition(next);
            const float targetX = _PositionOf(path->PieceView->GetTransform()).x;
            // Arrival means passing the target's x within this frame. With the target at 300, a
            // step from 280 to 295 stays on one side and flies on, while 280 to 310 crosses it and
            // lands.
            if ((previous.x > targetX) == (next.x > targetX)) {
                transform->SetLocalEulerAngles(Heading(next - previous));
                continue;
            }
        }
        // An empty callback marks a rocket that has already landed.
        if (!path->OnComplete)
            continue;
        transform->SetLocalPosition(path->BezierPoint4);
        // Moved out before the call, because the callback returns the rocket and clears the path
        // it was stored in.
        auto onComplete = std::move(path->OnComplete);
        path->OnComplete = nullptr;
        onComplete(rocket);
    }
}

// Removes a matched pair of rocket pieces and sends a rocket from each place to another pair. If
// that pair is made of rocket pieces too, it repeats from there; onComplete is passed along and
// runs at the end of the chain.
void GameScene::_FirePieceViewByRocketPiece(PieceView* rocketPieceView1, PieceView* rocketPieceView2, std::function<void()> onComplete)
{
    // Read before the pair is removed, as the rockets start from these places.
    const glm::vec3 from[] = { _PositionOf(rocketPieceView1->GetTransform()), _PositionOf(rocketPieceView2->GetTransform()) };
    _CheckAndRemovePairView(rocketPieceView1, rocketPieceView2, nullptr);
    const int roll = engine::Random::Range(0, 100);
    // The first challenge level shows off chains of rocket pieces.
    const bool isFirstChallenge = DataManager::Instance().GameMode == EGameMode::Challenge && ProfileManager::Instance().ChallengeLevel() == 1;
    const int chance = isFirstChallenge ? 60 : 15;
    std::optional<BoardView::PieceViewPair> pair;
    // A roll under the chance asks for a rocket pair first. Failing that, any other pair is drawn,
    // and only if there is none is a rocket pair taken regardless of the roll.
    if (roll < chance)
        pair = _boardView->GetPairView(PieceIds::ROCKET_PIECE);
    if (!pair)
        pair = _boardView->GetRamdomPairViewExcludeBlock(PieceIds::ROCKET_PIECE);
    if (!pair)
        pair = _boardView->GetPairView(PieceIds::ROCKET_PIECE);
    if (!pair) {
        // With nothing left to strike the chain ends here, and the caller still hears about it.
        onComplete();
        return;
    }
    _boardView->SetDark(true);
    const PieceViewHandles targets { (*pair)[0], (*pair)[1] };
    auto arrived = std::make_shared<int>(0);
    auto onArrived = [this, targets, arrived, onComplete] {
        if (++*arrived < 2)
            return;
        PlaySound(DataManager::SFX_RIGHT_PAIR);
        _boardView->SetDark(false);
        _AddScore(DataManager::SCORE_FOR_A_PAIR_BY_ROCKET_PIECE);
        if (!IsAlive(targets)) {
            onComplete();
            return;
        }
        // Rocket pieces go off instead of just being removed, which is what carries the chain on.
        if (targets[0]->Id() == PieceIds::ROCKET_PIECE)
            _FirePieceViewByRocketPiece(targets[0].Get(), targets[1].Get(), onComplete);
        else
            _CheckAndRemovePairView(targets[0].Get(), targets[1].Get(), onComplete);
    };
    // Fits the small rocket to the board: a piece size of 80 gives a scale of 0.8, and it shrinks
    // to 0.4 in flight.
    const float size = _boardView->PieceSize() / 100.0f;
    const float length = ReferenceLength();
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::Handle<PieceView> target = targets[i];
        const glm::vec3 targetPosition = _PositionOf(target->GetTransform());
        const glm::vec3 dir = Unit(targetPosition - from[i]);
        target->SetIsDark(false);
        const glm::vec3 start = from[i] + MINI_ROCKET_OFFSET * dir;
        RocketView* rocket = _TakeRocket(AssetManager::Instance()->TemplateMiniRocketB1View, start, dir, 0.0f);
        auto hit = [this, target, onArrived] {
            _ShowRocketExplosion(target.Get());
            onArrived();
        };
        // As with the item rockets, a missing template means an immediate hit, not a lost arrival.
        if (!rocket) {
            hit();
            continue;
        }
        const glm::vec3 end = targetPosition + MINI_ROCKET_OFFSET * dir;
        const float flight = std::max(0.6f * glm::length(end - start) / length, 0.175f);
        auto* transform = rocket->GetTransform();
        engine::Handle<RocketView> handle(rocket);
        auto sequence = engine::Tweens::NewSequence();
        sequence.AppendInterval(0.1f);
        sequence.Append(engine::Tweens::Scale(transform, size, 0.2f).SetEase(engine::Ease::OutQuad));
        // The rocket draws back slightly while it grows; the flight starts 0.7 after the launch
        // (0.1 + 0.2 + 0.4).
        sequence.Join(engine::Tweens::LocalMove(transform, start - 0.3f * dir, 0.2f).SetEase(engine::Ease::OutQuad));
        sequence.AppendCallback([handle] {
            if (handle)
                handle->ActiveTrail();
        });
        sequence.AppendInterval(0.4f);
        sequence.Append(engine::Tweens::Scale(transform, size / 2, flight).SetEase(engine::Ease::InSine));
        sequence.Join(engine::Tweens::LocalMove(transform, end, flight).SetEase(engine::Ease::InQuad));
        sequence.SetTarget(transform).OnComplete(_ForThisLevel([this, handle, hit] {
            _ReturnRocket(handle.Get());
            hit();
        }));
    }
}

// Takes one piece off the board and reports after its shrinking time. The board forgets it at
// once, while its view stays until the delay ends.
void GameScene::_CheckAndRemovePieceView(PieceView* pieceView, std::function<void()> onComplete)
{
    const double now = engine::Time::Seconds();
    // A negative time means the sound has not been played yet.
    if (_lastPlayRightPairSoundTime < 0 || now - _lastPlayRightPairSoundTime >= RIGHT_PAIR_SOUND_GAP) {
        PlaySound(DataManager::SFX_RIGHT_PAIR);
        _lastPlayRightPairSoundTime = now;
    }
    engine::Tweens::Scale(pieceView->GetTransform(), 0.0f, PIECE_SCALE_OUT_TIME);
    _boardView->RemovePieceView(pieceView);
    engine::Handle<PieceView> handle(pieceView);
    // On the delay, not on the tween: a killed tween must not leave the volley waiting.
    _Later(PIECE_SCALE_OUT_TIME, [handle, onComplete] {
        // The view may be gone by now, but onComplete must run anyway for the count to finish.
        if (handle)
            handle->GetGameObject()->SetActive(false);
        onComplete();
    });
}

// Closes a strike after its removals. The pieces are refreshed before the board is asked for a
// pair, so that the answer fits what is left.
void GameScene::_AfterStrike()
{
    _boardView->SetDark(false);
    _boardView->RefreshAllPieceViews();
    if (!_boardView->IsHasAvailablePair()) {
        _OnVictory();
        return;
    }
    // Input is unlocked once the pieces have stopped moving, so a new strike cannot pick a piece
    // in motion.
    _boardView->MovePieceViews([this] { _isProcessing = false; });
}

// Gives the point outside the play area where a rocket appears and the point inside where it turns
// to its target. On ten columns, 0 to 4 are hit from the right and 5 to 9 from the left.
std::pair<glm::vec3, glm::vec3> GameScene::_RocketEntry(const PieceView& target, float height) const
{
    const glm::vec3 topRight = _PositionOf(_trfTopRight.Get());
    const glm::vec3 botLeft = _PositionOf(_trfBotLeft.Get());
    // A target in the left half is hit from the right, and the other way round, so rockets cross the board.
    const bool fromRight = target.Col() < _boardView->NumCol() / 2;
    const float y = topRight.y * height;
    if (fromRight)
        return { { topRight.x + SIDE_OFFSET, y, 0 }, { topRight.x - SIDE_OFFSET, y, 0 } };
    return { { botLeft.x - SIDE_OFFSET, y, 0 }, { botLeft.x + SIDE_OFFSET, y, 0 } };
}

// The common start of both item rockets: fly in to the turning point, then switch on the trail.
// The callers append their own wait and flight.
engine::Sequence GameScene::_LaunchSequence(RocketView& rocket, const glm::vec3& turn)
{
    auto* transform = rocket.GetTransform();
    engine::Handle<RocketView> handle(&rocket);
    auto sequence = engine::Tweens::NewSequence();
    // Tying the sequence to the transform is what lets Tweens::Kill stop it when the rocket is
    // returned.
    sequence.SetTarget(transform);
    sequence.Append(engine::Tweens::LocalMove(transform, turn, LAUNCH_TIME).SetEase(engine::Ease::InQuad));
    sequence.AppendCallback([handle] {
        if (handle)
            handle->ActiveTrail();
    });
    return sequence;
}

// Takes a rocket from the pool and readies it, or returns null after logging, which the callers
// treat as a strike without a flight.
RocketView* GameScene::_TakeRocket(const std::shared_ptr<engine::Template>& source, const glm::vec3& position, const glm::vec3& direction, float scale)
{
    engine::GameObject* go = source ? MyClasses::MyPoolManager::Instance()->Use(source) : nullptr;
    RocketView* rocket = go ? go->GetComponent<RocketView>() : nullptr;
    if (!rocket) {
        engine::Log::Error("[GameScene] A rocket template is missing or has no RocketView; the strike lands without a flight");
        // An object without the component still goes back to the pool, or it would be lost to it.
        if (go)
            MyClasses::MyPoolManager::Instance()->Return(go);
        return nullptr;
    }
    auto* transform = go->GetTransform();
    transform->SetParent(mRootObject->GetTransform(), false);
    transform->SetAsLastSibling();
    transform->SetLocalPosition(position);
    transform->SetLocalEulerAngles(Heading(direction));
    transform->SetLocalScale(glm::vec3(scale));
    // A pooled rocket may still carry the trail and path of its last flight.
    rocket->DeactiveTrail();
    rocket->ClearMovePath();
    _rocketViews.emplace_back(rocket);
    return rocket;
}

void GameScene::_ReturnRocket(RocketView* rocket)
{
    if (!rocket)
        return;
    // Stopped before the return, or the old tween would go on moving the object after the pool
    // hands it out again.
    engine::Tweens::Kill(rocket->GetTransform());
    rocket->ClearMovePath();
    // Handles of rockets that no longer exist are swept out along the way.
    std::erase_if(_rocketViews, [rocket](const auto& handle) { return !handle || handle.Get() == rocket; });
    MyClasses::MyPoolManager::Instance()->Return(rocket->GetGameObject());
}

void GameScene::_KillRockets()
{
    // Moved out first: giving a rocket back must not touch the list being walked.
    auto rockets = std::move(_rocketViews);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _rocketViews.clear();
    _rocketG2Views.clear();
    for (auto& handle : rockets)
        if (handle) {
            engine::Tweens::Kill(handle->GetTransform());
            handle->ClearMovePath();
            MyClasses::MyPoolManager::Instance()->Return(handle->GetGameObject());
        }
}

// The hit's explosion belongs to the removal effects; until they are in, a rocket lands without one.
void GameScene::_ShowRocketExplosion(PieceView*) {}

glm::vec3 GameScene::_PositionOf(const engine::Transform* transform) const
{
    if (!transform || !mRootObject)
        return glm::vec3(0.0f);
    // Gives the position in the root's own space, which is where _TakeRocket places the rockets,
    // so pieces, corners and rockets can be compared directly.
    return mRootObject->GetTransform()->InverseTransformPoint(transform->Position());
}

// The generation is copied now and compared when the action runs, so a flight that outlives its
// level does not touch the next one.
std::function<void()> GameScene::_ForThisLevel(std::function<void()> action)
{
    return [this, generation = _generation, action = std::move(action)] {
        if (generation == _generation)
            action();
    };
}

} // namespace Tandeo
