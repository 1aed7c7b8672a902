#pragma once

#include <memory>
#include <string>

#include "platform/phone/PushService.h"

// Push messages on the desktop: there is no push server, so subscriptions and the
// permission request succeed and are logged, and turning on token registration at
// start-up hands out one registration token for this run.
class DesktopPush : public PushService {
  public:
    DesktopPush();
    ~DesktopPush() override;

    void setHandlers(MessageHandler onMessage, TokenHandler onToken) override;
    void subscribe(const std::string& topic, std::function<void(const ServiceTask&)> done) override;
    void requestPermission(std::function<void(const ServiceTask&)> done) override;
    bool tokenRegistrationOnInitEnabled() const override { return tokenOnInit_; }
    void setTokenRegistrationOnInitEnabled(bool enabled) override;

    // Delivers a message as if the server had sent one (tests, tools).
    void deliver(const Message& message);
    const std::string& token() const { return token_; }

  private:
    void complete(std::function<void(const ServiceTask&)> done);

    MessageHandler onMessage_;
    TokenHandler onToken_;
    bool tokenOnInit_ = false;
    std::string token_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
