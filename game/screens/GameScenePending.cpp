#include "game/screens/GameScene.h"

#include "game/BoardView.h"
#include "game/ProgressTimerView.h"

// The play screen's calls into its items, pause and level-end areas. Each area that lands takes its
// functions from here into its own source; until then the level plays without that area.
namespace Tandeo {

// Items and rockets
void GameScene::_LoadItemButtons(bool) { }
void GameScene::_RefillItemButtons() { }
void GameScene::_OnClickHourglass(const engine::PointerEventData&) { }
void GameScene::_OnClickRocketB1(const engine::PointerEventData&) { }
void GameScene::_OnClickRocketG2(const engine::PointerEventData&) { }
void GameScene::_UpdateRocketG2Paths(float) { }
void GameScene::_FirePieceViewByRocketPiece(PieceView* first, PieceView* second, std::function<void()> onComplete)
{
    _CheckAndRemovePairView(first, second, std::move(onComplete));
}

// Pause and the back key
void GameScene::OnGuiBackKey() { }
void GameScene::_OnClickPause(const engine::PointerEventData&) { }

// Extra time and the ad preload chains
void GameScene::_OfferSurvivalExtraTime() { }
void GameScene::_LoadRewardedVideo(int) { }
void GameScene::_LoadInterstitial(int) { }
void GameScene::_LoadAppOpenAds(int) { }

} // namespace Tandeo
