#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace MyClasses {

// Tells whether the device reaches the internet by pinging well-known DNS resolvers: a periodic
// check that keeps a connected flag current (and reports its next result once to a waiting caller),
// and a one-off check that pings every resolver at once and reports the first answer within a
// time-out. Deadlines run on the scaled game clock, the waits between periodic checks in real time.
//
// The desktop has no unprivileged ICMP echo, so the default ping is a TCP connection attempt to the
// resolver's DNS port: an accepted or refused connection is an answer from the host, a time-out or a
// network error is none. Both the ping and the network query can be replaced (other platforms, tests).
class MyInternetChecking : public engine::Behaviour {
public:
    enum class EFrequency { Never = 0, Always = 1, Regularly = 4, Normally = 8, Occasionally = 12, Rarely = 20 };

    // One echo request: done once answered or failed; the reply time in milliseconds, negative on error.
    struct Ping {
        bool IsDone { false };
        int Time { -1 };
    };
    using Pinger = std::function<std::shared_ptr<Ping>(const std::string& address)>;
    using Reachability = std::function<bool()>;
    using Callback = std::function<void(bool)>;

    static constexpr float MIN_CHECK_TIME = 0.025f;
    static constexpr float CARRY_OVER_SECONDS = 3.0f;
    static constexpr int DNS_PORT = 53;
    static constexpr int TCP_PING_TIMEOUT_MS = 3000;

    static MyInternetChecking* Instance();

    // A TCP connection attempt to `port` of a dotted IPv4 address, made on a background job.
    static Pinger TcpPinger(int port = DNS_PORT, int timeoutMs = TCP_PING_TIMEOUT_MS);
    // Whether a network interface other than the loopback is up.
    static bool HasNetworkInterface();

    float CheckingTime() const { return mCheckTime; }
    // Only while the periodic check runs, its latest result was positive and a network is reachable.
    bool IsConnecting() const;
    // The interval is raised to at least MIN_CHECK_TIME. A given callback replaces a pending one.
    void SetFrequency(float checkTime, Callback firstResultCallback = nullptr);
    // The callback is called exactly once; nothing happens without one.
    void CheckConnection(Callback callback, float timeout = 5);

    void SetPinger(Pinger pinger) { _pinger = std::move(pinger); }
    void SetReachability(Reachability reachability) { _reachability = std::move(reachability); }

protected:
    void Start() override;

private:
    engine::Routine _Ping();
    engine::Routine _PingAll(Callback callback, float timeout);
    bool _IsReachable() const { return _reachability ? _reachability() : true; }
    void _ReportToWaitingCaller();

    std::array<std::string, 4> mGlobalDNSs { "1.1.1.1", "8.8.8.8", "9.9.9.9", "208.67.222.222" };
    std::array<std::string, 3> mLocalDNSs { "203.162.4.191", "210.245.24.20", "203.113.131.1" };
    float mCheckTime { 0 };
    int mGlobalIndex { 0 };
    int mLocalIndex { 0 };
    bool mIsGlobalCheck { true };
    bool mIsConnecting { false };
    float mLastTimePingAllSuccess { -1 };
    Callback mPingCallback;
    Pinger _pinger { TcpPinger() };
    Reachability _reachability { &HasNetworkInterface };

    static inline std::recursive_mutex mSingletonLock;
    static inline engine::Handle<MyInternetChecking> mInstance;
};

} // namespace MyClasses
