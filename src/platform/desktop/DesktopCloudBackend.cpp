/*
 * Answers the start-up check from a flag fixed at construction and hands out the services it owns.
 * The answer comes from a timer, not from inside the call, and is dropped if the back-end is
 * destroyed first.
 */
#include "platform/desktop/DesktopCloudBackend.h"

#include "platform/desktop/DesktopTimers.h"
#include "platform/services/Log.h"

DesktopCloudBackend::DesktopCloudBackend(const std::filesystem::path& folder, bool unavailable)
    : unavailable_(unavailable), analytics_(folder), remoteConfig_(folder) {}

DesktopCloudBackend::~DesktopCloudBackend() {
    *alive_ = false;
}

void DesktopCloudBackend::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (unavailable_)
        Log::info("Desktop back-end: set to unavailable for this run");
    if (!done)
        return;
    // Worked out now, so the callback reads no member later.
    DependencyStatus status =
        unavailable_ ? DependencyStatus::UnavailableDisabled : DependencyStatus::Available;
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(0, [alive, status, done = std::move(done)] {
        auto living = alive.lock();
        if (living && *living)
            done(status);
    });
}
