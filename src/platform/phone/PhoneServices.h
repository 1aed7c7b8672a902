#pragma once

#include <memory>

class AdNetwork;
class CloudBackend;
class NotificationService;
class PlacementAdNetwork;
class PurchaseService;

// The phone services the game reaches through platform interfaces: the two ad
// networks, the mobile back-end, the local notifications and the purchase store. The program
// installs the platform's implementations at start-up (on the desktop, DesktopServices); tests
// install fakes. A service that is not installed is null, and the game code that uses it then
// carries on without it.
class PhoneServices {
  public:
    static AdNetwork* primaryAdNetwork();
    static PlacementAdNetwork* fallbackAdNetwork();
    static CloudBackend* cloudBackend();
    static NotificationService* notifications();
    static PurchaseService* purchases();

    static void setPrimaryAdNetwork(std::unique_ptr<AdNetwork> network);
    static void setFallbackAdNetwork(std::unique_ptr<PlacementAdNetwork> network);
    static void setCloudBackend(std::unique_ptr<CloudBackend> backend);
    static void setNotifications(std::unique_ptr<NotificationService> service);
    static void setPurchases(std::unique_ptr<PurchaseService> service);

    // Removes every service (before the engine goes, and between tests).
    static void reset();
};
