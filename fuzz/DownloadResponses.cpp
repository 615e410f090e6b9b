// What a hostile server sends: the input is the whole HTTP response (status line, headers, body), served
// on the loopback by a stand-in that every request goes to (redirects included, through the proxy
// setting). The body then goes where downloads go: the bundle reader and the picture decoder.
// Seeds: fuzz/seeds/DownloadResponses/*.http
#include "support/FuzzWorld.h"

#include "engine/render/ImageDecoder.h"
#include "framework/MyAssetBundleManager.h"
#include "framework/MyWebRequest.h"

#include <arpa/inet.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

using MyClasses::MyWebRequest;

namespace {

std::mutex sMutex;
std::string sReply;

void ServeForever(int listener)
{
    for (;;) {
        int client = accept(listener, nullptr, nullptr);
        if (client < 0)
            continue;
        timeval wait { 0, 200'000 };
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<size_t>(n));
        }
        std::string reply;
        {
            std::lock_guard lock(sMutex);
            reply = sReply;
        }
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        shutdown(client, SHUT_RDWR);
        close(client);
    }
}

int Listen()
{
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    listen(listener, 16);
    return listener;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartEngine();
    int listener = Listen();
    sockaddr_in address {};
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // Every address, a redirect's too, is asked of the stand-in: nothing leaves the machine.
    std::string proxy = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    setenv("http_proxy", proxy.c_str(), 1);
    setenv("HTTPS_PROXY", proxy.c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    std::thread(ServeForever, listener).detach();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::lock_guard lock(sMutex);
        sReply.assign(reinterpret_cast<const char*>(data), size);
    }
    std::string error;
    auto body = MyWebRequest::Download("http://bundles.invalid/core.json", { 1u << 16, std::chrono::milliseconds(500), std::chrono::milliseconds(500) }, error);
    if (!body)
        return 0;
    MyClasses::MyAssetBundleManager::AssetBundle::Parse(std::string_view(*body), error);
    engine::ImageDecoder::Decode(*body, error);
    return 0;
}
