/*
 * Keeps a list of callbacks for each event id and calls them with the emitted value. Emit walks a
 * copy of the list, so a callback unregistered during an emission is still called in that round.
 */
#include "framework/MyEventEmitter.h"

#include <algorithm>

namespace MyClasses {

int MyEventEmitter::Register(int eventID, Callback callback)
{
    // The counter is shared by all events and UnregisterAll does not reset it, so an old id does
    // not match a later registration.
    int id = mNextId++;
    mEventData[eventID].push_back(Entry { id, std::move(callback) });
    return id;
}

void MyEventEmitter::Unregister(int eventID) { mEventData.erase(eventID); }

void MyEventEmitter::Unregister(int eventID, int callbackID)
{
    auto found = mEventData.find(eventID);
    if (found == mEventData.end())
        return;
    auto& list = found->second;
    auto entry = std::find_if(list.begin(), list.end(), [callbackID](const Entry& e) { return e.Id == callbackID; });
    if (entry != list.end())
        list.erase(entry);
}

void MyEventEmitter::UnregisterAll() { mEventData.clear(); }

void MyEventEmitter::Emit(int eventID, const std::any& param)
{
    auto found = mEventData.find(eventID);
    if (found == mEventData.end())
        return;
    // A copy: a callback may change this list, or the whole map, while we walk it.
    std::vector<Entry> snapshot = found->second;
    // Empty callbacks are skipped, since calling an empty std::function throws.
    for (const Entry& entry : snapshot)
        if (entry.Call)
            entry.Call(param);
}

} // namespace MyClasses
