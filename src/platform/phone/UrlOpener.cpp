/*
 * Checks an address and passes it to whichever opener is installed, starting with one that only
 * logs. openUrl is the checked way in: it runs isWebAddress first and calls the opener only if
 * that passes. Calling open on current() directly skips the check.
 */
#include "platform/phone/UrlOpener.h"

#include <algorithm>

#include "platform/services/Log.h"

namespace {

// Without a system to hand addresses to, say what would have been opened.
class LoggingUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override {
        Log::info("UrlOpener: would open {}", url);
        // Reports success, so openUrl returns true although nothing was opened.
        return true;
    }
};

std::unique_ptr<UrlOpener>& installed() {
    static std::unique_ptr<UrlOpener> opener = std::make_unique<LoggingUrlOpener>();
    return opener;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool UrlOpener::isWebAddress(const std::string& url) {
    size_t hostStart = 0;
    if (startsWith(url, "https://"))
        hostStart = 8;
    else if (startsWith(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as blanks without
        // this cast.
        unsigned char byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
}

bool UrlOpener::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::error("UrlOpener: refused to open \"{}\": not a web address", url);
        return false;
    }
    if (!current().open(url)) {
        Log::error("UrlOpener: could not open {}", url);
        return false;
    }
    return true;
}

void UrlOpener::install(std::unique_ptr<UrlOpener> opener) {
    installed() = opener ? std::move(opener) : std::make_unique<LoggingUrlOpener>();
}

// The reference is valid only until the next install, which destroys the opener it replaces.
UrlOpener& UrlOpener::current() {
    return *installed();
}
