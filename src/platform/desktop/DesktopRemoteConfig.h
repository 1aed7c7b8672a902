#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/phone/RemoteConfigService.h"

// Remote configuration on the desktop: a fetch reads remote_config.json in the data
// folder, a JSON object of keys and values ({"Count_Ads": 3}). Without the file the
// fetch succeeds with no values (said once, at info level). A file that cannot be read
// or is malformed makes the fetch fail for the service's "error" reason, and says why
// in the log; the values activated before stay.
class DesktopRemoteConfig : public RemoteConfigService {
  public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit DesktopRemoteConfig(std::filesystem::path folder);
    ~DesktopRemoteConfig() override;

    void fetch(double cacheSeconds, std::function<void(const ServiceTask&)> done) override;
    FetchInfo info() const override { return info_; }
    void activate(std::function<void(const ServiceTask&)> done) override;
    std::vector<std::string> keys() const override;
    std::optional<std::string> value(const std::string& key) const override;

  private:
    // The file's values, or why there are none.
    std::optional<std::map<std::string, std::string>> read(std::string& why) const;
    void finish(std::function<void(const ServiceTask&)> done, ServiceTask task);
    bool fileMissing() const;
    void succeed(std::map<std::string, std::string> values,
                 std::function<void(const ServiceTask&)> done);

    std::filesystem::path file_;
    FetchInfo info_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool reportedMissing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
