#include "platform/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/services/Log.h"

namespace {

// The descriptors stay open until the process ends: closing one would let go of its
// lock. A lock is per open file, so a folder taken twice here reuses the first.
std::map<std::filesystem::path, int>& heldLocks() {
    static std::map<std::filesystem::path, int> locks;
    return locks;
}

std::mutex& locksMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

DataFolderLock::Result DataFolderLock::hold(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ignored);
    if (canonical.empty())
        canonical = folder;
    std::lock_guard guard(locksMutex());
    if (heldLocks().contains(canonical))
        return Result::Held;
    const std::filesystem::path file = canonical / kFileName;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::error("Cannot make the lock file {}: {}", file.string(), std::strerror(errno));
        return Result::Failed;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            return Result::HeldElsewhere;
        Log::error("Cannot lock {}: {}", file.string(), std::strerror(error));
        return Result::Failed;
    }
    // The holder's process id, for a person who wonders which copy has the folder.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(descriptor, 0) == 0)
        (void)!::pwrite(descriptor, pid.data(), pid.size(), 0);
    heldLocks().emplace(canonical, descriptor);
    return Result::Held;
}
