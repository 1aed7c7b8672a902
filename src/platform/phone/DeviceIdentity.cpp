/*
 * Produces a random identifier and keeps it in the key-value store, so later calls with the same
 * store return the same one.
 */
#include "platform/phone/DeviceIdentity.h"

#include <random>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/services/KeyValueStore.h"

namespace {

std::string freshIdentifier() {
    std::random_device entropy;
    std::string id;
    // Four 32-bit words, each zero-padded to 8 digits, always give 32 characters: the word 0x2a
    // becomes "0000002a".
    for (int word = 0; word < 4; ++word)
        id += fmt::format("{:08x}", static_cast<std::uint32_t>(entropy()));
    return id;
}

}  // namespace

std::string DeviceIdentity::uniqueIdentifier(KeyValueStore& store) {
    std::string stored = store.getString(kStoreKey);
    // Only the length is tested; a missing or cut-off value is replaced and overwritten.
    if (stored.size() == 32)
        return stored;
    std::string id = freshIdentifier();
    store.setString(kStoreKey, id);
    return id;
}

std::string DeviceIdentity::uniqueIdentifier() {
    if (!Engine::hasCurrent())
        return freshIdentifier();
    return uniqueIdentifier(Engine::current().store());
}
