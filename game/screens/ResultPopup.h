#pragma once
#include "engine/Subscription.h"
#include "engine/anim/Tween.h"
#include "framework/MySoundManager.h"
#include "framework/ui/MyGuiPopup.h"
#include "game/ResultModel.h"
#include "game/screens/BannerChoice.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Text;
}

namespace MyClasses::UI {
class MyGuiButton;
}

namespace Tandeo {

// The end of a level, won or lost: the level's result counted up line by line, and the player's choice of
// main menu, retry or next, and share. It is shown with the level's ResultModel and computes nothing;
// every button hands back to the play screen, whose callbacks also close it.
class ResultPopup : public MyClasses::UI::MyGuiPopup {
public:
    using Action = std::function<void()>;

    static constexpr float COUNT_DELAY_TIME = 0.5f;
    static constexpr float COUNT_RATE = 500.0f;
    static constexpr float COUNT_MIN_TIME = 0.5f;
    static constexpr float COUNT_MAX_TIME = 2.0f;

    using MyGuiPopup::MyGuiPopup;

    // A missing retry or next callback hides that button and its background.
    void SetData(bool isShowEffect, Action onClickMainMenuCallback, Action onClickRetryCallback, Action onClickNextCallback,
        Action onClickShareCallback);

    // How long a stage counts: `value` / COUNT_RATE seconds within the bounds.
    static float CountTime(float value);

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override;
    void OnGuiExit() override;
    bool OnGuiInvisible() override;
    // The back key is the main-menu button; the popup never closes itself.
    void OnGuiBackKey() override { _OnClickMainMenu(); }

    // For tests and the player's view.
    engine::Text* LineText(size_t line) const;
    MyClasses::UI::MyGuiButton* ButtonNext() const { return _btnNext.Get(); }
    MyClasses::UI::MyGuiButton* ButtonRetry() const { return _btnRetry.Get(); }
    MyClasses::UI::MyGuiButton* ButtonMainMenu() const { return _btnMainMenu.Get(); }
    MyClasses::UI::MyGuiButton* ButtonShare() const { return _btnShare.Get(); }
    const MyClasses::MySoundManager::SFXChannel& PointSound() const { return _audioSource; }

private:
    const ResultModel& _Result() const;
    void _OnClickMainMenu();
    void _OnClickRetry();
    void _OnClickNext();
    void _OnClickShare();
    void _PreloadAds();
    void _StartFirstStage();
    void _OnFirstStageComplete();
    void _OnTotalComplete();
    void _RestartPointSound();
    void _StopSounds();
    // Stops every running count-up, completing the first stage first when asked; true when one ran.
    bool _StopCounts(bool isCompleteFirstStage);
    void _WriteLines(const std::array<int, 5>& values);
    void _WriteFinalLines();
    void _SetNextEnabled(bool isEnabled);

    engine::Handle<engine::GameObject> _goPapper;
    engine::Handle<engine::GameObject> _goBackgrounRetry;
    engine::Handle<engine::GameObject> _goBackgrounNext;
    // The network banner or a sibling game's artwork, on the way.
    BannerChoice _bannerChoice;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnMainMenu;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnRetry;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnNext;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnShare;
    engine::Handle<engine::Text> _txtTitle;
    // Action, time, item, total and coins lines, in that order.
    std::array<engine::Handle<engine::Text>, 5> _txtLines;
    Action _onClickMainMenuCallback, _onClickRetryCallback, _onClickNextCallback, _onClickShareCallback;
    std::vector<engine::Tween> _tweeners;
    engine::Tween _tweener2;
    engine::Tween _tweener3;
    MyClasses::MySoundManager::SFXChannel _audioSource;
    MyClasses::MySoundManager::SFXChannel _audioSource2;
    bool _isShowEffect { false };
    std::vector<engine::Subscription> _listeners;
};

} // namespace Tandeo
