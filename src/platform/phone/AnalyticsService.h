/*
 * Sets out the calls through which the game reports events and describes its user, leaving
 * delivery to an implementation. An event is a name plus a list of parameters, while a user
 * property is a plain pair of strings.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The back-end's analytics: events with typed parameters and user properties.
class AnalyticsService {
  public:
    using Value = std::variant<std::int64_t, double, std::string>;
    // The alternative held by value keeps its type: a level stored as std::int64_t stays a whole
    // number, and one stored as a double does not become one.
    struct Parameter {
        std::string name;
        Value value;
    };

    // The service's standard event, parameter and property names.
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kEventAppOpen = "app_open";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterCharacter = "character";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    virtual ~AnalyticsService() = default;

    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};
