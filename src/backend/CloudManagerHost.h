#pragma once

#include "platform/core/MonoSingleton.h"

// The object that carries the back-end layer for the whole run: on its set-up it puts
// the wrapper and the facades (CSocialManager, CCloudManager, CLogGameAnalytics,
// CDevStatsManager, CAuthManager) on its view, and the wrapper starts the service on
// its first frame.
class CloudManagerHost : public MonoSingleton<CloudManagerHost> {
  public:
    void Init() override;
};
