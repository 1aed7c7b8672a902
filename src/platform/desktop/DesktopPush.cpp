/*
 * Answers push requests locally: subscriptions and permission requests are logged and reported as
 * completed, and messages and the token go to the handlers given to setHandlers. Reports pass
 * through DesktopTimers::after with a delay of 0, so they arrive after the caller's own call has
 * returned. The deferred work holds a weak pointer to alive_, which the destructor sets to false,
 * so a report still waiting at that point is dropped.
 */
#include "platform/desktop/DesktopPush.h"

#include <random>

#include <fmt/format.h>

#include "platform/desktop/DesktopTimers.h"
#include "platform/services/Log.h"

DesktopPush::DesktopPush() {
    std::random_device entropy;
    token_ = fmt::format("desktop-{:08x}{:08x}", entropy(), entropy());
}

DesktopPush::~DesktopPush() {
    *alive_ = false;
}

void DesktopPush::setHandlers(MessageHandler onMessage, TokenHandler onToken) {
    onMessage_ = std::move(onMessage);
    onToken_ = std::move(onToken);
}

void DesktopPush::complete(std::function<void(const ServiceTask&)> done) {
    if (!done)
        return;
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(0, [alive, done = std::move(done)] {
        auto living = alive.lock();
        if (living && *living)
            done(ServiceTask::completed());
    });
}

void DesktopPush::subscribe(const std::string& topic,
                            std::function<void(const ServiceTask&)> done) {
    Log::info("Desktop push: subscribed to the topic \"{}\"", topic);
    complete(std::move(done));
}

void DesktopPush::requestPermission(std::function<void(const ServiceTask&)> done) {
    Log::info("Desktop push: permission to show push messages granted");
    complete(std::move(done));
}

void DesktopPush::setTokenRegistrationOnInitEnabled(bool enabled) {
    // Only the change from off to on hands out the token. A second call with true sends nothing,
    // while switching off and on again sends the same token_ once more.
    bool turnedOn = enabled && !tokenOnInit_;
    tokenOnInit_ = enabled;
    if (!turnedOn)
        return;
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(0, [this, alive] {
        auto living = alive.lock();
        if (living && *living && onToken_)
            onToken_(token_);
    });
}

void DesktopPush::deliver(const Message& message) {
    std::weak_ptr<bool> alive = alive_;
    // onMessage_ is looked up when the timer fires, so a handler set before then still gets the
    // message. The message is copied because the caller's reference may be gone by that time.
    DesktopTimers::after(0, [this, alive, message] {
        auto living = alive.lock();
        if (living && *living && onMessage_)
            onMessage_(message);
    });
}
