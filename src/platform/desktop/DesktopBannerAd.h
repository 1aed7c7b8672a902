#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/desktop/DesktopAdSettings.h"
#include "platform/phone/BannerAd.h"

// A banner of the simulated first network: loads after the load delay (never with
// "no fill") and shows as a strip at the top or bottom of the current scene.
class DesktopBannerAd : public BannerAd {
  public:
    static constexpr const char* kViewName = "AdBanner";

    DesktopBannerAd(std::string network, std::string unitId, Position position,
                    DesktopAdSettings settings);
    ~DesktopBannerAd() override;

    void setLoadedHandler(std::function<void()> loaded) override { loaded_ = std::move(loaded); }
    void load() override;
    bool isLoaded() const override { return isLoaded_; }
    void show() override;
    void hide() override;

  private:
    std::string network_;
    std::string unitId_;
    Position position_;
    DesktopAdSettings settings_;
    std::function<void()> loaded_;
    bool loading_ = false;
    bool isLoaded_ = false;
    Ref<View> strip_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
