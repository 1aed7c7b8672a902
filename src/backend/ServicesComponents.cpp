/*
 * Ties each service class to the string by which the shared ComponentRegistry knows it; Register
 * creates no component itself.
 */
#include "backend/ServicesComponents.h"

#include "backend/AdsBannerSample.h"
#include "backend/AdsManager.h"
#include "backend/CAuthManager.h"
#include "backend/CCloudManager.h"
#include "backend/CDevStatsManager.h"
#include "backend/CLogGameAnalytics.h"
#include "backend/CSocialManager.h"
#include "backend/CloudManagerHost.h"
#include "platform/core/ComponentRegistry.h"

void ServicesComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    // The strings leave out the namespace, and files that name a component depend on them, so they
    // must stay the same even if a class is renamed.
    registry.add<AdsManager>("AdsManager");
    registry.add<Tavrins::Cloud::CCloudManager>("CCloudManager");
    registry.add<Tavrins::CLogGameAnalytics>("CLogGameAnalytics");
    registry.add<Tavrins::CDevStatsManager>("CDevStatsManager");
    registry.add<Tavrins::CAuthManager>("CAuthManager");
    registry.add<Tavrins::CSocialManager>("CSocialManager");
    registry.add<CloudManagerHost>("CloudManagerHost");
    registry.add<AdsBannerSample>("AdsBannerSample");
}
