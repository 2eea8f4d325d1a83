#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

/// A time server on the loopback address, for the clock's tests. It answers each request on a thread of its own with
/// what `reply` makes of it, or not at all when that is empty.
class SntpResponder {
public:
    /// Ports are chosen by the system. "::1" gives a server on IPv6.
    explicit SntpResponder(std::function<std::string(const std::string& request)> reply,
                           const std::string& address = "127.0.0.1");
    ~SntpResponder();
    SntpResponder(const SntpResponder&) = delete;

    /// "127.0.0.1:port" or "[::1]:port".
    std::string Server() const;

    /// Every answer comes from another port than the one asked, as a stranger's would.
    bool answersFromElsewhere = false;
    std::atomic<int> requests = 0;

    /// A reply of a well-behaved server whose transmit time is this.
    static std::string Reply(std::uint32_t seconds, std::uint32_t fraction = 0);

private:
    void Serve();

    std::function<std::string(const std::string&)> reply;
    std::string address;
    int descriptor = -1;
    int stranger = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::thread serving;
};
