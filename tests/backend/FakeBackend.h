/*
 * Plays the cloud back-end and its analytics, remote configuration and push services in one
 * object, so their recorded calls share one list in the order they happened. Callbacks run before
 * the method that took them returns, with the result the test put in status, fetchTask or
 * pushTask. Configuration values go from fetched to active on activate(), and keys() and value()
 * read only active. Plain queries, setHandlers() and checkAndFixDependencies() leave no entry in
 * the list.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/phone/AnalyticsService.h"
#include "platform/phone/CloudBackend.h"
#include "platform/phone/PushService.h"
#include "platform/phone/RemoteConfigService.h"

// A back-end that records every call and answers as the test sets it up. Background
// work completes at once, as a service on the main thread would report it.
class FakeBackend : public CloudBackend,
                    public AnalyticsService,
                    public RemoteConfigService,
                    public PushService {
  public:
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        done(status);
    }
    // The accessors return this same object, so the references stay valid only as long as the fake
    // does.
    AnalyticsService& analytics() override { return *this; }
    RemoteConfigService& remoteConfig() override { return *this; }
    PushService& push() override { return *this; }

    // Analytics.
    void setCollectionEnabled(bool enabled) override {
        // Thrown before the call is recorded, so a failed attempt leaves no line in calls.
        if (failAnalytics)
            throw std::runtime_error("analytics is broken");
        calls.push_back(std::string("collection ") + (enabled ? "on" : "off"));
    }
    void setUserId(const std::string& userId) override { calls.push_back("user id " + userId); }
    void setUserProperty(const std::string& name, const std::string& value) override {
        calls.push_back("property " + name + "=" + value);
    }
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        std::string line = "event " + name;
        for (const auto& parameter : parameters) {
            line += " " + parameter.name + "=";
            // Text is put in quotes so that it can be told from a number: a parameter n gives
            // n='5' for the string and n=5 for the integer. A double is written with six decimals,
            // 1.5 as 1.500000.
            if (auto* text = std::get_if<std::string>(&parameter.value))
                line += "'" + *text + "'";
            else if (auto* number = std::get_if<std::int64_t>(&parameter.value))
                line += std::to_string(*number);
            else
                line += std::to_string(std::get<double>(parameter.value));
        }
        calls.push_back(line);
    }

    // Remote configuration.
    void fetch(double cacheSeconds, std::function<void(const ServiceTask&)> done) override {
        // The cast drops any fraction of a second, so 1.9 is recorded as "fetch 1". Neither
        // fetched nor active changes here, whatever fetchTask reports.
        calls.push_back("fetch " + std::to_string(static_cast<int>(cacheSeconds)));
        done(fetchTask);
    }
    FetchInfo info() const override { return fetchInfo; }
    void activate(std::function<void(const ServiceTask&)> done) override {
        calls.push_back("activate");
        // Copied rather than moved, so fetched can be activated again. The whole map is replaced:
        // a key that is active but not in fetched disappears.
        active = fetched;
        done(ServiceTask::completed());
    }
    std::vector<std::string> keys() const override {
        std::vector<std::string> names;
        // The map is ordered, so the names come out sorted by key and not in the order the test
        // added them.
        for (const auto& [key, value] : active)
            names.push_back(key);
        return names;
    }
    std::optional<std::string> value(const std::string& key) const override {
        auto it = active.find(key);
        if (it == active.end())
            return std::nullopt;
        // An active key with empty text gives an empty string, which differs from the nullopt of
        // an absent key.
        return it->second;
    }

    // Push.
    void setHandlers(MessageHandler onMessage, TokenHandler onToken) override {
        // The handlers are only kept; a test delivers a message or token by calling the stored
        // member itself.
        messageHandler = std::move(onMessage);
        tokenHandler = std::move(onToken);
    }
    void subscribe(const std::string& topic,
                   std::function<void(const ServiceTask&)> done) override {
        calls.push_back("subscribe " + topic);
        // Subscribing and asking for permission both answer with pushTask, so a test that needs
        // different results must change it between the calls.
        done(pushTask);
    }
    void requestPermission(std::function<void(const ServiceTask&)> done) override {
        calls.push_back("permission");
        done(pushTask);
    }
    bool tokenRegistrationOnInitEnabled() const override { return tokenOnInit; }
    void setTokenRegistrationOnInitEnabled(bool enabled) override {
        calls.push_back(std::string("token on init ") + (enabled ? "on" : "off"));
        tokenOnInit = enabled;
    }

    DependencyStatus status = DependencyStatus::Available;
    bool failAnalytics = false;
    ServiceTask fetchTask = ServiceTask::completed();
    FetchInfo fetchInfo{FetchStatus::Success, FailureReason::Invalid, 0, 0};
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    ServiceTask pushTask = ServiceTask::completed();
    bool tokenOnInit = false;
    MessageHandler messageHandler;
    TokenHandler tokenHandler;
    std::vector<std::string> calls;
};
