#pragma once
#include "engine/Subscription.h"
#include "framework/ui/MyGuiPopup.h"
#include "game/screens/BannerChoice.h"

#include <memory>
#include <vector>

namespace engine {
class GridLayoutGroup;
struct PointerEventData;
} // namespace engine

namespace MyClasses::UI {
class MyGuiButton;
}

namespace Tandeo {

// The play screen's pause: resume, restart, settings and quit, with the music paused while it is open.
// Which of the play screen's two callbacks runs is decided when the popup has finished hiding, from the
// ones the pressed button left set: resume, else restart, else the main menu. The back key does nothing.
class PausePopup : public MyClasses::UI::MyGuiPopup {
public:
    static constexpr float INHOUSE_BANNER_SCALE_TIME = 0.15f;
    // A banner that finishes loading after the close must not stay up over the board.
    static constexpr float HIDE_BANNER_FIRST_DELAY = 1.0f;
    static constexpr float HIDE_BANNER_SECOND_DELAY = 4.0f;
    static constexpr int RESTART_INTERSTITIAL_LEVEL = 4;
    static constexpr int QUIT_INTERSTITIAL_LEVEL = 5;
    static constexpr float LOADING_INDICATOR_TIMEOUT = 3.0f;

    using MyGuiPopup::MyGuiPopup;

    void SetCallbacks(Action onClickResumeCallback, Action onClickRestartCallback);

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override;
    void OnGuiExit() override;
    bool OnGuiInvisible() override;
    void OnGuiBackKey() override { }

private:
    struct Gate {
        int Level;
        void (*OnStart)();
        void (*OnUnavailable)();
    };

    void _OnClickResume(const engine::PointerEventData& eventData);
    void _OnClickRestart(const engine::PointerEventData& eventData);
    void _OnClickSetting(const engine::PointerEventData& eventData);
    void _OnClickQuit(const engine::PointerEventData& eventData);
    // An interstitial may come before the continuation; the continuation runs once whatever happens.
    void _ShowInterstitialThen(const Gate& gate, Action continuation);
    void _LoadAds();

    engine::Handle<engine::GridLayoutGroup> _gridLayoutGroup;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnResume;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnRestart;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnSetting;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnQuit;
    // The network banner or cross-promotion artwork shown while the popup is open.
    BannerChoice _bannerChoice;
    Action _onClickResumeCallback;
    Action _onClickRestartCallback;
    std::vector<engine::Subscription> _listeners;
    // Ad answers hold it weakly: a popup dropped with its engine scene hears none of them.
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
};

} // namespace Tandeo
