/*
 * Mirrors the model's piece records onto pooled views, where a view and its record share the same
 * index. Building a board clears the old views, hands the screen measures to the model, lets it
 * lay out the grid and then takes a view for each record. Moves and reshuffles change the model at
 * once, and the views catch up through tweens and timed callbacks. In the other direction, the
 * views' active state is copied into the model before queries that depend on it. Delayed board
 * work carries the number of its grid and does nothing once a newer grid exists.
 */
#include "game/BoardView.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/anim/Tweens.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyPoolManager.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"
#include "game/AssetManager.h"
#include "game/DataManager.h"
#include "services/CloudManager.h"

#include <algorithm>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(BoardView, "Tandeo::BoardView");

namespace {

void PlaySound(const char* path, float delay = 0) { MyClasses::MySoundManager::Instance()->PlaySFX(path, delay, 1.0f); }

glm::vec3 At(const glm::vec2& position) { return { position.x, position.y, 0.0f }; }

} // namespace

void BoardView::Awake()
{
    // The game mode is read when the report is made, not when the hook is set, so a later change
    // of mode is reported correctly.
    _model.OnLogShuffleTime = [](int level, int time) { CloudManager::LogShuffleTime(static_cast<int>(DataManager::Instance().GameMode), level, time); };
}

// ---- Building ----------------------------------------------------------------------------------------

void BoardView::Create(int level, ELevelRule rule, const BoolGrid& validPoints, const BoolGrid& blockPoints, int numRow, int numCol, int numTimePair,
    int numRocketPair, int numPairLock1, int numLock2, int numNormalType, ClickCallback onClickCallback)
{
    PieceView::UpdateImageId(level);
    Clear();
    _ReadScreenMetrics();
    _model.Create(level, rule, validPoints, blockPoints, numRow, numCol, numTimePair, numRocketPair, numPairLock1, numLock2, numNormalType);
    // Views stay hidden and unplaced here, for the intro to bring in. Load passes true instead and
    // shows its board straight away.
    _BuildViews(onClickCallback, false);
}

void BoardView::Load(int level, ELevelRule rule, IntGrid pieceIdsExcludeBlock, BoolGrid blockPoints, ClickCallback onClickCallback)
{
    PieceView::UpdateImageId(level);
    Clear();
    _ReadScreenMetrics();
    // The model takes over both grids. The views are built afterwards because their size and cells
    // are read back from the model.
    _model.Load(level, rule, std::move(pieceIdsExcludeBlock), std::move(blockPoints));
    _BuildViews(onClickCallback, true);
}

void BoardView::_ReadScreenMetrics()
{
    BoardScreenMetrics metrics;
    glm::vec2 design = MyClasses::UI::MyGuiManager::Instance()->DesignResolution();
    metrics.DesignWidth = design.x;
    metrics.DesignHeight = design.y;
    metrics.DisplayAspectRatio = MyClasses::MyUtilities::GetDeviceDisplayAspectRatio();
    metrics.SafeAreaLongEdge = MyClasses::MyUtilities::GetDeviceSafeAreaLongEdge();
    metrics.ScreenShortEdge = MyClasses::MyUtilities::GetDeviceShortEdge();
    metrics.IsSafeAreaInCenter = MyClasses::MyUtilities::IsDeviceSafeAreaInCenter();
    metrics.IsTablet = MyClasses::MyUtilities::IsTablet();
    _model.SetScreenMetrics(metrics);
}

void BoardView::_BuildViews(const ClickCallback& onClickCallback, bool isPlaced)
{
    // From here on, callbacks still waiting for the previous grid are stale and will not run.
    ++_gridCount;
    auto* pool = MyClasses::MyPoolManager::Instance();
    const auto& pieceTemplate = AssetManager::Instance()->TemplatePieceView;
    const float size = _model.PieceSize();
    const auto& records = _model.Pieces();
    // The slots are filled by record index below, not in loop order. A slot stays null if no view
    // could be taken, so other methods test each handle before using it.
    _pieceViews.assign(records.size(), nullptr);
    // Fill order, top row first, so that the views' drawing order is the one the board was dealt in.
    for (int row = _model.NumRow() - 1; row >= 0; --row)
        for (int col = 0; col < _model.NumCol(); ++col) {
            const int index = _model.IndexOf(row, col);
            const PieceRecord& record = records[static_cast<size_t>(index)];
            engine::GameObject* go = pieceTemplate ? pool->Use(pieceTemplate) : nullptr;
            auto* view = go ? go->GetComponent<PieceView>() : nullptr;
            if (!view) {
                engine::Log::Error("[BoardView] Create(): the piece view template is missing or has no PieceView");
                continue;
            }
            go->SetActive(isPlaced && record.Id != PieceView::EMPTY_PIECE);
            auto* transform = go->GetTransform();
            transform->SetParent(_trfPieceGroup.Get(), false);
            if (isPlaced)
                transform->SetLocalPosition(At(GetPosition(record.Row, record.Col)));
            transform->SetLocalEulerAngles(glm::vec3(0.0f));
            transform->SetLocalScale(glm::vec3(1.0f));
            view->SetSize({ size, size });
            view->SetRow(record.Row);
            view->SetCol(record.Col);
            view->SetId(record.Id);
            // A view from the pool may still wear the marks of the previous board.
            view->SetIsSelect(false);
            view->SetIsSuggest(false);
            view->SetIsDark(false);
            if (record.Id > 0)
                view->SetFixedBackground(record.IsFixed);
            auto& click = view->Button()->OnEventPointerClick();
            // A pooled button can still hold listeners from its last use, which would answer a tap
            // a second time.
            click.RemoveAllListeners();
            if (onClickCallback)
                _clickSubscriptions.push_back(click.AddListener(onClickCallback));
            _pieceViews[static_cast<size_t>(index)] = view;
        }
    _TakeShownFromViews();
}

// Tweens are killed before a view goes back to the pool, or they would go on moving it for its
// next user. The grid number does not change here, so delayed work becomes stale only when the
// next grid is built.
void BoardView::Clear()
{
    auto* pool = MyClasses::MyPoolManager::Instance();
    for (auto& view : _pieceViews)
        if (view) {
            engine::Tweens::Kill(view->GetTransform());
            pool->Return(view->GetGameObject());
        }
    _pieceViews.clear();
    _movedPieceViews.clear();
    _clickSubscriptions.clear();
}

// A null view or one that is not on this board is ignored. The game object is left active, as only
// the id is emptied.
void BoardView::RemovePieceView(PieceView* view)
{
    const int index = _IndexOf(view);
    if (index < 0)
        return;
    _model.RemovePieceView(index);
    view->SetId(PieceView::EMPTY_PIECE);
}

void BoardView::RefreshAllPieceViews()
{
    for (size_t i = 0; i < _pieceViews.size(); ++i) {
        PieceView* view = _pieceViews[i].Get();
        if (!view)
            continue;
        // The id goes from view to model, the reverse of a reshuffle. It is read again after SetId
        // so that the model gets the value the view ended up with, and the model's own refresh
        // runs once all ids are in.
        view->SetId(view->Id());
        _model.SetPieceId(static_cast<int>(i), view->Id());
    }
    _model.RefreshAllPieceViews();
    _TakeShownFromViews();
}

void BoardView::ResetAllPieceViews()
{
    for (auto& view : _pieceViews)
        if (view) {
            // A killed tween leaves the scale where it stopped, for instance at 0.4 halfway
            // through a reshuffle, so the scale is set back to 1 by hand.
            engine::Tweens::Kill(view->GetTransform());
            view->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        }
}

// ---- Reshuffle and moves -----------------------------------------------------------------------------

void BoardView::Shuffle(int time)
{
    const auto& result = _model.Shuffle(time);
    _ShowDeal(result.RemovedBlocks);
}

void BoardView::_ShowDeal(const std::vector<int>& removedBlocks)
{
    const auto& records = _model.Pieces();
    // Only records with an id above 0 are copied to their views. Cleared blocks are therefore
    // handled by index in the second loop, which also hides them.
    for (size_t i = 0; i < _pieceViews.size(); ++i)
        if (PieceView* view = _pieceViews[i].Get(); view && records[i].Id > 0)
            view->SetId(records[i].Id);
    for (int index : removedBlocks)
        if (PieceView* view = _ViewAt(index)) {
            view->SetId(PieceView::EMPTY_PIECE);
            view->GetGameObject()->SetActive(false);
        }
}

void BoardView::PlayShuffleEffect(std::function<void()> onComplete)
{
    PlaySound(DataManager::SFX_SHUFFLE);
    for (auto& handle : _pieceViews) {
        PieceView* view = handle.Get();
        if (!view || view->Id() <= 0)
            continue;
        auto* transform = view->GetTransform();
        // A second reshuffle may start while the first still plays. Stopping the old tweens and
        // levelling the rotation lets the new shake start from an upright piece.
        engine::Tweens::Kill(transform);
        transform->SetLocalEulerAngles(glm::vec3(0.0f));
        // Turning about the screen's axis only: the pieces are flat pictures.
        engine::Tweens::ShakeRotation(transform, BoardModel::SHUFFLE_SHAKE_TIME, { 0.0f, 0.0f, 90.0f }, 10, 90.0f, true);
        // The grow step starts only after the shrink has ended, and the view may be gone by then,
        // so the callback holds a handle and not a raw pointer.
        engine::Handle<engine::Transform> target(transform);
        engine::Tweens::Scale(transform, 0.0f, BoardModel::SHUFFLE_SHRINK_TIME).OnComplete([target] {
            if (target)
                engine::Tweens::Scale(target.Get(), 1.0f, BoardModel::SHUFFLE_GROW_TIME).SetEase(engine::Ease::OutQuad);
        });
        view->Refresh();
    }
    // The completion waits for the shrink and grow times together on a timer of its own, so it
    // also runs when no piece was there to animate.
    if (onComplete)
        _AfterDelay(SHUFFLE_EFFECT_TIME, std::move(onComplete));
}

const std::vector<PieceView*>& BoardView::MovePieceViews(std::function<void()> onComplete)
{
    // The model is already in its final state after this call, including any reshuffle the move
    // led to. All that follows only brings the screen up to date.
    const MoveResult& result = _model.MovePieceViews();
    _movedPieceViews.clear();
    for (const PieceMove& move : result.Moves) {
        PieceView* view = _ViewAt(move.Index);
        if (!view)
            continue;
        view->SetRow(move.To.Row);
        view->SetCol(move.To.Col);
        // A piece that wraps around crosses the others on its way, so it is drawn on top of them.
        if (move.IsWrapped)
            view->GetTransform()->SetAsLastSibling();
        _movedPieceViews.push_back(view);
    }
    for (PieceView* view : _movedPieceViews)
        if (view->GetGameObject()->ActiveSelf())
            engine::Tweens::LocalMove(view->GetTransform(), At(GetPosition(view->Row(), view->Col())), result.MoveTime);

    const bool isShuffled = result.Shuffle.IsShuffled();
    // The removed blocks are copied because the result belongs to the model and may be overwritten
    // before this runs. After a reshuffle, onComplete is passed on and runs only when the shuffle
    // effect is over.
    auto finish = [this, isShuffled, removed = result.Shuffle.RemovedBlocks, onComplete = std::move(onComplete)]() mutable {
        if (!isShuffled) {
            if (onComplete)
                onComplete();
            return;
        }
        _ShowDeal(removed);
        PlayShuffleEffect(std::move(onComplete));
    };
    // With nothing to move there is no wait: without a reshuffle, onComplete runs before this
    // method returns.
    if (result.Moves.empty()) {
        finish();
        return _movedPieceViews;
    }
    // Handles replace the raw pointers for the wait, since a view can be destroyed before the move
    // time is over.
    std::vector<engine::Handle<PieceView>> moved(_movedPieceViews.begin(), _movedPieceViews.end());
    _AfterDelay(result.MoveTime, [this, moved, isShuffled, finish = std::move(finish)]() mutable {
        // Whatever became of the tweens, the pieces end on their cells.
        for (auto& view : moved)
            if (view)
                view->GetTransform()->SetLocalPosition(At(GetPosition(view->Row(), view->Col())));
        if (isShuffled)
            _AfterFrames(BoardModel::SHUFFLE_DELAY_FRAMES, std::move(finish));
        else
            finish();
    });
    return _movedPieceViews;
}

// ---- Queries -----------------------------------------------------------------------------------------

std::optional<BoardView::PieceViewPair> BoardView::GetPairView(int id)
{
    // Pieces may have been hidden since the last query, and the model learns of it only through
    // this copy.
    _TakeShownFromViews();
    return _Pair(_model.GetPairView(id));
}

std::optional<BoardView::PieceViewPair> BoardView::GetValidPairView() { return _Pair(_model.GetValidPairView()); }

std::optional<BoardView::PieceViewPair> BoardView::GetValidLockPairView() { return _Pair(_model.GetValidLockPairView()); }

std::optional<BoardView::PieceViewPair> BoardView::GetRamdomPairViewExcludeBlock(int exceptedId)
{
    _TakeShownFromViews();
    return _Pair(_model.GetRamdomPairViewExcludeBlock(exceptedId));
}

std::vector<PieceView*> BoardView::GetPieceViews(PieceView* view)
{
    const int index = _IndexOf(view);
    return index < 0 ? std::vector<PieceView*> {} : _Views(_model.GetPieceViews(index));
}

std::vector<PieceView*> BoardView::GetTheMostCrowdedPieceViews(int exceptedId)
{
    _TakeShownFromViews();
    return _Views(_model.GetTheMostCrowdedPieceViews(exceptedId));
}

bool BoardView::SetAim(bool isAim)
{
    _TakeShownFromViews();
    const bool result = _model.SetAim(isAim);
    const auto& records = _model.Pieces();
    for (size_t i = 0; i < _pieceViews.size(); ++i)
        if (PieceView* view = _pieceViews[i].Get(); view && view->GetGameObject()->ActiveInHierarchy())
            view->SetIsSuggest(records[i].IsSuggest);
    return result;
}

void BoardView::SetDark(bool isDark)
{
    _TakeShownFromViews();
    _model.SetDark(isDark);
    for (auto& view : _pieceViews)
        if (view && view->GetGameObject()->ActiveInHierarchy())
            view->SetIsDark(isDark);
}

void BoardView::Shake()
{
    MyClasses::MySoundManager::Instance()->Vibrate();
    engine::Transform* group = _trfPieceGroup.Get();
    if (!group)
        return;
    // The whole group is shaken, so tweens on single pieces go on undisturbed. The return to zero
    // at the end also removes an offset left by an earlier shake that was stopped halfway.
    engine::Tweens::Kill(group);
    engine::Handle<engine::Transform> target(group);
    MyClasses::MyCoroutiner::ExcuteAfterDelayFrame(SHAKE_DELAY_FRAMES, [target] {
        if (!target)
            return;
        engine::Tweens::ShakePosition(target.Get(), SHAKE_TIME, { SHAKE_STRENGTH, SHAKE_STRENGTH, 0.0f }, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true, true)
            .OnComplete([target] {
                if (target)
                    target->SetLocalPosition(glm::vec3(0.0f));
            });
    });
}

// ---- Helpers -----------------------------------------------------------------------------------------

PieceView* BoardView::_ViewAt(std::optional<int> index) const
{
    if (!index || *index < 0 || static_cast<size_t>(*index) >= _pieceViews.size())
        return nullptr;
    return _pieceViews[static_cast<size_t>(*index)].Get();
}

std::optional<BoardView::PieceViewPair> BoardView::_Pair(const std::optional<PiecePair>& pair) const
{
    if (!pair)
        return std::nullopt;
    // A found pair can still hold a null pointer if one of its slots has no view.
    return PieceViewPair { _ViewAt((*pair)[0]), _ViewAt((*pair)[1]) };
}

std::vector<PieceView*> BoardView::_Views(const std::vector<int>& indices) const
{
    std::vector<PieceView*> views;
    views.reserve(indices.size());
    for (int index : indices)
        views.push_back(_ViewAt(index));
    return views;
}

int BoardView::_IndexOf(const PieceView* view) const
{
    // Without this test a null argument would match the first empty slot and return its index.
    if (!view)
        return -1;
    for (size_t i = 0; i < _pieceViews.size(); ++i)
        if (_pieceViews[i].Get() == view)
            return static_cast<int>(i);
    return -1;
}

void BoardView::_TakeShownFromViews()
{
    // ActiveSelf ignores the parents, so hiding the whole group does not make its pieces count as
    // removed.
    for (size_t i = 0; i < _pieceViews.size(); ++i)
        if (PieceView* view = _pieceViews[i].Get())
            _model.SetPieceShown(static_cast<int>(i), view->GetGameObject()->ActiveSelf());
}

std::function<void()> BoardView::_ForThisGrid(std::function<void()> action)
{
    engine::Handle<BoardView> self(this);
    const uint32_t grid = _gridCount;
    // Work scheduled under grid 3 finds 4 after the next build and is dropped. The handle covers
    // the case where the board itself is gone. The action is called unchecked, so callers must not
    // pass an empty function.
    return [self, grid, action = std::move(action)] {
        if (self && self->_gridCount == grid)
            action();
    };
}

void BoardView::_AfterDelay(float seconds, std::function<void()> action)
{
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(seconds, _ForThisGrid(std::move(action)));
}

void BoardView::_AfterFrames(int frames, std::function<void()> action)
{
    MyClasses::MyCoroutiner::ExcuteAfterDelayFrame(frames, _ForThisGrid(std::move(action)));
}

void BoardView::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "_trfPieceGroup", _trfPieceGroup); }

} // namespace Tandeo
