// Feeds arbitrary text to the desktop notification service as the schedule it keeps
// in the store, then reads and changes it the way the game and `casino notifications`
// do. Whatever was stored, every call must return and leave a schedule that reads back.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzWorkspace.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/services/KeyValueStore.h"

namespace {

FuzzWorkspace& workspace() {
    static FuzzWorkspace instance({});
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    workspace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeyValueStore& store = workspace().engine().store();
    store.setString(DesktopNotifications::kStoreKey,
                    std::string(reinterpret_cast<const char*>(data), size));

    DesktopNotifications::scheduled(store);
    DesktopNotifications::channels(store);
    DesktopNotifications::report(store).dump();

    DesktopNotifications service(store);
    service.checkStatus(1);
    service.registerChannel({"default_channel_id", "Daily gifts", "Reminders", 4});
    NotificationService::Notification note;
    note.title = "Daily gift";
    note.fireTime = FuzzWorkspace::kNow;
    const int id = service.sendNotification(note, "default_channel_id");
    if (service.checkStatus(id) != NotificationService::Status::Delivered)
        __builtin_trap();
    service.cancelAllScheduled();
    if (!DesktopNotifications::scheduled(store).empty())
        __builtin_trap();
    return 0;
}
