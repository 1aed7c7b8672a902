#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Tavrins {

// A second analytics facade, for a game-statistics service the game does not use:
// every report is accepted and dropped.
class CDevStatsManager : public Behaviour {
  public:
    static CDevStatsManager* Instance() { return instance_.get(); }

    void Test() {}
    void Initialize() {}
    void LogEvent(const std::string&) {}
    void LogEvent(const std::string&, const std::map<std::string, std::string>&) {}
    void LogTutorial(int) {}
    void LogLevel(int, std::int64_t) {}
    void CurrencyAccrual(const std::string&, std::int64_t, const std::string&, bool) {}
    void LogResource(const std::string&, std::int64_t, const std::string&, bool) {}
    void VirtualCurrencyPayment(const std::string&, const std::string&, int, int,
                                const std::string&) {}
    void VirtualCurrencyPayment(const std::string&, const std::string&, int,
                                const std::map<std::string, std::int64_t>&) {}
    void RealCurrencyPayment(const std::string&, double, const std::string&, const std::string&) {}
    void StartProgressionEvent(const std::string&, const std::string&, int) {}
    void FinishProgressionEvent(const std::string&, bool, double, std::int64_t, std::int64_t) {}
    void LogAds(const std::string&, const std::string&, const std::string&, const std::string&,
                const std::string&) {}
    void SetCheater(bool) {}
    void SetUserProperty(const std::string&, const std::string&) {}
    void SetUserProperty(const std::string&, bool) {}
    void SetUserProperty(const std::string&, int) {}
    void SetUserProperty(const std::string&, std::int64_t) {}

    int GetCurrentLevel() const { return 1; }
    // The device's unique identifier.
    std::string GetUserId() const;
    // Fits a 64-bit count into the service's 32-bit field: values above the range
    // become its maximum, negative ones keep their low 32 bits.
    static int ConvertLongToFloat(std::int64_t value);

    std::string appKey;
    std::string secretKey;

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline Ref<CDevStatsManager> instance_;
};

}  // namespace Tavrins
