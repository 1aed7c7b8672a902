/*
 * Answers the two queries that do real work in the otherwise silent statistics facade.
 */
#include "backend/CDevStatsManager.h"

#include <limits>

#include "platform/phone/DeviceIdentity.h"

namespace Tavrins {

std::string CDevStatsManager::GetUserId() const {
    return DeviceIdentity::uniqueIdentifier();
}

int CDevStatsManager::ConvertLongToFloat(std::int64_t value) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (value > kMax)
        return static_cast<int>(kMax);
    // Only the low half survives: -1 stays -1, and -4294967297 becomes -1 too.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

}  // namespace Tavrins
