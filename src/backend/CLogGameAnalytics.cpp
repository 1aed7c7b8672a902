/*
 * Passes the game's analytics calls to the current CCloudManager through one helper, Forward. Each
 * public method names the wrapper's method with the same parameters and adds no check or
 * conversion of its own. Nothing is queued: a report made while there is no wrapper instance is
 * dropped without a log line.
 */
#include "backend/CLogGameAnalytics.h"

namespace Tavrins {

// Callers spell out Args because LogEvent is overloaded: the listed types pick the overload. They
// also keep text and maps as references, so forwarding makes no copies.
template <class... Args>
void CLogGameAnalytics::Forward(void (Cloud::CCloudManager::*operation)(Args...), Args... args) {
    if (Cloud::CCloudManager* cloud = Cloud::CCloudManager::Instance())
        (cloud->*operation)(args...);
}

using Cloud::CCloudManager;
using Text = const std::string&;

void CLogGameAnalytics::SetUserProperty(Text propertyName, Text value) {
    Forward<Text, Text>(&CCloudManager::SetUserProperty, propertyName, value);
}

void CLogGameAnalytics::LogEvent(Text name) {
    Forward<Text>(&CCloudManager::LogEvent, name);
}

void CLogGameAnalytics::LogEvent(Text name, Text parameterName, std::int64_t parameterValue) {
    Forward<Text, Text, std::int64_t>(&CCloudManager::LogEvent, name, parameterName,
                                      parameterValue);
}

// The int is passed on as int, so it reaches the wrapper's int overload and not the 64-bit one.
void CLogGameAnalytics::LogEvent(Text name, Text parameterName, int parameterValue) {
    Forward<Text, Text, int>(&CCloudManager::LogEvent, name, parameterName, parameterValue);
}

void CLogGameAnalytics::LogEvent(Text name, Text parameterName, Text parameterValue) {
    Forward<Text, Text, Text>(&CCloudManager::LogEvent, name, parameterName, parameterValue);
}

void CLogGameAnalytics::LogEvent(Text name, Text parameterName, double parameterValue) {
    Forward<Text, Text, double>(&CCloudManager::LogEvent, name, parameterName, parameterValue);
}

void CLogGameAnalytics::LogEvent(Text nameEvent, const std::map<std::string, std::string>& values) {
    Forward<Text, const std::map<std::string, std::string>&>(&CCloudManager::LogEvent, nameEvent,
                                                             values);
}

void CLogGameAnalytics::LogEvent(Text nameEvent, const std::map<std::string, ObjectValue>& values) {
    Forward<Text, const std::map<std::string, ObjectValue>&>(&CCloudManager::LogEvent, nameEvent,
                                                             values);
}

void CLogGameAnalytics::AnalyticsLevelUp(int level, Text parameterCharacter) {
    Forward<int, Text>(&CCloudManager::AnalyticsLevelUp, level, parameterCharacter);
}

}  // namespace Tavrins
