/*
 * Declares a component that mirrors the analytics part of CCloudManager, so game code can report
 * events without holding the wrapper itself. It keeps no event state; awake publishes it through
 * Instance, and calls made on it then run through Forward.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "backend/CCloudManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Tavrins {

// The game's analytics facade: every operation goes to the back-end wrapper.
class CLogGameAnalytics : public Behaviour {
  public:
    using ObjectValue = Cloud::CCloudManager::ObjectValue;

    // Has nothing to return until awake has run.
    static CLogGameAnalytics* Instance() { return instance_.get(); }

    void SetUserProperty(const std::string& propertyName, const std::string& value);
    void LogEvent(const std::string& name);
    // Value types are told apart by overload: a literal 3 picks int, 3.0 picks double.
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int64_t parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue);
    void LogEvent(const std::string& nameEvent, const std::map<std::string, std::string>& values);
    void LogEvent(const std::string& nameEvent, const std::map<std::string, ObjectValue>& values);
    void AnalyticsLevelUp(int level, const std::string& parameterCharacter);

  protected:
    // A later component's awake replaces the earlier one.
    void awake() override { instance_ = this; }

  private:
    // Can be defined in the .cpp because it is private and used only there.
    template <class... Args>
    static void Forward(void (Cloud::CCloudManager::*operation)(Args...), Args... args);

    static inline Ref<CLogGameAnalytics> instance_;
};

}  // namespace Tavrins
