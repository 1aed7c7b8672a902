#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/services/Log.h"

namespace {

bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t wrote = ::write(descriptor, text.data(), text.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}

}  // namespace

bool AtomicFile::write(const std::filesystem::path& file, std::string_view text) {
    std::string temporary = file.string() + ".tmp-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        Log::error("{} cannot be written: {}", file.string(), std::strerror(errno));
        return false;
    }
    const bool written = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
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
