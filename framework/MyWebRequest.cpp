#include "framework/MyWebRequest.h"

#include "engine/MainThread.h"
#include "engine/SharedLibrary.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>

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

// libcurl and the libraries it needs are loaded by the first download, not at start.
struct CurlLibrary {
    decltype(&curl_global_init) GlobalInit { nullptr };
    decltype(&curl_easy_init) EasyInit { nullptr };
    decltype(&curl_easy_cleanup) EasyCleanup { nullptr };
    decltype(&curl_easy_setopt) SetOpt { nullptr };
    decltype(&curl_easy_perform) Perform { nullptr };
    decltype(&curl_easy_strerror) StrError { nullptr };
};

// Null when the library cannot be loaded; the reason goes to `error`.
const CurlLibrary* Curl(std::string& error)
{
    static engine::SharedLibrary library(TANDEO_CURL_LIBRARY);
    static const CurlLibrary* curl = [] () -> const CurlLibrary* {
        static CurlLibrary api;
        library.Bind(api.GlobalInit, "curl_global_init");
        library.Bind(api.EasyInit, "curl_easy_init");
        library.Bind(api.EasyCleanup, "curl_easy_cleanup");
        library.Bind(api.SetOpt, "curl_easy_setopt");
        library.Bind(api.Perform, "curl_easy_perform");
        library.Bind(api.StrError, "curl_easy_strerror");
        if (!library.IsOpen())
            return nullptr;
        api.GlobalInit(CURL_GLOBAL_DEFAULT);
        return &api;
    }();
    if (!curl)
        error = "the download library could not be loaded: " + library.Error();
    return curl;
}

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
    if (!IsAllowedAddress(url)) {
        error = "only http, https and file addresses are loaded";
        return std::nullopt;
    }
    const CurlLibrary* api = Curl(error);
    if (!api)
        return std::nullopt;
    std::unique_ptr<CURL, decltype(api->EasyCleanup)> curl(api->EasyInit(), api->EasyCleanup);
    if (!curl) {
        error = "the download could not start";
        return std::nullopt;
    }
    Sink sink { {}, maxBytes };
    char message[CURL_ERROR_SIZE] = "";
    CURL* h = curl.get();
    api->SetOpt(h, CURLOPT_URL, url.c_str());
    api->SetOpt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web server may redirect to another web address, never to a local file.
    api->SetOpt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->SetOpt(h, CURLOPT_FOLLOWLOCATION, 1L);
    api->SetOpt(h, CURLOPT_MAXREDIRS, 5L);
    api->SetOpt(h, CURLOPT_FAILONERROR, 1L);
    api->SetOpt(h, CURLOPT_NOSIGNAL, 1L);
    api->SetOpt(h, CURLOPT_CONNECTTIMEOUT, 20L);
    api->SetOpt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api->SetOpt(h, CURLOPT_LOW_SPEED_TIME, 30L);
    api->SetOpt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    api->SetOpt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    api->SetOpt(h, CURLOPT_WRITEDATA, &sink);
    api->SetOpt(h, CURLOPT_ERRORBUFFER, message);
    CURLcode code = api->Perform(h);
    if (code != CURLE_OK) {
        error = message[0] ? message : api->StrError(code);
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
