/*
 * Brings up the cloud back end and runs analytics, remote configuration and push messages on it.
 * InitCloud() starts a dependency check; its answer reaches OnDependencies(), which stores the
 * back end and starts the three services one after another. Later calls fetch the back end through
 * App() and do nothing when it returns null, so they may come at any time. Service answers arrive
 * through callbacks that hold a Ref to the manager and check it first, since the manager may be
 * gone by then.
 */
#include "backend/CCloudManager.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "backend/CRemoteConfigManager.h"
#include "backend/CSocialManager.h"
#include "platform/phone/DeviceIdentity.h"
#include "platform/phone/PhoneServices.h"
#include "platform/phone/RemoteConfigService.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalTime.h"
#include "platform/services/Log.h"

namespace Tavrins::Cloud {

namespace {

constexpr const char* kName = "CCloudManager";

}  // namespace

// The handlers only write debug lines. Each is registered under this object and a name, and
// onDestroy() must use the same pairs to remove them.
void CCloudManager::awake() {
    instance_ = this;
    CSocialManager::OnInitFacebookCompleted.add(
        {this, "OnInitFacebook", [] { ::Log::debug("CCloudManager: social sign-in ready"); }});
    CSocialManager::OnLoginFacebookSuccessed.add(
        {this, "OnLoginFacebook", [] { ::Log::debug("CCloudManager: social sign-in done"); }});
    CSocialManager::OnLoginEmailComplete.add(
        {this, "OnLoginEmail", [](const std::string& email, const std::string&) {
             ::Log::debug("CCloudManager: e-mail sign-in for {}", email);
         }});
    CSocialManager::OnCreateEmailComplete.add(
        {this, "OnCreateEmail",
         [](const std::string& email, const std::string&, const std::string& nickname) {
             ::Log::debug("CCloudManager: e-mail account for {} ({})", email, nickname);
         }});
}

void CCloudManager::onDestroy() {
    CSocialManager::OnInitFacebookCompleted.remove({this, "OnInitFacebook", {}});
    CSocialManager::OnLoginFacebookSuccessed.remove({this, "OnLoginFacebook", {}});
    CSocialManager::OnLoginEmailComplete.remove({this, "OnLoginEmail", {}});
    CSocialManager::OnCreateEmailComplete.remove({this, "OnCreateEmail", {}});
    // The handlers are cleared so the push service does not keep callbacks for a manager that is
    // going away. App() is null if start-up never finished, and then there is nothing to clear.
    if (PushService* push = App() ? &App()->push() : nullptr)
        push->setHandlers(nullptr, nullptr);
}

// Inside this class the name Log means this method, so the logging service has to be written
// ::Log.
void CCloudManager::Log(const std::string& text) const {
    ::Log::debug(text);
}

// The stored pointer is compared with the platform's current back end before it is handed out. If
// the back end was removed or replaced since start-up, callers get null instead of an old pointer.
CloudBackend* CCloudManager::App() const {
    if (!_cloudInitialized || !_app || PhoneServices::cloudBackend() != _app)
        return nullptr;
    return _app;
}

// Runs one start-up step and turns any exception into a log line, so a failing step does not keep
// the next ones from running. The second catch covers thrown values that are not standard
// exceptions.
template <class Step>
void CCloudManager::Guarded(const char* name, Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        ::Log::error("{} {} failed: {}", kName, name, failure.what());
    } catch (...) {
        ::Log::error("{} {} failed", kName, name);
    }
}

// Start-up.

void CCloudManager::InitCloud() {
    CloudBackend* backend = PhoneServices::cloudBackend();
    if (!backend) {
        CloudInitialized(false);
        ::Log::warning("{}: no back-end service on this platform", kName);
        return;
    }
    // The answer may come after this object is destroyed, so the callback keeps a Ref and not a
    // bare this.
    backend->checkAndFixDependencies([self = Ref<CCloudManager>(this)](auto status) {
        if (CCloudManager* cloud = self.get())
            cloud->OnDependencies(status);
    });
}

void CCloudManager::OnDependencies(CloudBackend::DependencyStatus status) {
    _dependencyStatus = status;
    if (status != CloudBackend::DependencyStatus::Available) {
        CloudInitialized(false);
        ::Log::warning("Could not resolve all dependencies: {}", CloudBackend::statusName(status));
        return;
    }
    // Fetched anew, as the platform's back end may have changed during the check. It must be
    // stored before the steps below, because each of them goes through App() and would return at
    // once without it.
    _app = PhoneServices::cloudBackend();
    CloudInitialized(_app != nullptr);
    // Each step has its own guard: if analytics throws, the fetch and messaging still start.
    Guarded("InitCloudAnalytics", [this] { InitCloudAnalytics(); });
    Guarded("FetchDataAsync", [this] { FetchDataAsync(); });
    Guarded("InitMessaging", [this] { InitMessaging(); });
}

// Analytics.

void CCloudManager::InitCloudAnalytics() {
    CloudBackend* app = App();
    if (!app)
        return;
    AnalyticsService& analytics = app->analytics();
    analytics.setCollectionEnabled(true);
    Log("Set user properties.");
    analytics.setUserProperty(AnalyticsService::kUserPropertySignUpMethod, "Google");
    // Events are tied to the device's identifier until SetUserId() sets another one.
    analytics.setUserId(DeviceIdentity::uniqueIdentifier());
    Log("Logging a login event.");
    AnalyticsLogin();
}

// The LogEvent() overloads and the named events end up here. Without a back end the event is
// dropped, not kept for later.
void CCloudManager::Send(const std::string& name,
                         std::vector<AnalyticsService::Parameter> parameters) {
    if (CloudBackend* app = App())
        app->analytics().logEvent(name, parameters);
}

void CCloudManager::AnalyticsLogin() {
    Send(AnalyticsService::kEventLogin, {});
}

void CCloudManager::AnalyticsAppOpen() {
    Send(AnalyticsService::kEventAppOpen, {});
}

void CCloudManager::SetUserId(const std::string& userId) {
    if (CloudBackend* app = App())
        app->analytics().setUserId(userId);
}

void CCloudManager::SetUserProperty(const std::string& propertyName, const std::string& userId) {
    if (CloudBackend* app = App())
        app->analytics().setUserProperty(propertyName, userId);
}

void CCloudManager::LogEvent(const std::string& name) {
    Send(name, {});
}

void CCloudManager::LogEvent(const std::string& name, const std::string& parameterName,
                             std::int64_t parameterValue) {
    Send(name, {{parameterName, parameterValue}});
}

// Without this overload a plain int argument would be ambiguous, as it converts equally well to
// std::int64_t and to double. It is widened here and sent as a whole number.
void CCloudManager::LogEvent(const std::string& name, const std::string& parameterName,
                             int parameterValue) {
    Send(name, {{parameterName, std::int64_t{parameterValue}}});
}

void CCloudManager::LogEvent(const std::string& name, const std::string& parameterName,
                             const std::string& parameterValue) {
    Send(name, {{parameterName, parameterValue}});
}

void CCloudManager::LogEvent(const std::string& name, const std::string& parameterName,
                             double parameterValue) {
    Send(name, {{parameterName, parameterValue}});
}

// The map is sorted, so parameters go out in key order, not in the order the caller added them.
void CCloudManager::LogEvent(const std::string& nameEvent,
                             const std::map<std::string, std::string>& values) {
    std::vector<AnalyticsService::Parameter> parameters;
    for (const auto& [key, value] : values)
        parameters.push_back({key, value});
    Send(nameEvent, std::move(parameters));
}

// Every value is sent as a text: {"round": 3, "won": true} becomes "3" and "True". To send a real
// number, use the overloads with a single parameter.
void CCloudManager::LogEvent(const std::string& nameEvent,
                             const std::map<std::string, ObjectValue>& values) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : values)
        texts[key] = ToText(value);
    LogEvent(nameEvent, texts);
}

void CCloudManager::AnalyticsLevelUp(int level, const std::string& parameterCharacter) {
    Send(AnalyticsService::kEventLevelUp,
         {{AnalyticsService::kParameterLevel, std::int64_t{level}},
          {AnalyticsService::kParameterCharacter, parameterCharacter}});
}

// An empty value gives an empty text, so its key is still sent. Flags are written "True" and
// "False" with a capital.
std::string CCloudManager::ToText(const ObjectValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return fmt::format("{}", number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Text{}, value);
}

// Remote configuration.

void CCloudManager::FetchDataAsync() {
    CloudBackend* app = App();
    if (!app)
        return;
    Log("Fetching data...");
    // Returns at once; the rest of the work continues in FetchComplete(), then OnActivated().
    app->remoteConfig().fetch(0, [self = Ref<CCloudManager>(this)](const ServiceTask& task) {
        if (CCloudManager* cloud = self.get())
            cloud->FetchComplete(task);
    });
}

// Works in two parts: it first logs how the task ended, then acts on the service's own record of
// the last fetch. The second part decides what happens, so even a canceled or faulted task goes on
// to the switch.
void CCloudManager::FetchComplete(const ServiceTask& task) {
    if (task.isCanceled())
        Log("Fetch canceled.");
    else if (task.isFaulted())
        ::Log::warning("Fetch encountered an error.");
    else if (task.isCompleted())
        Log("Fetch completed successfully!");
    CloudBackend* app = App();
    if (!app)
        return;
    RemoteConfigService::FetchInfo info = app->remoteConfig().info();
    using Status = RemoteConfigService::FetchStatus;
    using Reason = RemoteConfigService::FailureReason;
    switch (info.lastFetchStatus) {
        case Status::Success:
            // Fetched values are activated first and only then read, which is why loading them
            // waits for OnActivated().
            app->remoteConfig().activate([self = Ref<CCloudManager>(this)](const ServiceTask&) {
                if (CCloudManager* cloud = self.get())
                    cloud->OnActivated();
            });
            break;
        // Only throttling and the general error are logged; another failure reason passes
        // silently. Nothing here starts a new fetch, so the settings loaded before stay in use.
        case Status::Failure:
            if (info.failureReason == Reason::Throttled)
                ::Log::warning("Fetch throttled until " +
                               LocalTime::formatIso(info.throttledEndTime));
            else if (info.failureReason == Reason::Error)
                ::Log::warning("Fetch failed for unknown reason");
            break;
        case Status::Pending:
            Log("Latest Fetch call still pending.");
            break;
    }
}

// Asks App() again instead of keeping the pointer from FetchComplete(), as the back end may have
// gone during activation.
void CCloudManager::OnActivated() {
    CloudBackend* app = App();
    if (!app)
        return;
    Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                    LocalTime::formatIso(app->remoteConfig().info().fetchTime)));
    CRemoteConfigManager::LoadRemoteConfig(&app->remoteConfig());
}

// Push messages.

void CCloudManager::InitMessaging() {
    CloudBackend* app = App();
    if (!app)
        return;
    Log("Initializing messaging.");
    PushService& push = app->push();
    Ref<CCloudManager> self(this);
    // Set before subscribing and asking for permission, so a message or token that either of them
    // brings finds its handler in place.
    push.setHandlers(
        [self](const PushService::Message& message) {
            if (CCloudManager* cloud = self.get())
                cloud->OnMessageReceived(message.from, message);
        },
        [self](const std::string& token) {
            if (CCloudManager* cloud = self.get())
                cloud->OnTokenReceived(kName, token);
        });
    // Subscription and permission run independently: neither waits for the other, and a failure of
    // one is only logged.
    push.subscribe(topic, [self](const ServiceTask& task) {
        if (CCloudManager* cloud = self.get())
            cloud->LogTaskCompletion(&task, "SubscribeAsync");
    });
    push.requestPermission([self](const ServiceTask& task) {
        if (CCloudManager* cloud = self.get())
            cloud->LogTaskCompletion(&task, "RequestPermissionAsync");
    });
    ToggleTokenOnInit();
}

// Despite its name this only ever turns registration on; when it is on already, nothing changes.
void CCloudManager::ToggleTokenOnInit() {
    CloudBackend* app = App();
    if (!app || app->push().tokenRegistrationOnInitEnabled())
        return;
    app->push().setTokenRegistrationOnInitEnabled(true);
    Log("Token registration on start-up turned on.");
}

// Writes the message to the log and does nothing else with it. Notification, sender and link are
// optional and skipped when absent, so a message with data alone logs just its pairs.
void CCloudManager::OnMessageReceived(const std::string& sender,
                                      const PushService::Message& message) {
    Log("Received a new message");
    if (message.notification) {
        Log("title: " + message.notification->title);
        Log("body: " + message.notification->body);
        Log("icon: " + message.notification->icon);
    }
    if (!sender.empty())
        Log("from: " + sender);
    if (!message.link.empty())
        Log("link: " + message.link);
    for (const auto& [key, value] : message.data)
        Log(key + ": " + value);
}

void CCloudManager::OnTokenReceived(const std::string&, const std::string& token) {
    Log("Received Registration Token: " + token);
}

// True only for a completed task. Canceled, faulted and still running all give false, so false
// alone does not mean failure; a running task also leaves no log line. A null task is a caller's
// mistake and throws std::invalid_argument.
bool CCloudManager::LogTaskCompletion(const ServiceTask* task, const std::string& operation) {
    if (!task)
        throw std::invalid_argument("LogTaskCompletion: no task");
    std::string prefix = std::string(kName) + " ";
    switch (task->status) {
        case ServiceTask::Status::Canceled:
            Log(prefix + operation + " canceled.");
            return false;
        case ServiceTask::Status::Faulted:
            ::Log::warning(prefix + operation + " uncounted an error.");
            // A task can carry several errors, and each gets its own line with the same prefix.
            for (const auto& error : task->errors)
                ::Log::warning(prefix + error);
            return false;
        case ServiceTask::Status::Completed:
            Log(prefix + operation + " completed");
            return true;
        case ServiceTask::Status::Running:
            return false;
    }
    // Reached only if the status holds a value outside the four cases above.
    return false;
}

}  // namespace Tavrins::Cloud
