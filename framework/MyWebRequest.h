#pragma once
#include "engine/AsyncOperation.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace MyClasses {

// The framework's one way to fetch bytes by address: http, https or file, redirects only to web
// addresses, bounded in size and in time, and cancellable. Quitting cancels every download in
// progress. Used by the bundle cache and the image downloader.
class MyWebRequest {
public:
    static constexpr std::chrono::milliseconds CONNECT_TIMEOUT { 10'000 };
    static constexpr std::chrono::milliseconds DEADLINE { 60'000 };

    struct Limits {
        size_t MaxBytes;
        std::chrono::milliseconds ConnectTimeout { CONNECT_TIMEOUT };
        // For the whole download, however fast the bytes come.
        std::chrono::milliseconds Deadline { DEADLINE };
    };

    // Set from any thread; the download it was given to stops within a few milliseconds. Made on the
    // main thread when the download is asked for, so that CancelAll reaches it even before it starts.
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;
    static CancelFlag NewCancelFlag();

    // A GET that finishes on the main thread: Body on success, else a non-empty Error. Dropping the
    // request (a stopped routine, a destroyed owner) cancels its download.
    class Request : public engine::AsyncOperation {
    public:
        ~Request() override { Cancel(); }
        void Cancel() { _cancel->store(true); }

        std::optional<std::string> Body;
        std::string Error;

    private:
        friend class MyWebRequest;
        void Finish(std::optional<std::string> body, std::string error);

        CancelFlag _cancel { NewCancelFlag() };
    };

    static bool IsAllowedAddress(std::string_view url);

    // Blocking: for background jobs only. Without a flag of its own the download is cancelled only by
    // CancelAll once it has started.
    static std::optional<std::string> Download(const std::string& url, const Limits& limits, std::string& error, const CancelFlag& cancel = nullptr);

    // Runs the download on a background job. The job holds the request weakly: a caller that drops
    // it drops the answer too.
    static std::shared_ptr<Request> Get(const std::string& url, const Limits& limits);

    // Raises every live cancel flag: each download in progress or asked for fails with an error.
    static void CancelAll();
};

} // namespace MyClasses
