#include "game/screens/GameScene.h"

#include "game/BoardView.h"

// The play screen's calls into its pause area; it takes them into its own source when it lands.
namespace Tandeo {

void GameScene::OnGuiBackKey() { }
void GameScene::_OnClickPause(const engine::PointerEventData&) { }

} // namespace Tandeo
