#pragma once

#include "platform/phone/UrlOpener.h"

// Hands addresses to the system through SDL's URL opener (the default browser on the
// desktop, the matching app on a phone). Never through a shell.
class SdlUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override;
};
