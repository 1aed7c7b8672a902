#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/desktop/DesktopAdSettings.h"
#include "platform/phone/FullScreenAd.h"

// An interstitial or rewarded video of the simulated first network: a load becomes
// ready after the network's load delay (never, with "no fill", which reports a failed
// load instead), and a show opens an AdOverlay. Every event is reported from the frame
// loop, a frame or more after what caused it.
class DesktopFullScreenAd : public FullScreenAd {
  public:
    using Kind = AdOverlay::Kind;

    DesktopFullScreenAd(Kind kind, std::string network, std::string unitId,
                        DesktopAdSettings settings);
    ~DesktopFullScreenAd() override;

    void setEvents(Events events) override { events_ = std::move(events); }
    void load() override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    bool isShowing() const override { return showing_; }

    // The overlay on screen while shown.
    AdOverlay* overlay() const { return overlay_.get(); }

  private:
    // Runs the event after `seconds` unless this advert is gone by then.
    void later(double seconds, void (DesktopFullScreenAd::*step)());
    void finishLoad();
    void reportNoFill();
    void reportOpened();
    void reportReward();
    void reportClosed();

    Kind kind_;
    std::string network_;
    std::string unitId_;
    DesktopAdSettings settings_;
    Events events_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    Ref<AdOverlay> overlay_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
