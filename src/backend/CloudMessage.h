#pragma once

#include <cstdint>
#include <string>

namespace Tavrins::Cloud {

// A record kept in cloud storage.
class CloudMessage {
  public:
    virtual ~CloudMessage() = default;

    virtual bool IsValid() const { return true; }

    std::string Id;
    std::int64_t TimeSpan = 0;
};

}  // namespace Tavrins::Cloud
