#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backend/EngineFixture.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/phone/PhoneServices.h"

// An engine over temporary resource and data folders with the desktop services
// installed as a test sets them.
class DesktopFixture : public EngineFixture {
  protected:
    DesktopFixture() {
        // Short and distinct, so that a test can tell load, video and countdown apart.
        settings.primary.loadDelay = 0.5;
        settings.primary.videoLength = 4;
        settings.primary.interstitialLength = 2;
        settings.fallback = settings.primary;
    }

    void startDesktop() {
        startEngine(true);
        DesktopServices::install(*engine, data.path(), settings);
    }

    std::string readData(const std::string& name) const {
        std::ifstream in(data.path() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    DesktopServices::Settings settings;
};
