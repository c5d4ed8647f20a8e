#pragma once
// A tiny web server on 127.0.0.1 for tests: answers every request with one fixed status
// and body, on a thread of its own, until it is destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

namespace Fenwold::testing {

class LocalHttpServer {
public:
    LocalHttpServer(int status, std::string body) : answer(Response(status, body)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        if (listener < 0) throw std::runtime_error("no socket");
        sockaddr_in address = Loopback(0);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 8) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        worker = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stop = true;
        worker.join();
        close(listener);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int Served() const { return served; }

private:
    static sockaddr_in Loopback(std::uint16_t p) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(p);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    static std::string Response(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) +
               " Test\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    void Serve() {
        while (!stop) {
            pollfd waiting{listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            ReadRequest(client);
            ++served;  // before the answer, so the client cannot see it first
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    // Up to the blank line that ends the request's head (a GET has no body).
    static void ReadRequest(int client) {
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{client, POLLIN, 0};
            if (poll(&readable, 1, 2000) <= 0) return;
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            head.append(buffer, static_cast<size_t>(got));
        }
    }

    std::string answer;
    int listener = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> served{0};
    std::thread worker;

    friend class RefusingPort;
};

// A port on 127.0.0.1 that refuses every connection while this lives: bound, so no one
// else gets it, but not listening.
class RefusingPort {
public:
    RefusingPort() : socketFd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address = LocalHttpServer::Loopback(0);
        if (socketFd < 0 ||
            bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot bind on 127.0.0.1");
        socklen_t size = sizeof address;
        getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~RefusingPort() { close(socketFd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    const std::string& Url() const { return url; }

private:
    int socketFd;
    std::string url;
};

}  // namespace Fenwold::testing
