#pragma once
#include "engine/AsyncOperation.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace MyClasses {

// The framework's one way to fetch bytes by address: http, https or file, redirects only to web
// addresses, bounded in size and stalled transfers given up. Used by the bundle cache and the image
// downloader.
class MyWebRequest {
public:
    // A GET that finishes on the main thread: Body on success, else a non-empty Error.
    class Request : public engine::AsyncOperation {
    public:
        std::optional<std::string> Body;
        std::string Error;

    private:
        friend class MyWebRequest;
        void Finish(std::optional<std::string> body, std::string error);
    };

    static bool IsAllowedAddress(std::string_view url);

    // Blocking: for background jobs only.
    static std::optional<std::string> Download(const std::string& url, size_t maxBytes, std::string& error);

    // Runs the download on a background job. The job holds the request weakly: a caller that drops
    // it drops the answer too.
    static std::shared_ptr<Request> Get(const std::string& url, size_t maxBytes);
};

} // namespace MyClasses
