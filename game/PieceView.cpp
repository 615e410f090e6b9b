/*
 * Shows one board cell and keeps its id, lock level and picture in step. SetId is the main way in:
 * it normalizes the id, chooses the blocked look, the special picture or the kind's own picture,
 * then hands the lock level to SetLock, which plays the matching state. Unlock plays a crack and
 * lowers the lock later, provided the view still shows the same piece. The special picture is
 * borrowed from a pool and handed back when the cell becomes a block or an ordinary kind.
 */
#include "game/PieceView.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyPoolManager.h"
#include "game/AssetManager.h"

#include <algorithm>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(PieceView, "Tandeo::PieceView");

namespace {

const std::string LOCK_STATE_PREFIX = "Lock_";
const std::string CRACK_ONE_STATE = "Lock_1_0";
const std::string CRACK_TWO_STATE_PREFIX = "Lock_2_1__";
constexpr int32_t CRACK_TWO_VARIANTS = 4;

// The kind's alternative picture when this level uses it, else none.
std::shared_ptr<engine::Sprite> AlternateSprite(const AssetManager& assets, int32_t kind, const bool* const flags[8])
{
    // KINDS, the sprites and the caller's flags are matched by index, so a new kind has to go into
    // the same place in all three.
    static constexpr int32_t KINDS[8] = { 5, 6, 13, 18, 28, 36, 43, 57 };
    const LazySprite* sprites[8] = { &assets.SpritePiece5b, &assets.SpritePiece6b, &assets.SpritePiece13b, &assets.SpritePiece18b,
        &assets.SpritePiece28b, &assets.SpritePiece36b, &assets.SpritePiece43b, &assets.SpritePiece57b };
    for (int i = 0; i < 8; ++i)
        if (KINDS[i] == kind && *flags[i])
            return sprites[i]->Get();
    return nullptr;
}

} // namespace

int32_t PieceView::Id() const
{
    // A positive id is rebuilt from its kind and the current lock, so kind 5 with lock 2 gives
    // 205. Empty and blocked cells report their bare id.
    return _id <= 0 ? _id : WithLock(_id, _lock);
}

void PieceView::SetId(int32_t value)
{
    // A damaged save may hold ids without a kind (a bare lock, a negative number): those are empty cells,
    // as the board reads them.
    value = Normalize(value);
    if (value == BLOCK_PIECE) {
        _ReturnSpecialImage();
        _id = BLOCK_PIECE;
        if (_btnMain)
            _btnMain->SetEnable(false);
        Show(_goBlock, true);
        if (_imgPiece)
            _imgPiece->GetGameObject()->SetActive(false);
        // The block's id survives this call, since SetLock adds a lock level to positive ids only.
        SetLock(0);
        _isSpecialId = false;
        return;
    }
    // The bare kind is kept until SetLock at the end adds the lock level again: 105 becomes 5
    // here, which is what the special-kind test and the picture lookup need, and then 105.
    _id = GetKind(value);
    if (_id > 0) {
        // The special kind is tested first, so it wins over an alternative picture for the same
        // kind.
        if (_id == _specialId)
            _ShowSpecialImage();
        else
            _ShowKindPicture(_id);
    }
    if (_imgPiece)
        _imgPiece->GetGameObject()->SetActive(true);
    if (_btnMain)
        _btnMain->SetEnable(true);
    Show(_goBlock, false);
    SetLock(GetLock(value));
}

void PieceView::SetLock(int32_t value)
{
    _lock = std::clamp(value, 0, MAX_LOCK);
    _PlayLockState(LOCK_STATE_PREFIX + std::to_string(_lock));
    if (_id > 0)
        _id = WithLock(_id, _lock);
}

void PieceView::_ShowSpecialImage()
{
    if (_imgPiece)
        _imgPiece->SetEnabled(false);
    // A view that still holds its special picture uses it again and does not take a second one
    // from the pool.
    if (!_goHolidayImage) {
        auto* assets = AssetManager::Instance();
        auto* go = assets->TemplateDefaultPieceViewImage ? MyClasses::MyPoolManager::Instance()->Use(assets->TemplateDefaultPieceViewImage) : nullptr;
        if (go && _imgPiece)
            go->GetTransform()->SetParent(_imgPiece->GetTransform(), false);
        _goHolidayImage = go;
    }
    // Scaled each time, since a view from the pool may hold the picture from a board of another cell size.
    if (_goHolidayImage) {
        float width = _rect ? _rect->SizeDelta().x : SPECIAL_IMAGE_BASE_WIDTH;
        _goHolidayImage->GetTransform()->SetLocalScale(glm::vec3(width / SPECIAL_IMAGE_BASE_WIDTH));
    }
    Show(_goHolidayImage, true);
    _isSpecialId = true;
}

void PieceView::_ReturnSpecialImage()
{
    if (!_goHolidayImage)
        return;
    // Only a picture that is still switched on goes back to the pool; in either case the view lets
    // go of it.
    if (_goHolidayImage->ActiveSelf())
        MyClasses::MyPoolManager::Instance()->Return(_goHolidayImage.Get());
    _goHolidayImage = nullptr;
}

void PieceView::_ShowKindPicture(int32_t kind)
{
    _ReturnSpecialImage();
    _isSpecialId = false;
    if (!_imgPiece)
        return;
    // Undoes the switch-off from _ShowSpecialImage, without which an ordinary kind would stay
    // invisible after a special one.
    _imgPiece->SetEnabled(true);
    auto* assets = AssetManager::Instance();
    const bool* const flags[8] = { &_isUse5b, &_isUse6b, &_isUse13b, &_isUse18b, &_isUse28b, &_isUse36b, &_isUse43b, &_isUse57b };
    auto sprite = AlternateSprite(*assets, kind, flags);
    if (!sprite) {
        // A damaged save can name kinds no picture exists for: such a piece shows an empty cell.
        bool inTable = kind >= 1 && static_cast<size_t>(kind) <= assets->SpritePieces.size();
        if (!inTable)
            engine::Log::Warning("[PieceView] SetId(): no picture for kind " + std::to_string(kind));
        // Kinds count from 1 and the table from 0, so kind 5 takes entry 4.
        sprite = inTable ? assets->SpritePieces[static_cast<size_t>(kind - 1)].Get() : nullptr;
    }
    _imgPiece->SetSprite(std::move(sprite));
}

void PieceView::SetSize(const glm::vec2& size)
{
    if (_rect)
        _rect->SetSizeDelta(size);
}

void PieceView::SetFixedBackground(bool isFixed)
{
    if (_imgBackground)
        _imgBackground->SetSprite(AssetManager::Instance()->GetSpritePieceBackground(isFixed));
}

void PieceView::Refresh() { _PlayLockState(LOCK_STATE_PREFIX + std::to_string(_lock)); }

void PieceView::Unlock(float duration, std::function<void()> onComplete)
{
    // A clip that lasts one second at normal speed then fills the duration exactly: 0.5 seconds
    // gives speed 2. The test also keeps a zero duration out of the division.
    if (_animator && duration > 0)
        _animator->SetSpeed(1.0f / duration);
    if (_lock >= 2)
        _PlayLockState(CRACK_TWO_STATE_PREFIX + std::to_string(engine::Random::Range(0, CRACK_TWO_VARIANTS)));
    else
        _PlayLockState(CRACK_ONE_STATE);
    // The callback holds a handle and not a bare pointer, because the view may be destroyed during
    // the wait. Id() includes the lock level, so a lock changed in the meantime drops the crack as
    // well.
    engine::Handle<PieceView> self(this);
    int32_t startedId = Id();
    uint32_t startedShow = _showCount;
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(duration, [self, startedId, startedShow, onComplete = std::move(onComplete)] {
        PieceView* view = self.Get();
        if (!view || view->_showCount != startedShow || view->Id() != startedId)
            return;
        // The lock is lowered before the callback runs, so onComplete already sees the new id, for
        // example 105 after 205.
        view->SetLock(view->_lock - 1);
        if (onComplete)
            onComplete();
    });
}

std::string PieceView::ToString() const { return std::to_string(_id) + "(" + std::to_string(_row) + "," + std::to_string(_col) + ")"; }

// The results are static and shared by all views. A view that already shows a piece keeps its
// picture until its next SetId, so the draw belongs before a level's ids are dealt.
void PieceView::UpdateImageId(int32_t level)
{
    auto below = [](int32_t threshold) { return engine::Random::Range(0, 100) < threshold; };
    _isUse5b = below(15);
    _isUse6b = below(30);
    _isUse13b = below(30);
    _isUse18b = below(30);
    _isUse28b = below(30);
    _isUse36b = below(25);
    _isUse43b = below(30);
    _isUse57b = below(50);
    // For levels from 0 up this gives kinds 3 to 9 in turn: level 10 gives 6.
    _specialId = level % 7 + 3;
}

void PieceView::OnDisable()
{
    // Only the view's own switch counts: a board hidden behind a popup still shows its pieces.
    if (!GetGameObject()->ActiveSelf())
        ++_showCount;
}

void PieceView::Show(const engine::Handle<engine::GameObject>& go, bool isShown)
{
    if (go)
        go->SetActive(isShown);
}

void PieceView::_PlayLockState(const std::string& state)
{
    if (_animator)
        _animator->Play(state);
}

void PieceView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_rect", _rect);
    engine::Field(v, "_btnMain", _btnMain);
    engine::Field(v, "_animator", _animator);
    engine::Field(v, "_imgBackground", _imgBackground);
    engine::Field(v, "_imgPiece", _imgPiece);
    engine::Field(v, "_goBlock", _goBlock);
    engine::Field(v, "_goDark", _goDark);
    engine::Field(v, "_goSuggest", _goSuggest);
    engine::Field(v, "_goSelect", _goSelect);
    engine::Field(v, "_row", _row);
    engine::Field(v, "_col", _col);
    engine::Field(v, "_id", _id);
    engine::Field(v, "_lock", _lock);
    engine::Field(v, "IsSpecialId", _isSpecialId);
}

} // namespace Tandeo
