/*
 * Reports enabled changes and destruction to Lifecycle, and creates the routine host on demand.
 */
#include "engine/Behaviour.h"

#include "engine/Lifecycle.h"
#include "engine/Routine.h"

namespace engine {

Behaviour::~Behaviour() { Lifecycle::Forget(this); }

void Behaviour::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    // Stored before the refresh, which receives only the pointer.
    _enabled = enabled;
    Lifecycle::RefreshBehaviour(this);
}

RoutineHost& Behaviour::Routines()
{
    if (!_routines)
        _routines = std::make_unique<RoutineHost>(this);
    return *_routines;
}

} // namespace engine
