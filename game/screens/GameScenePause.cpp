#include "game/screens/GameScene.h"

#include "engine/GameObject.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/screens/PausePopup.h"
#include "services/CloudManager.h"

#include <memory>

// The pause button and the back key, and what the pause popup's resume and restart lead to.
namespace Tandeo {

namespace {

// The start banner waits hidden for the next level start.
void HideStartBanner(engine::GameObject* root)
{
    if (auto* start = MyClasses::MyUtilities::FindObject(root, "Start"))
        start->SetActive(false);
}

} // namespace

void GameScene::_InitPause()
{
    if (auto* button = _btnPause.Get())
        _pauseListener = button->OnEventPointerClick().AddListener([this](const engine::PointerEventData& data) { _OnClickPause(data); });
}

void GameScene::OnGuiBackKey()
{
    _OnClickPause(engine::PointerEventData {});
}

void GameScene::_OnClickPause(const engine::PointerEventData&)
{
    if (!_isStarted || _isProcessing || !_boardView || !_progressTimerView)
        return;
    auto popup = std::dynamic_pointer_cast<PausePopup>(MyClasses::UI::MyGuiManager::Instance()->ShowPopup(MyClasses::UI::EPopupID::PausePopup));
    if (!popup)
        return;
    CloudManager::LogClickPause();
    _progressTimerView->SetIsCountdown(false);
    _boardView->SetDark(false);
    _boardView->GetGameObject()->SetActive(false);
    const uint32_t generation = _generation;
    popup->SetCallbacks(
        [this, generation] {
            if (generation == _generation)
                _OnPauseResume();
        },
        [this, generation] {
            if (generation == _generation)
                _OnPauseRestart();
        });
}

void GameScene::_OnPauseResume()
{
    CloudManager::LogClickPausePopupResume();
    HideStartBanner(mRootObject.Get());
    _boardView->GetGameObject()->SetActive(true);
    _boardView->RefreshAllPieceViews();
    _progressTimerView->SetIsCountdown(true);
    // A pause may have been long enough for the chains to give up; the app-open one never stopped.
    _RestartAdChains(false);
}

void GameScene::_OnPauseRestart()
{
    CloudManager::LogClickPausePopupRestart();
    // A level given up in its second half counts as lost.
    if (_progressTimerView->RemainingSecond() < _progressTimerView->MaxSecond() / 2)
        ProfileManager::Instance().RecordDefeat(DataManager::Instance().GameMode);
    HideStartBanner(mRootObject.Get());
    _boardView->GetGameObject()->SetActive(true);
    _Restart(false);
    _LoadGame();
}

} // namespace Tandeo
