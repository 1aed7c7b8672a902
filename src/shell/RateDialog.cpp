/*
 * Reads the store link when shown; the button opens it and sets KEY_RATE in the store.
 */
#include "shell/RateDialog.h"

#include "account/UserStatisticsConfigs.h"
#include "platform/Binder.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"
#include "shell/StoreSettings.h"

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
    // The flag records the press, not a rating: nothing here learns what the player does on the
    // store page.
    Engine::current().store().setInt(UserStatisticsConfigs::KEY_RATE, 1);
}
