/*
 * Ties each service component type to the text key under which the registry knows it.
 */
#include "services/ServicesComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "services/AdsBannerSample.h"
#include "services/AdsManager.h"
#include "services/AdsTestView.h"
#include "services/CAuthManager.h"
#include "services/CCloudManager.h"
#include "services/CDevStatsManager.h"
#include "services/CLogGameAnalytics.h"
#include "services/CSocialManager.h"
#include "services/CloudManagerHost.h"

void ServicesComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    // The type and its key are given separately, so renaming a class leaves its key unchanged. The
    // key has no namespace: Tavrins::Cloud::CCloudManager is registered as plain CCloudManager.
    registry.add<AdsManager>("AdsManager");
    registry.add<Tavrins::Cloud::CCloudManager>("CCloudManager");
    registry.add<Tavrins::CLogGameAnalytics>("CLogGameAnalytics");
    registry.add<Tavrins::CDevStatsManager>("CDevStatsManager");
    registry.add<Tavrins::CAuthManager>("CAuthManager");
    registry.add<Tavrins::CSocialManager>("CSocialManager");
    registry.add<CloudManagerHost>("CloudManagerHost");
    registry.add<AdsTestView>("AdsTestView");
    registry.add<AdsBannerSample>("AdsBannerSample");
}
