/*
 * Fetches the content of http, https and file addresses into memory through a libcurl loaded at
 * run time. Get starts a background job that runs the blocking Download, then hands the outcome
 * through engine::Dispatch to Request::Finish. Download checks the address, takes the function
 * table from Curl, sets up one easy handle and lets Perform drive it. Cancelling goes through
 * shared atomic flags: Perform reads its flag after each step, and CancelAll, registered as a
 * shutdown hook, sets the registered ones still in use.
 */
#include "framework/MyWebRequest.h"

#include "engine/App.h"
#include "engine/MainThread.h"
#include "engine/SharedLibrary.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <mutex>
#include <vector>

namespace MyClasses {

namespace {

// How often a download looks at its cancel flag while the network is quiet.
constexpr int POLL_MS = 20;

// Holds weak references, so being listed does not keep a flag alive. Mutex guards Live, which
// downloads and CancelAll can reach from different threads.
struct CancelFlags {
    std::mutex Mutex;
    std::vector<std::weak_ptr<std::atomic<bool>>> Live;
};

CancelFlags& Flags()
{
    static CancelFlags flags;
    return flags;
}

// Quitting must not wait for the network.
const bool sCancelAtQuit = [] {
    engine::App::AddShutdownHook(&MyWebRequest::CancelAll);
    return true;
}();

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
    // decltype only borrows the signatures from the curl header and calls nothing, so these
    // pointers stay null until Curl binds them.
    decltype(&curl_global_init) GlobalInit { nullptr };
    decltype(&curl_easy_init) EasyInit { nullptr };
    decltype(&curl_easy_cleanup) EasyCleanup { nullptr };
    decltype(&curl_easy_setopt) SetOpt { nullptr };
    decltype(&curl_easy_strerror) StrError { nullptr };
    decltype(&curl_multi_init) MultiInit { nullptr };
    decltype(&curl_multi_cleanup) MultiCleanup { nullptr };
    decltype(&curl_multi_add_handle) MultiAdd { nullptr };
    decltype(&curl_multi_remove_handle) MultiRemove { nullptr };
    decltype(&curl_multi_perform) MultiPerform { nullptr };
    decltype(&curl_multi_poll) MultiPoll { nullptr };
    decltype(&curl_multi_info_read) MultiInfoRead { nullptr };
};

// Null when the library cannot be loaded; the reason goes to `error`.
const CurlLibrary* Curl(std::string& error)
{
    // Function-local statics make loading happen once, even when several downloads start together.
    // A failed load is remembered as null and not tried again.
    static engine::SharedLibrary library(TANDEO_CURL_LIBRARY);
    static const CurlLibrary* curl = []() -> const CurlLibrary* {
        static CurlLibrary api;
        library.Bind(api.GlobalInit, "curl_global_init");
        library.Bind(api.EasyInit, "curl_easy_init");
        library.Bind(api.EasyCleanup, "curl_easy_cleanup");
        library.Bind(api.SetOpt, "curl_easy_setopt");
        library.Bind(api.StrError, "curl_easy_strerror");
        library.Bind(api.MultiInit, "curl_multi_init");
        library.Bind(api.MultiCleanup, "curl_multi_cleanup");
        library.Bind(api.MultiAdd, "curl_multi_add_handle");
        library.Bind(api.MultiRemove, "curl_multi_remove_handle");
        library.Bind(api.MultiPerform, "curl_multi_perform");
        library.Bind(api.MultiPoll, "curl_multi_poll");
        library.Bind(api.MultiInfoRead, "curl_multi_info_read");
        if (!library.IsOpen())
            return nullptr;
        // Has to precede every other libcurl call; inside the static initialiser it finishes
        // before any thread gets the table.
        api.GlobalInit(CURL_GLOBAL_DEFAULT);
        return &api;
    }();
    if (!curl)
        error = "the download library could not be loaded: " + library.Error();
    return curl;
}

// libcurl takes a return value other than the byte count offered as a failure. With MaxBytes 10
// and 8 bytes held, a chunk of 2 still fits, while a chunk of 3 is refused whole.
size_t AppendBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    if (sink->Body.size() + bytes > sink->MaxBytes)
        return 0; // ends the transfer with a write error
    sink->Body.append(data, bytes);
    return bytes;
}

// libcurl copies the address but keeps only pointers to `sink` and `message`, so both must stay
// valid for the whole transfer. `message` needs room for CURL_ERROR_SIZE characters.
void SetOptions(const CurlLibrary& api, CURL* h, const std::string& url, const MyWebRequest::Limits& limits, Sink& sink, char* message)
{
    api.SetOpt(h, CURLOPT_URL, url.c_str());
    api.SetOpt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web server may redirect to another web address, never to a local file.
    api.SetOpt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.SetOpt(h, CURLOPT_FOLLOWLOCATION, 1L);
    api.SetOpt(h, CURLOPT_MAXREDIRS, 5L);
    // Makes an HTTP status of 400 or above a failure instead of delivering the error page as the
    // body.
    api.SetOpt(h, CURLOPT_FAILONERROR, 1L);
    api.SetOpt(h, CURLOPT_NOSIGNAL, 1L);
    // A cancelled download does not wait for a name lookup in progress.
    api.SetOpt(h, CURLOPT_QUICK_EXIT, 1L);
    // libcurl reads 0 as its default connect timeout here and as no time limit at all in the next
    // option, so zero or negative limits become 1 ms.
    api.SetOpt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<int64_t>(1, limits.ConnectTimeout.count())));
    api.SetOpt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(1, limits.Deadline.count())));
    // Stops early when the size is announced up front; AppendBody enforces the limit for sizes not
    // known beforehand.
    api.SetOpt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.MaxBytes));
    api.SetOpt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    api.SetOpt(h, CURLOPT_WRITEDATA, &sink);
    api.SetOpt(h, CURLOPT_ERRORBUFFER, message);
}

// Runs the transfer in short steps so that a cancel is seen at once, whatever the network does.
CURLcode Perform(const CurlLibrary& api, CURL* h, const MyWebRequest::CancelFlag& cancel, bool& cancelled)
{
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(api.MultiInit(), api.MultiCleanup);
    if (!multi || api.MultiAdd(multi.get(), h) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 1;
    CURLcode result = CURLE_OK;
    while (running) {
        if (api.MultiPerform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        // Read after each step, including the last, so a cancel that arrives as the transfer
        // completes still counts as cancelled.
        cancelled = cancel->load();
        if (!running || cancelled)
            break;
        // Returns early on network activity and otherwise after POLL_MS, which bounds how long a
        // cancel goes unnoticed while waiting.
        api.MultiPoll(multi.get(), nullptr, 0, POLL_MS, nullptr);
    }
    // MultiPerform reports only on the multi handle; the transfer's own result arrives as a
    // message, to be read before the handle is removed. After a cancel in mid-transfer there is no
    // such message and `result` stays CURLE_OK, so callers must test `cancelled` first.
    int left = 0;
    while (CURLMsg* done = api.MultiInfoRead(multi.get(), &left))
        if (done->msg == CURLMSG_DONE)
            result = done->data.result;
    api.MultiRemove(multi.get(), h);
    return result;
}

} // namespace

// Both fields are filled before Complete(), so whatever it sets off finds the outcome in place.
void MyWebRequest::Request::Finish(std::optional<std::string> body, std::string error)
{
    Body = std::move(body);
    Error = std::move(error);
    Complete();
}

// Looks only at how the text begins; the rest of the address is left for libcurl to judge.
bool MyWebRequest::IsAllowedAddress(std::string_view url)
{
    return StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "file://");
}

MyWebRequest::CancelFlag MyWebRequest::NewCancelFlag()
{
    auto flag = std::make_shared<std::atomic<bool>>(false);
    auto& flags = Flags();
    std::lock_guard lock(flags.Mutex);
    // Dropping expired entries at each registration keeps the list from growing with every
    // finished download.
    std::erase_if(flags.Live, [](const auto& weak) { return weak.expired(); });
    flags.Live.push_back(flag);
    return flag;
}

void MyWebRequest::CancelAll()
{
    auto& flags = Flags();
    std::lock_guard lock(flags.Mutex);
    for (auto& weak : flags.Live)
        if (auto flag = weak.lock())
            flag->store(true);
    flags.Live.clear();
}

// Blocks until the transfer ends. None means failure, with the reason in `error`; an empty body is
// a success and comes back as an empty string.
std::optional<std::string> MyWebRequest::Download(const std::string& url, const Limits& limits, std::string& error, const CancelFlag& cancel)
{
    if (!IsAllowedAddress(url)) {
        error = "only http, https and file addresses are loaded";
        return std::nullopt;
    }
    const CurlLibrary* api = Curl(error);
    if (!api)
        return std::nullopt;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(api->EasyInit(), api->EasyCleanup);
    if (!curl) {
        error = "the download could not start";
        return std::nullopt;
    }
    Sink sink { {}, limits.MaxBytes };
    char message[CURL_ERROR_SIZE] = "";
    SetOptions(*api, curl.get(), url, limits, sink, message);
    bool cancelled = false;
    // Without a caller's flag a new one is registered, so CancelAll reaches this download too; the
    // temporary keeps it alive until Perform returns.
    CURLcode code = Perform(*api, curl.get(), cancel ? cancel : NewCancelFlag(), cancelled);
    if (cancelled) {
        error = "the download was cancelled";
        return std::nullopt;
    }
    if (code != CURLE_OK) {
        error = message[0] ? message : api->StrError(code);
        return std::nullopt;
    }
    return std::move(sink.Body);
}

std::shared_ptr<MyWebRequest::Request> MyWebRequest::Get(const std::string& url, const Limits& limits)
{
    auto request = std::make_shared<Request>();
    // The job holds the request weakly but its cancel flag strongly, so the flag stays readable
    // even after the request is gone.
    std::weak_ptr<Request> weak = request;
    engine::BackgroundJobs::Run("MyWebRequest " + url, [url, limits, weak, cancel = request->_cancel] {
        // Shared pointers let the closure below be copied and still move the texts out, which a
        // non-mutable lambda could not do with captured values.
        auto error = std::make_shared<std::string>();
        auto body = std::make_shared<std::optional<std::string>>(Download(url, limits, *error, cancel));
        engine::Dispatch([weak, body, error] {
            // When nobody holds the request any more, the result is dropped.
            if (auto live = weak.lock())
                live->Finish(std::move(*body), std::move(*error));
        });
    });
    return request;
}

} // namespace MyClasses
