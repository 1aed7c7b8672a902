#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The id under which ad networks know this device as a test device: the MD5 digest of
// the ASCII bytes of the device's id, as upper-case hex. No game code asks for it; it
// is here for registering a development machine with a network.
class AdDeviceUtility {
  public:
    static std::string GetTestDeviceId();
    // The device's unique identifier (see DeviceIdentity).
    static std::string GetAndroidId();
    // One byte per character; anything outside ASCII becomes '?'.
    static std::vector<std::uint8_t> GetASCIIBytes(const std::string& str);
    // Upper-case hex MD5 digests.
    static std::string CalculateMD5Hash(const std::string& input);
    static std::string CalculateMD5Hash(const std::vector<std::uint8_t>& bytes);
};
