#pragma once

#include <string>

class KeyValueStore;

// The device's unique identifier. Phones give one; on the desktop it is a random
// 128-bit id made on first use and kept in the key-value store, so it stays the same
// for one data folder and reveals nothing about the machine.
class DeviceIdentity {
  public:
    static constexpr const char* kStoreKey = "DEVICE_ID";

    // 32 lower-case hex digits.
    static std::string uniqueIdentifier(KeyValueStore& store);
    // The same through the current engine's store; a fresh id each call without one.
    static std::string uniqueIdentifier();
};
