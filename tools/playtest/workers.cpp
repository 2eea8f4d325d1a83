/*
 * Forks worker processes that write one line for each task to a pipe, while the parent polls the
 * pipes and files each line under its task. No task number is sent: a worker goes through its
 * tasks in a fixed order, so the parent's own `next` tells whose answer has come. A process that
 * ends early costs the task at `next`, and a new one carries on after it.
 */
#include "playtest/workers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <system_error>

namespace {

using Work = std::function<std::string(std::size_t)>;

/// Does every `stride`-th task, beginning with `next`.
struct Worker {
    std::size_t next = 0;
    pid_t process = 0;
    int pipe = -1;  ///< negative once it has nothing left to do
    std::string unread;

    void Start(std::size_t count, std::size_t stride, const Work& work) {
        pipe = -1;
        if (next >= count) return;
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        process = fork();
        if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        if (process == 0) {
            for (std::size_t task = next; task < count; task += stride)
                dprintf(ends[1], "%s\n", work(task).c_str());  // NOLINT(cppcoreguidelines-pro-type-vararg): POSIX
            // Leaves without running the exit handlers or flushing the stdio buffers copied from
            // the parent.
            _exit(0);
        }
        // While the parent held this end, reading would never report the end of the pipe, and
        // workers forked later would inherit it.
        close(ends[1]);
        pipe = ends[0];
        // Drops a half-written line of the process before.
        unread.clear();
    }

    /// False at the end of its process.
    bool Read() {
        std::array<char, 4096> buffer{};
        const ssize_t size = read(pipe, buffer.data(), buffer.size());
        if (size > 0) {
            unread.append(buffer.data(), size);
            return true;
        }
        close(pipe);
        waitpid(process, nullptr, 0);
        return false;
    }

    // Empty until a whole line has come, as one read may bring several lines or part of one.
    std::optional<std::string> TakeLine() {
        const std::size_t end = unread.find('\n');
        if (end == std::string::npos) return {};
        std::string line = unread.substr(0, end);
        unread.erase(0, end + 1);
        return line;
    }
};

}  // namespace

std::vector<std::optional<std::string>> RunInWorkers(std::size_t count, int jobs, const Work& work,
                                                     const std::function<void(std::size_t done)>& onProgress) {
    std::vector<Worker> workers(jobs);
    for (std::size_t i = 0; i < workers.size(); ++i) {
        workers[i].next = i;
        workers[i].Start(count, workers.size(), work);
    }

    std::vector<std::optional<std::string>> lines(count);
    std::size_t done = 0;
    const auto finish = [&](Worker& worker, std::optional<std::string> line) {
        lines[worker.next] = std::move(line);
        worker.next += workers.size();
        onProgress(++done);
    };

    while (done < count) {
        std::vector<pollfd> pipes;
        pipes.reserve(workers.size());
        // `poll` skips negative descriptors and leaves their `revents` zero, so idle workers are
        // passed over below.
        for (const Worker& worker : workers) pipes.push_back({worker.pipe, POLLIN, 0});
        poll(pipes.data(), pipes.size(), -1);
        for (std::size_t i = 0; i < workers.size(); ++i) {
            Worker& worker = workers[i];
            if (pipes[i].revents == 0) continue;
            if (worker.Read()) {
                while (auto line = worker.TakeLine()) finish(worker, std::move(line));
                continue;
            }
            // With 10 tasks and 4 workers, a crash in task 5 leaves `lines[5]` empty and the new
            // process starts at 9.
            if (worker.next < count) finish(worker, std::nullopt);
            worker.Start(count, workers.size(), work);
        }
    }
    // The last answer may come before its process ends, so read on until each pipe is closed and
    // each child reaped.
    for (Worker& worker : workers)
        while (worker.pipe >= 0 && worker.Read()) {
        }
    return lines;
}
