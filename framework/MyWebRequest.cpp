#include "framework/MyWebRequest.h"

#include "engine/MainThread.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <mutex>

namespace MyClasses {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

struct Sink {
    std::string Body;
    size_t MaxBytes;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    if (sink->Body.size() + bytes > sink->MaxBytes)
        return 0; // ends the transfer with a write error
    sink->Body.append(data, bytes);
    return bytes;
}

} // namespace

void MyWebRequest::Request::Finish(std::optional<std::string> body, std::string error)
{
    Body = std::move(body);
    Error = std::move(error);
    Complete();
}

bool MyWebRequest::IsAllowedAddress(std::string_view url)
{
    return StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "file://");
}

std::optional<std::string> MyWebRequest::Download(const std::string& url, size_t maxBytes, std::string& error)
{
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!IsAllowedAddress(url)) {
        error = "only http, https and file addresses are loaded";
        return std::nullopt;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        error = "the download could not start";
        return std::nullopt;
    }
    Sink sink { {}, maxBytes };
    char message[CURL_ERROR_SIZE] = "";
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web server may redirect to another web address, never to a local file.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, message);
    CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        error = message[0] ? message : curl_easy_strerror(code);
        return std::nullopt;
    }
    return std::move(sink.Body);
}

std::shared_ptr<MyWebRequest::Request> MyWebRequest::Get(const std::string& url, size_t maxBytes)
{
    auto request = std::make_shared<Request>();
    std::weak_ptr<Request> weak = request;
    engine::BackgroundJobs::Run("MyWebRequest " + url, [url, maxBytes, weak] {
        auto error = std::make_shared<std::string>();
        auto body = std::make_shared<std::optional<std::string>>(Download(url, maxBytes, *error));
        engine::Dispatch([weak, body, error] {
            if (auto live = weak.lock())
                live->Finish(std::move(*body), std::move(*error));
        });
    });
    return request;
}

} // namespace MyClasses
