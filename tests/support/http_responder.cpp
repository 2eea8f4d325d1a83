/*
 * Answers HTTP requests over a loopback socket, one connection at a time, on a thread that runs
 * from the constructor to the destructor. `answer` is called on that thread, so whatever it shares
 * with the test needs its own synchronization.
 */
#include "support/http_responder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {
constexpr int pollMilliseconds = 20;
}

HttpResponder::HttpResponder(std::function<Reply(const std::string&)> answer) : answer(std::move(answer)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t length = sizeof address;
    if (descriptor < 0 || bind(descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(descriptor, 8) != 0)
        throw std::runtime_error("The web server cannot listen");
    // The address was bound with port 0, which lets the system choose a free one; this reads back
    // which.
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, since Serve uses the descriptor at once.
    serving = std::thread(&HttpResponder::Serve, this);
}

// The thread is joined before the descriptor is closed, as it may still be polling it. An idle
// Serve notices the flag within one poll timeout.
HttpResponder::~HttpResponder() {
    stopping = true;
    serving.join();
    close(descriptor);
}

std::string HttpResponder::Address() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

void HttpResponder::Serve() {
    while (!stopping) {
        pollfd waiting{.fd = descriptor, .events = POLLIN};
        if (poll(&waiting, 1, pollMilliseconds) <= 0) continue;
        const int client = accept(descriptor, nullptr, nullptr);
        if (client < 0) continue;

        std::string request;
        char piece[1024];
        // Reads up to the blank line that ends the headers.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t size = recv(client, piece, sizeof piece, 0);
            if (size <= 0) break;
            request.append(piece, static_cast<std::size_t>(size));
        }
        ++requests;
        // From "GET /a.png HTTP/1.1" this takes "/a.png", the text between the first two blanks.
        const std::size_t start = request.find(' ') + 1;
        const Reply reply = answer(request.substr(start, request.find(' ', start) - start));
        const std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                                     " Answer\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + reply.body;
        // Without MSG_NOSIGNAL, a client that has already hung up would end the whole test process
        // with SIGPIPE.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }
}
