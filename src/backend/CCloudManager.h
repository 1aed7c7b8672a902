#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "backend/TavrinAuthUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Callback.h"
#include "platform/core/Ref.h"
#include "platform/phone/AnalyticsService.h"
#include "platform/phone/CloudBackend.h"
#include "platform/phone/PushService.h"
#include "platform/phone/ServiceTask.h"

namespace Tavrins::Cloud {

// The thin layer over the mobile back-end. When it starts it checks the service; if
// the service is available it sets up analytics, fetches the remote configuration
// (handing it to CRemoteConfigManager) and subscribes to push messages, each step in
// its own guard. If not, it stays down and nothing else is asked of the service.
// Sign-in and cloud storage are offered as operations without effect.
class CCloudManager : public Behaviour {
  public:
    // A value of the map form of LogEvent; monostate is an absent value.
    using ObjectValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    using Callback0 = std::function<void()>;
    using DataCallback = std::function<void(const std::string&)>;

    static CCloudManager* Instance() { return instance_.get(); }

    static inline CallbackList<const TavrinAuthUser&> OnAuthSuccess;
    static inline CallbackList<> OnAuthFail;
    static inline CallbackList<> OnCreateUserFail;

    bool CloudInitialized() const { return _cloudInitialized; }
    void CloudInitialized(bool initialized) { _cloudInitialized = initialized; }

    void InitCloud();
    void InitCloudAnalytics();
    void AnalyticsLogin();
    void AnalyticsAppOpen();
    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& propertyName, const std::string& userId);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName,
                  std::int64_t parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue);
    void LogEvent(const std::string& nameEvent, const std::map<std::string, std::string>& values);
    void LogEvent(const std::string& nameEvent, const std::map<std::string, ObjectValue>& values);
    void AnalyticsLevelUp(int level, const std::string& parameterCharacter);

    void InitMessaging();
    void ToggleTokenOnInit();
    virtual void OnMessageReceived(const std::string& sender, const PushService::Message& message);
    virtual void OnTokenReceived(const std::string& sender, const std::string& token);

    void InitRemoteConfigs() { FetchDataAsync(); }
    void FetchDataAsync();
    void FetchComplete(const ServiceTask& task);
    // Logs how a background task ended; true only when it completed. A missing task is
    // an argument error (std::invalid_argument).
    bool LogTaskCompletion(const ServiceTask* task, const std::string& operation);

    bool IsSignIn() const { return false; }
    std::string UserId() const { return {}; }
    void InitAuth() {}
    void SignInWithFacebook(const std::string&, Callback0) {}
    void SignInWithGoogle(const std::string&, Callback0) {}
    void SignInWithEmail(const std::string&, const std::string&) {}
    void CrreateWithEmail(const std::string&, const std::string&, const std::string&) {}
    void LogoutWithFacebook() {}
    void InitDatabase() {}
    void DatabaseGetData(const std::string&, DataCallback) {}
    void GetData(const std::string&, const std::string&, DataCallback) {}
    void SaveDatabase(const std::string&, const std::string&, DataCallback) {}
    void InitDocumentStore() {}
    void DestroyDocumentStore() {}

    // Text of an object value: absent is empty, true and false are "True" and "False".
    static std::string ToText(const ObjectValue& value);

    std::string topic = "TestTopic";
    bool _cloudInitialized = false;
    std::optional<CloudBackend::DependencyStatus> _dependencyStatus;
    CloudBackend* _app = nullptr;

  protected:
    void awake() override;
    void start() override { InitCloud(); }
    void onDestroy() override;

  private:
    // The back-end once it is ready; null before, when unavailable, or once replaced.
    CloudBackend* App() const;
    void OnDependencies(CloudBackend::DependencyStatus status);
    void OnActivated();
    void Log(const std::string& text) const;
    void Send(const std::string& name, std::vector<AnalyticsService::Parameter> parameters);
    template <class Step>
    void Guarded(const char* name, Step step);

    static inline Ref<CCloudManager> instance_;
};

}  // namespace Tavrins::Cloud
