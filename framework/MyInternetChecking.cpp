#include "framework/MyInternetChecking.h"

#include "engine/MainThread.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "framework/MyComponentSingleton.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyInternetChecking, "MyClasses::MyInternetChecking");

namespace {

constexpr float START_TIMEOUT = 1.0f;
constexpr float TIMEOUT_STEP = 0.25f;
constexpr float MAX_TIMEOUT = 3.0f;

// Milliseconds until the host answered (accepted or refused), or -1.
int TcpPing(const std::string& address, int port, int timeoutMs)
{
    sockaddr_in target {};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
        return -1;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    auto start = std::chrono::steady_clock::now();
    int result = -1;
    int rc = connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    int error = rc == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        pollfd waiting { fd, POLLOUT, 0 };
        if (poll(&waiting, 1, timeoutMs) == 1) {
            socklen_t length = sizeof error;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        } else {
            error = ETIMEDOUT;
        }
    }
    if (error == 0 || error == ECONNREFUSED)
        result = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    close(fd);
    return result;
}

} // namespace

MyInternetChecking* MyInternetChecking::Instance() { return detail::FindOrCreateComponent<MyInternetChecking>(mInstance, mSingletonLock, false); }

MyInternetChecking::Pinger MyInternetChecking::TcpPinger(int port, int timeoutMs)
{
    return [port, timeoutMs](const std::string& address) {
        auto ping = std::make_shared<Ping>();
        // The job holds the ping weakly: a dropped ping's answer goes nowhere.
        std::weak_ptr<Ping> weak = ping;
        engine::BackgroundJobs::Run("MyInternetChecking " + address, [address, port, timeoutMs, weak] {
            int time = TcpPing(address, port, timeoutMs);
            engine::Dispatch([weak, time] {
                if (auto live = weak.lock()) {
                    live->Time = time;
                    live->IsDone = true;
                }
            });
        });
        return ping;
    };
}

bool MyInternetChecking::HasNetworkInterface()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = up && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return found;
}

bool MyInternetChecking::IsConnecting() const { return mCheckTime > 0 && mIsConnecting && _IsReachable(); }

void MyInternetChecking::SetFrequency(float checkTime, Callback firstResultCallback)
{
    mCheckTime = std::max(checkTime, MIN_CHECK_TIME);
    if (firstResultCallback)
        mPingCallback = std::move(firstResultCallback);
}

void MyInternetChecking::CheckConnection(Callback callback, float timeout)
{
    if (callback)
        Routines().Start(_PingAll(std::move(callback), timeout));
}

void MyInternetChecking::Start() { Routines().Start(_Ping()); }

void MyInternetChecking::_ReportToWaitingCaller()
{
    if (!mPingCallback)
        return;
    // Cleared first: the callback may wait for the next result again.
    Callback callback = std::move(mPingCallback);
    mPingCallback = nullptr;
    callback(mIsConnecting);
}

engine::Routine MyInternetChecking::_Ping()
{
    float timeout = START_TIMEOUT;
    while (true) {
        if (mCheckTime <= 0) {
            co_await engine::NextFrame {};
            continue;
        }
        if (!_IsReachable()) {
            mIsConnecting = false;
            _ReportToWaitingCaller();
            co_await engine::WaitRealSeconds { mCheckTime };
            continue;
        }

        const std::string& address = mIsGlobalCheck ? mGlobalDNSs[static_cast<size_t>(mGlobalIndex)] : mLocalDNSs[static_cast<size_t>(mLocalIndex)];
        std::shared_ptr<Ping> ping = _pinger ? _pinger(address) : nullptr;
        double deadline = engine::Time::Seconds() + timeout;
        while (ping && !ping->IsDone && engine::Time::Seconds() < deadline)
            co_await engine::NextFrame {};

        if (ping && ping->IsDone && ping->Time >= 0) {
            mIsConnecting = true;
            timeout = START_TIMEOUT;
        } else {
            mIsConnecting = false;
            if (mIsGlobalCheck)
                mGlobalIndex = (mGlobalIndex + 1) % static_cast<int>(mGlobalDNSs.size());
            else
                mLocalIndex = (mLocalIndex + 1) % static_cast<int>(mLocalDNSs.size());
            mIsGlobalCheck = !mIsGlobalCheck;
            timeout = std::clamp(timeout + TIMEOUT_STEP, START_TIMEOUT, MAX_TIMEOUT);
        }

        // A one-off check that just succeeded outweighs one failed periodic ping.
        if (mLastTimePingAllSuccess > 0 && engine::Time::Seconds() < mLastTimePingAllSuccess + CARRY_OVER_SECONDS) {
            mLastTimePingAllSuccess = -1;
            mIsConnecting = true;
        }
        _ReportToWaitingCaller();

        // Failures are retried sooner, so that a regained connection shows quickly.
        float wait = mIsConnecting || mCheckTime < 0.25f ? mCheckTime : mCheckTime * 0.1f;
        ping.reset();
        co_await engine::WaitRealSeconds { wait };
    }
}

engine::Routine MyInternetChecking::_PingAll(Callback callback, float timeout)
{
    if (!_IsReachable()) {
        mLastTimePingAllSuccess = -1;
        mIsConnecting = false;
        callback(false);
        co_return;
    }
    std::vector<std::string> addresses(mLocalDNSs.begin(), mLocalDNSs.end());
    addresses.insert(addresses.end(), mGlobalDNSs.begin(), mGlobalDNSs.end());
    std::vector<std::shared_ptr<Ping>> pings;
    for (const std::string& address : addresses)
        pings.push_back(_pinger ? _pinger(address) : nullptr);
    double deadline = engine::Time::Seconds() + timeout;
    while (engine::Time::Seconds() < deadline) {
        bool answered = std::any_of(pings.begin(), pings.end(), [](const std::shared_ptr<Ping>& p) { return p && p->IsDone && p->Time >= 0; });
        if (answered) {
            mLastTimePingAllSuccess = static_cast<float>(engine::Time::Seconds());
            mIsConnecting = true;
            callback(true);
            co_return;
        }
        co_await engine::NextFrame {};
    }
    mLastTimePingAllSuccess = -1;
    mIsConnecting = false;
    callback(false);
}

} // namespace MyClasses
