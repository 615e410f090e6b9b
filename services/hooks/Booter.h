#pragma once
#include "engine/Behaviour.h"

namespace Tandeo {

// Bound in the first engine scene to the boot component's events: starts the game's outside services
// once per run. It keeps no state; each service keeps its own. The desktop has no cloud-services layer
// beneath the services, so there is nothing to start when the component itself starts.
class Booter : public engine::Behaviour {
public:
    void OnPreLoad() { }
    // Remote-configuration defaults, analytics a second of game time later, the ads, then the silent
    // sign-in whose completion posts the three leaderboard scores. Nothing here waits for an answer.
    void OnPostLoad();
};

} // namespace Tandeo
