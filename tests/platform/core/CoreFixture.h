#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/TestComponents.h"
#include "platform/core/View.h"
#include "platform/services/LogCapture.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

// An engine over a temporary resource folder, with the test components registered,
// no graphics and recorded audio. Each test writes the files it needs.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;

    void SetUp() override {
        registerTestComponents();
        journal().clear();
        EngineConfig config;
        config.resourceDir = resources.path().string();
        engine = std::make_unique<Engine>(std::move(config));
    }
    void TearDown() override { engine.reset(); }

    void step(int frames = 1) { harness.step(frames); }
    View& scene() { return engine->sceneRoot(); }

    // A fresh view under the scene root, live at once.
    View* addView(const std::string& name, View* parent = nullptr) {
        return (parent ? parent : &scene())->createChild(name);
    }

    // Whether an error line mentions every fragment.
    bool errorMentions(std::initializer_list<std::string> fragments) const {
        for (const auto& line : log.lines()) {
            if (line.level != Log::Level::Error)
                continue;
            bool all = true;
            for (const auto& fragment : fragments)
                all = all && line.text.find(fragment) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }

    int errorCount() const {
        int count = 0;
        for (const auto& line : log.lines())
            count += line.level == Log::Level::Error ? 1 : 0;
        return count;
    }

    TempFolder resources;
    LogCapture log;
    std::unique_ptr<Engine> engine;
    SceneHarness harness{engine};
};
