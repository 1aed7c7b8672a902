#pragma once

#include <memory>
#include <string>

// Opens a web address in the system's browser or store app. The platform installs its
// opener at start-up; until then (headless runs, tests) the default one only logs the
// address it was asked to open.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;

    // Hands the address to the system; false when it could not.
    virtual bool open(const std::string& url) = 0;

    // Opens url through the installed opener. Only http and https addresses are
    // passed on: anything else (a file, a program's own scheme) is refused with an
    // error, whatever a setting or a message may hold.
    static bool openUrl(const std::string& url);
    // True for "http://host..." and "https://host..." with a host and no blanks or
    // control characters.
    static bool isWebAddress(const std::string& url);

    // Replaces the opener; null puts the logging default back.
    static void install(std::unique_ptr<UrlOpener> opener);
    static UrlOpener& current();
};
