#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/phone/ServiceTask.h"

// The back-end's push messages: topic subscription, the permission to show them,
// and the reports of received messages and registration tokens.
class PushService {
  public:
    struct Message {
        struct Notification {
            std::string title;
            std::string body;
            std::string icon;
        };
        // Set when the message carries a visible notification.
        std::optional<Notification> notification;
        std::string from;
        std::string link;
        std::map<std::string, std::string> data;
    };

    using MessageHandler = std::function<void(const Message&)>;
    using TokenHandler = std::function<void(const std::string& token)>;

    virtual ~PushService() = default;

    // Replaces the receivers of messages and tokens (empty ones stop the reports).
    virtual void setHandlers(MessageHandler onMessage, TokenHandler onToken) = 0;
    virtual void subscribe(const std::string& topic,
                           std::function<void(const ServiceTask&)> done) = 0;
    virtual void requestPermission(std::function<void(const ServiceTask&)> done) = 0;
    // Whether a registration token is asked for automatically at start-up.
    virtual bool tokenRegistrationOnInitEnabled() const = 0;
    virtual void setTokenRegistrationOnInitEnabled(bool enabled) = 0;
};
