#include "platform/storage/profile_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

int OpenFolder(const std::string& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // Closed on exec, or a browser started by the game would hold the lock after the game has gone.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);  // NOLINT(*-vararg): POSIX
    if (descriptor >= 0) return descriptor;
    const std::string reason = failure ? failure.message() : std::strerror(errno);
    throw std::runtime_error("The profile folder " + folder + " cannot be opened: " + reason);
}

}  // namespace

std::string DefaultProfileFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/ombrelia";
    if (const char* home = std::getenv("HOME"); home && (*home != 0))
        return std::string(home) + "/.local/share/ombrelia";
    throw std::runtime_error("There is no home folder to keep the profile in. Name one with --profile DIR.");
}

ProfileLock::ProfileLock(const std::string& folder) : descriptor(OpenFolder(folder)) {
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("Ombrelia is already running with the profile in " + folder +
                                 ". Close it first, or choose another folder with --profile DIR.");
    }
}

ProfileLock::~ProfileLock() {
    close(descriptor);
}
