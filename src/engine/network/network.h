#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

/// The device's way to other machines. Both requests block and throw when they fail, so they belong in a `NetworkTask`.
class Network {
public:
    virtual ~Network() = default;

    /// Sends one datagram to "host" or "host:port", and answers the first that comes back from that very address.
    virtual std::string Exchange(const std::string& server, int defaultPort, const std::string& request,
                                 int timeoutMilliseconds) = 0;

    /// Only from an http or https address.
    virtual std::string Download(const std::string& url, std::size_t maxBytes, int timeoutMilliseconds) = 0;

    /// Runs work that may block. Nothing waits for it, not even quitting.
    virtual void RunOnWorker(std::function<void()> work) = 0;
};

/// Requests on their way. The work runs off the main thread and may outlive the application: it must not throw, and
/// may touch nothing but the network and what it has captured by value.
template <class Result>
class NetworkTask {
public:
    NetworkTask(const std::shared_ptr<Network>& network, std::function<Result(Network&)> work) {
        network->RunOnWorker([network, work = std::move(work), outcome = outcome] {
            outcome->result = work(*network);
            outcome->isDone = true;
        });
    }

    bool IsDone() const { return outcome->isDone; }

    /// Only once it is done.
    const Result& Get() const { return outcome->result; }

private:
    struct Outcome {
        Result result{};
        std::atomic<bool> isDone = false;
    };

    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};
