#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/LogCapture.h"
#include "platform/View.h"
#include "platform/core/TestComponents.h"

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "casino-core-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& relative, const std::string& content) const {
        std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

  private:
    std::filesystem::path path_;
};

// An engine over a temporary resource folder, with the test components registered,
// no graphics and recorded audio. Each test writes the files it needs.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        registerTestComponents();
        journal().clear();
        EngineConfig config;
        config.resourceDir = resources.path().string();
        engine = std::make_unique<Engine>(std::move(config));
    }
    void TearDown() override { engine.reset(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine->step(kFrame);
    }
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

    TempDir resources;
    LogCapture log;
    std::unique_ptr<Engine> engine;
};
