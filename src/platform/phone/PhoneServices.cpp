/*
 * Keeps one process-wide set of service objects and hands out plain pointers to them. Setters take
 * ownership, getters lend without giving it up, and reset empties every slot. All of them go
 * through installed(), so they share the same state. There is no locking around the slots.
 */
#include "platform/phone/PhoneServices.h"

#include "platform/phone/AdNetwork.h"
#include "platform/phone/CloudBackend.h"
#include "platform/phone/NotificationService.h"
#include "platform/phone/PlacementAdNetwork.h"
#include "platform/phone/PurchaseService.h"

namespace {

struct Installed {
    std::unique_ptr<AdNetwork> primaryAds;
    std::unique_ptr<PlacementAdNetwork> fallbackAds;
    std::unique_ptr<CloudBackend> backend;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<PurchaseService> purchases;
};

// The function-local static is built on first use, so a service can be installed from other static
// initialisers without depending on their order.
Installed& installed() {
    static Installed services;
    return services;
}

}  // namespace

AdNetwork* PhoneServices::primaryAdNetwork() {
    return installed().primaryAds.get();
}

PlacementAdNetwork* PhoneServices::fallbackAdNetwork() {
    return installed().fallbackAds.get();
}

CloudBackend* PhoneServices::cloudBackend() {
    return installed().backend.get();
}

NotificationService* PhoneServices::notifications() {
    return installed().notifications.get();
}

PurchaseService* PhoneServices::purchases() {
    return installed().purchases.get();
}

// Replacing a service destroys the previous one, so pointers obtained earlier from the getter must
// not be used afterwards. Passing null leaves the slot empty. The other setters work the same way.
void PhoneServices::setPrimaryAdNetwork(std::unique_ptr<AdNetwork> network) {
    installed().primaryAds = std::move(network);
}

void PhoneServices::setFallbackAdNetwork(std::unique_ptr<PlacementAdNetwork> network) {
    installed().fallbackAds = std::move(network);
}

void PhoneServices::setCloudBackend(std::unique_ptr<CloudBackend> backend) {
    installed().backend = std::move(backend);
}

void PhoneServices::setNotifications(std::unique_ptr<NotificationService> service) {
    installed().notifications = std::move(service);
}

void PhoneServices::setPurchases(std::unique_ptr<PurchaseService> service) {
    installed().purchases = std::move(service);
}

// The slots are emptied one by one in this fixed order, purchases first. The set itself remains,
// so services can be installed again afterwards.
void PhoneServices::reset() {
    Installed& services = installed();
    services.purchases.reset();
    services.primaryAds.reset();
    services.fallbackAds.reset();
    services.backend.reset();
    services.notifications.reset();
}
