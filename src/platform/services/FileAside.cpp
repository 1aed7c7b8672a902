/*
 * Renames an unreadable file to a time-stamped name next to it; freeName picks the name without
 * touching the disk's contents, so a caller can also do the rename itself, as KeyValueStore does.
 */
#include "platform/services/FileAside.h"

#include <ctime>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "platform/services/Log.h"

namespace {

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return std::string(text, length);
}

}  // namespace

std::filesystem::path FileAside::freeName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + utcStamp();
    std::filesystem::path candidate = base;
    std::error_code ignored;
    // Two files set aside within one second share a stamp: the second gets "-2", the third "-3". A
    // failed existence check counts as free, which ends the loop.
    for (int n = 2; std::filesystem::exists(candidate, ignored); ++n) {
        candidate = fmt::format("{}-{}", base, n);
    }
    return candidate;
}

std::optional<std::filesystem::path> FileAside::move(const std::filesystem::path& file) {
    const std::filesystem::path aside = freeName(file);
    std::error_code failure;
    std::filesystem::rename(file, aside, failure);
    if (failure) {
        Log::error("{} cannot be moved aside: {}", file.string(), failure.message());
        return std::nullopt;
    }
    return aside;
}
