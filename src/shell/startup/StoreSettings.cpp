#include "shell/startup/StoreSettings.h"

#include <cctype>

#include "shell/frame/GameData.h"

namespace {

// Query values keep letters, digits and "-._~"; everything else is %XX.
std::string percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

}  // namespace

void from_json(const nlohmann::json& json, StoreSettings& settings) {
    settings.storeHost = json.value("storeHost", settings.storeHost);
    settings.packageIdentifier = json.value("packageIdentifier", settings.packageIdentifier);
}

StoreSettings StoreSettings::Load() {
    return GameData::LoadData<StoreSettings>(kPath);
}

std::string StoreSettings::detailsLink() const {
    std::string host = storeHost;
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host + kDetailsPath + "?id=" + percentEncode(packageIdentifier);
}
