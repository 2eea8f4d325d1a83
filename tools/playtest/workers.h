#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Shares the tasks 0..count-1 among that many child processes, since a process can run only one game at a time and
/// a crash should cost only one task. Each task answers one line; that of a task that crashed is missing. The same
/// worker always gets the same tasks, in order. No game may be running when this is called.
std::vector<std::optional<std::string>> RunInWorkers(std::size_t count, int jobs,
                                                     const std::function<std::string(std::size_t)>& work,
                                                     const std::function<void(std::size_t done)>& onProgress);
