/*
 * Provides the fixture for tests that need a running engine with the game's frame around it. SetUp
 * registers the component types and fills a temporary resource folder, but starts no engine, so a
 * test can still add files or services first. startAt then builds the engine, loads a scene and
 * runs one frame. After that the harness moves time forward, and the probe and popup are looked up
 * in whichever scene is current.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/RecordingAudioDevice.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/BuiltinComponents.h"
#include "shell/frame/BaseScene.h"
#include "shell/frame/FrameComponents.h"
#include "shell/startup/StartupComponents.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

// A scene root that remembers what the frame asked of it.
class ProbeScene : public BaseScene {
  public:
    // Overrides count instead of acting, so a test can tell one call from none or from several.
    void OnParseData() override { ++parsed; }
    void OnClear() override { ++cleared; }
    int parsed = 0;
    int cleared = 0;
};

// An engine over a temporary resource folder holding the game's message box, toast
// and overlay templates, with recorded audio. Scenes "A" and "B" each have a
// ProbeScene root with a popup view; "A" also carries the app-wide managers, as the
// game's first scene does.
class FrameTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;

    void SetUp() override {
        registerBuiltinComponents();
        FrameComponents::Register();
        StartupComponents::Register();
        // The scene files name this type as a string, so it has to be registered before one of
        // them is loaded.
        ComponentRegistry::instance().add<ProbeScene>("ProbeScene");
        for (const char* file :
             {"GUI/MessageBox.json", "GUI/Notification.json", "GUI/Loading.json"})
            resources.copyPackaged(file);
        for (const auto& piece : std::filesystem::directory_iterator(
                 std::filesystem::path(CASINO_RESOURCE_DIR) / "GUI/Common")) {
            // Copies only files directly in the folder; subfolders are left out.
            if (piece.is_regular_file())
                resources.copyPackaged("GUI/Common/" + piece.path().filename().string());
        }
        resources.write("Scenes/A.json", scene("A", true));
        resources.write("Scenes/B.json", scene("B", false));
    }
    // Ends the engine while the folder, the log and the harness are still alive.
    void TearDown() override { engine.reset(); }

    void startEngine(const std::string& dataDir = {}) {
        // The old engine goes first. Assigning over it would build the new one while the old still
        // ran.
        engine.reset();
        EngineConfig config;
        config.resourceDir = resources.path().string();
        config.dataDir = dataDir;
        auto device = std::make_unique<RecordingAudioDevice>();
        // The engine takes ownership of the device on the next lines, so this plain pointer is
        // valid only as long as that engine.
        audio = device.get();
        config.audio = std::move(device);
        engine = std::make_unique<Engine>(std::move(config));
    }
    void startAt(const std::string& sceneName) {
        startEngine();
        engine->scenes().loadNow(sceneName);
        // One frame lets the work a scene leaves for the end of its first frame run before the
        // test looks.
        step();
    }

    void step(int frames = 1) { harness.step(frames); }
    void advance(double seconds) { harness.advance(seconds); }

    ProbeScene* probe() const { return engine->sceneRoot().getComponentInChildren<ProbeScene>(); }
    View* popup() const { return harness.find("Root/Popup"); }

    // Joins the pieces as raw JSON, so the name must need no escaping. The managers' piece carries
    // its own trailing comma, which keeps the list valid when it is left out.
    static std::string scene(const std::string& name, bool withManagers) {
        std::string managers =
            withManagers
                ? R"({"name": "Managers", "components": [{"type": "GameManager"}, {"type": "SoundManager"}, {"type": "LanguageManager"}]},)"
                : "";
        return R"({"views": [)" + managers + R"({"name": "Root", "fill": true,
            "components": [{"type": "ProbeScene", "popup": "Popup"}],
            "children": [{"name": ")" +
               name + R"(", "fill": true}, {"name": "Popup", "fill": true}]}]})";
    }

    TempFolder resources;
    LogCapture log;
    std::unique_ptr<Engine> engine;
    // Built while the engine is still null. It is given the owning pointer itself, so it follows
    // each engine started later.
    SceneHarness harness{engine};
    RecordingAudioDevice* audio = nullptr;
};
