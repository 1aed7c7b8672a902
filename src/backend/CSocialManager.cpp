/*
 * Hands e-mail sign-in and registration requests to listeners, and serves the avatar bytes raw or
 * as Base64 text. A request made while nobody listens is dropped, with no failure reported to the
 * caller.
 */
#include "backend/CSocialManager.h"

namespace Tavrins {

void CSocialManager::LoginEmailPassword(const std::string& email, const std::string& password) {
    if (!OnLoginEmailComplete.empty())
        OnLoginEmailComplete.invoke(email, password);
}

void CSocialManager::CreateUserEmailPassword(const std::string& email, const std::string& password,
                                             const std::string& nickname) {
    if (!OnCreateEmailComplete.empty())
        OnCreateEmailComplete.invoke(email, password, nickname);
}

std::string CSocialManager::ConvertAvatarToBase64() const {
    if (_fbAvatarTexture.empty())
        return {};
    return EncodeBase64(_fbAvatarTexture);
}

std::optional<std::vector<std::uint8_t>> CSocialManager::GetAvatarFacebook() const {
    if (_fbAvatarTexture.empty())
        return std::nullopt;
    return _fbAvatarTexture;
}

std::string CSocialManager::EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups of three bytes, four characters each: 4 bytes reserve 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t left = bytes.size() - i;
        // Packs up to three bytes into 24 bits, then reads four 6-bit digits. Bytes 4D 61 make
        // 4D6100, digits 19, 22 and 4, with padding for the fourth: "TWE=".
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (left > 1)
            group |= std::uint32_t(bytes[i + 1]) << 8;
        if (left > 2)
            group |= bytes[i + 2];
        text += kDigits[(group >> 18) & 63];
        text += kDigits[(group >> 12) & 63];
        text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        text += left > 2 ? kDigits[group & 63] : '=';
    }
    return text;
}

}  // namespace Tavrins
