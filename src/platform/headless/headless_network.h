#pragma once

#include <stdexcept>
#include <vector>

#include "engine/network/network.h"

/// A network with nobody on it, unless a test answers in their place. Its tasks run at once, so that runs repeat.
class HeadlessNetwork final : public Network {
public:
    std::string Exchange(const std::string& server, int, const std::string&, int) override { return Ask(server); }
    std::string Download(const std::string& url, std::size_t, int) override { return Ask(url); }
    void RunOnWorker(std::function<void()> work) override { work(); }

    /// Gets the server or the web address; it may throw.
    std::function<std::string(const std::string&)> answer;
    std::vector<std::string> asked;

private:
    std::string Ask(const std::string& address) {
        asked.push_back(address);
        if (!answer) throw std::runtime_error("There is no network");
        return answer(address);
    }
};
