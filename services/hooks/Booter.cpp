#include "services/hooks/Booter.h"

#include "engine/PersistentEvent.h"
#include "engine/Registry.h"
#include "framework/MyCoroutiner.h"
#include "game/ProfileManager.h"
#include "services/CloudManager.h"
#include "services/GameServicesManager.h"
#include "services/MyAdsManager.h"
#include "services/hooks/ProfileRestore.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(Booter, "Tandeo::Booter");
ENGINE_REGISTER_METHOD(Booter, "Tandeo::Booter", OnPreLoad);
ENGINE_REGISTER_METHOD(Booter, "Tandeo::Booter", OnPostLoad);

namespace {
constexpr float ANALYTICS_DELAY_SECOND = 1.0f;
} // namespace

void Booter::OnPostLoad()
{
    // The profile hands its levels to the game services when it is made: made first, the scores posted
    // after sign-in are the player's, not those of a profile nobody has asked for yet.
    ProfileManager::Instance();
    CloudManager::LoadDefaultConfig();
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(ANALYTICS_DELAY_SECOND, [] { CloudManager::Init(); });
    MyAdsManager::Instance()->Initialize([] { });
    GameServicesManager::SetRestore(ProfileRestore::Hook());
    GameServicesManager::Init([] {
        GameServicesManager::PostLeaderboardClassic();
        GameServicesManager::PostLeaderboardSurvival();
        GameServicesManager::PostLeaderboardChallenge();
    });
}

} // namespace Tandeo
