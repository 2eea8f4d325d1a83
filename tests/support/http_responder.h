#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

/// A web server on the loopback address, for the tests of downloads. Each request gets what `answer` makes of its
/// path: a status and a body.
class HttpResponder {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };

    explicit HttpResponder(std::function<Reply(const std::string& path)> answer);
    ~HttpResponder();
    HttpResponder(const HttpResponder&) = delete;

    /// "http://127.0.0.1:port".
    std::string Address() const;

    std::atomic<int> requests = 0;

private:
    void Serve();

    std::function<Reply(const std::string&)> answer;
    int descriptor = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::thread serving;
};
