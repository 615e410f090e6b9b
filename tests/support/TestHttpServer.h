#pragma once
#include <arpa/inet.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A server on 127.0.0.1 for download tests, one connection at a time. It answers every request with
// `reply` (status line and headers included), `chunk` bytes every `interval`, then keeps the connection
// open until the client or the server closes it. An empty reply makes a server that never answers;
// Refuse() makes one whose connections never complete.
class TestHttpServer {
public:
    explicit TestHttpServer(std::string reply, size_t chunk = SIZE_MAX, std::chrono::milliseconds interval = std::chrono::milliseconds(0),
        bool accepting = true)
        : _reply(std::move(reply)), _chunk(chunk), _interval(interval), _accepting(accepting)
    {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        listen(_listener, 0);
        _thread = std::thread([this] { Serve(); });
    }

    // A server that accepts nothing, with its one waiting place taken: a connect hangs until the client gives up.
    static std::unique_ptr<TestHttpServer> Refuse()
    {
        auto server = std::make_unique<TestHttpServer>(std::string(), SIZE_MAX, std::chrono::milliseconds(0), false);
        server->_filler = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(server->_port);
        connect(server->_filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        return server;
    }

    ~TestHttpServer()
    {
        _stop = true;
        _thread.join();
        close(_listener);
        if (_filler >= 0)
            close(_filler);
    }

    std::string Url(const std::string& path = "/file") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    bool Wait(int fd, short events, int ms) const
    {
        pollfd p { fd, events, 0 };
        return poll(&p, 1, ms) > 0;
    }

    void Serve()
    {
        while (!_stop) {
            if (!_accepting || !Wait(_listener, POLLIN, 10)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            int client = accept(_listener, nullptr, nullptr);
            if (client >= 0) {
                Answer(client);
                close(client);
            }
        }
    }

    void Answer(int client)
    {
        std::string request;
        char buffer[4096];
        while (!_stop && request.find("\r\n\r\n") == std::string::npos) {
            if (!Wait(client, POLLIN, 10))
                continue;
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, static_cast<size_t>(n));
        }
        for (size_t sent = 0; !_stop && sent < _reply.size(); sent += _chunk) {
            if (send(client, _reply.data() + sent, std::min(_chunk, _reply.size() - sent), MSG_NOSIGNAL) < 0)
                return;
            std::this_thread::sleep_for(_interval);
        }
        // Held open until the client hangs up.
        while (!_stop)
            if (Wait(client, POLLIN, 10) && recv(client, buffer, sizeof buffer, 0) <= 0)
                return;
    }

    std::string _reply;
    size_t _chunk;
    std::chrono::milliseconds _interval;
    bool _accepting;
    int _listener { -1 };
    int _filler { -1 };
    int _port { 0 };
    std::atomic<bool> _stop { false };
    std::thread _thread;
};
