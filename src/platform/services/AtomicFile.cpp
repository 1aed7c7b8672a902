/*
 * Fills a temporary file completely and renames it over the target only once the mode, text, sync
 * and close have all succeeded.
 */
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/services/Log.h"

namespace {

bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t wrote = ::write(descriptor, text.data(), text.size());
        // A signal before any byte was taken is no failure, so the same text is tried again.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        // A write may take only part: 10 of 25 bytes leaves 15 for the next round.
        text.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}

}  // namespace

bool AtomicFile::write(const std::filesystem::path& file, std::string_view text) {
    // mkstemp replaces the six X's in this string, so the later rename and unlink use the real
    // name.
    std::string temporary = file.string() + ".tmp-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        Log::error("{} cannot be written: {}", file.string(), std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; the replacement keeps the old file's mode, and a
    // new file gets the usual one.
    struct stat existing {};
    const mode_t mode = ::stat(file.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    const bool written =
        ::fchmod(descriptor, mode) == 0 && writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::error("{} cannot be written: {}", file.string(),
                   std::strerror(written && closed ? errno : error));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
