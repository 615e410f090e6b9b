#pragma once
#include <any>
#include <functional>
#include <map>
#include <vector>

namespace MyClasses {

// A static bus from integer event ids to callbacks of one untyped argument. Register returns an id
// that the single-callback Unregister takes. Main thread only.
class MyEventEmitter {
public:
    using Callback = std::function<void(const std::any&)>;

    static int Register(int eventID, Callback callback);
    static void Unregister(int eventID);
    static void Unregister(int eventID, int callbackID);
    static void UnregisterAll();
    // Calls the event's callbacks in registration order. The emission works on the list as it was
    // when it started: callbacks registered or unregistered meanwhile take effect from the next one.
    static void Emit(int eventID, const std::any& param);

private:
    struct Entry {
        int Id;
        Callback Call;
    };

    static inline std::map<int, std::vector<Entry>> mEventData;
    static inline int mNextId { 1 };
};

} // namespace MyClasses
