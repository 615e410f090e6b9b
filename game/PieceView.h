#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "framework/ui/MyGuiButton.h"
#include "game/PieceIds.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace Tandeo {

// One board cell: its id (kind plus locks), its current row and column, the kind's picture, the blocked
// look, the lock states and the selection, suggestion and darkening overlays. Its button reports taps.
class PieceView : public engine::Behaviour, public PieceIds {
public:
    // The special picture's template is laid out for a cell this wide.
    static constexpr float SPECIAL_IMAGE_BASE_WIDTH = 160.0f;

    int32_t Id() const;
    void SetId(int32_t value);
    int32_t Lock() const { return _lock; }
    void SetLock(int32_t value);
    int32_t Row() const { return _row; }
    void SetRow(int32_t row) { _row = row; }
    int32_t Col() const { return _col; }
    void SetCol(int32_t col) { _col = col; }

    bool IsSelect() const { return IsShown(_goSelect); }
    void SetIsSelect(bool value) { Show(_goSelect, value); }
    bool IsSuggest() const { return IsShown(_goSuggest); }
    void SetIsSuggest(bool value) { Show(_goSuggest, value); }
    bool IsDark() const { return IsShown(_goDark); }
    void SetIsDark(bool value) { Show(_goDark, value); }
    bool IsSpecialId() const { return _isSpecialId; }
    void SetIsSpecialId(bool value) { _isSpecialId = value; }

    void SetSize(const glm::vec2& size);
    MyClasses::UI::MyGuiButton* Button() const { return _btnMain.Get(); }
    engine::GameObject* SpecialImage() const { return _goHolidayImage.Get(); }

    void SetFixedBackground(bool isFixed);
    // Plays the current lock state again.
    void Refresh();
    // Cracks one lock level over `duration` seconds of game time, then runs onComplete. When the view no
    // longer shows the piece it was started for (handed to another board, removed, dealt a new id), the
    // crack is dropped without touching the view or calling onComplete: both belong to a board that is gone.
    void Unlock(float duration, std::function<void()> onComplete);
    std::string ToString() const;

    // Draws, once per level, which kinds show their alternative picture and which kind is special.
    static void UpdateImageId(int32_t level);
    static int32_t SpecialId() { return _specialId; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnDisable() override;

private:
    static bool IsShown(const engine::Handle<engine::GameObject>& go) { return go && go->ActiveSelf(); }
    static void Show(const engine::Handle<engine::GameObject>& go, bool isShown);
    void _PlayLockState(const std::string& state);
    void _ShowSpecialImage();
    void _ReturnSpecialImage();
    void _ShowKindPicture(int32_t kind);

    engine::Handle<engine::RectTransform> _rect;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnMain;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Image> _imgBackground;
    engine::Handle<engine::Image> _imgPiece;
    engine::Handle<engine::GameObject> _goHolidayImage;
    engine::Handle<engine::GameObject> _goBlock;
    engine::Handle<engine::GameObject> _goDark;
    engine::Handle<engine::GameObject> _goSuggest;
    engine::Handle<engine::GameObject> _goSelect;
    int32_t _row { 0 };
    int32_t _col { 0 };
    int32_t _id { 0 };
    int32_t _lock { 0 };
    bool _isSpecialId { false };
    // Grows each time the view stops showing a piece (hidden, or parked in the pool), so that a delayed
    // unlock can tell its piece is gone even when the next one has the same id.
    uint32_t _showCount { 0 };

    static inline bool _isUse5b { false };
    static inline bool _isUse6b { false };
    static inline bool _isUse13b { false };
    static inline bool _isUse18b { false };
    static inline bool _isUse28b { false };
    static inline bool _isUse36b { false };
    static inline bool _isUse43b { false };
    static inline bool _isUse57b { false };
    static inline int32_t _specialId { 0 };
};

} // namespace Tandeo
