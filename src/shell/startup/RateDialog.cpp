#include "shell/startup/RateDialog.h"

#include "account/UserStatisticsConfigs.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/phone/UrlOpener.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "shell/startup/StoreSettings.h"

void RateDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.handler("OnClickRate", [this](const std::string&) { OnClickRate(); });
}

void RateDialog::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    link = StoreSettings::Load().detailsLink();
}

void RateDialog::OnClickRate() {
    Log::error("LINK: " + link);
    UrlOpener::openUrl(link);
    Engine::current().store().setInt(UserStatisticsConfigs::KEY_RATE, 1);
}
