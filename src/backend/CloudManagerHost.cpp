/*
 * Adds each back-end component only if the view lacks it, so a repeated Init, or a component
 * placed beforehand, makes no duplicate. CLogGameAnalytics finds the wrapper at each call, so the
 * two need no linking here.
 */
#include "backend/CloudManagerHost.h"

#include "backend/CAuthManager.h"
#include "backend/CCloudManager.h"
#include "backend/CDevStatsManager.h"
#include "backend/CLogGameAnalytics.h"
#include "backend/CSocialManager.h"

void CloudManagerHost::Init() {
    View& host = view();
    if (!host.getComponent<Tavrins::CSocialManager>())
        host.addComponent<Tavrins::CSocialManager>();
    if (!host.getComponent<Tavrins::Cloud::CCloudManager>())
        host.addComponent<Tavrins::Cloud::CCloudManager>();
    if (!host.getComponent<Tavrins::CLogGameAnalytics>())
        host.addComponent<Tavrins::CLogGameAnalytics>();
    if (!host.getComponent<Tavrins::CDevStatsManager>())
        host.addComponent<Tavrins::CDevStatsManager>();
    if (!host.getComponent<Tavrins::CAuthManager>())
        host.addComponent<Tavrins::CAuthManager>();
}
