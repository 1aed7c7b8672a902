#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/View.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/BuiltinComponents.h"
#include "platform/ui/RecordingGraphics.h"
#include "support/SceneHarness.h"

// An engine drawing into a RecordingGraphics, over the packaged resources (nothing
// here loads any), with the built-in components registered.
class UiTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;

    void SetUp() override {
        registerBuiltinComponents();
        auto device = std::make_unique<RecordingGraphics>();
        graphics = device.get();
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        config.graphics = std::move(device);
        engine = std::make_unique<Engine>(std::move(config));
    }
    void TearDown() override { engine.reset(); }

    void step(int frames = 1) { harness.step(frames); }
    View& scene() { return engine->sceneRoot(); }
    Input& input() { return engine->input(); }

    // A live view under parent (the scene root by default) at a position and size.
    View* addView(const std::string& name, Vec2 position, Vec2 size, View* parent = nullptr) {
        View* view = (parent ? parent : &scene())->createChild(name);
        view->setLocalPosition(position);
        view->setSize(size);
        return view;
    }

    // Press and release at a canvas point, one frame each.
    void click(Vec2 at) {
        input().pointerDown(at);
        step();
        input().pointerUp(at);
        step();
    }
    // Press, move in steps by delta, release; a frame for each event.
    void drag(Vec2 from, Vec2 delta, int steps = 4) {
        input().pointerDown(from);
        step();
        for (int i = 1; i <= steps; ++i) {
            input().pointerMove(from + delta * (static_cast<float>(i) / steps));
            step();
        }
        input().pointerUp(from + delta);
        step();
    }

    LogCapture log;
    RecordingGraphics* graphics = nullptr;
    std::unique_ptr<Engine> engine;
    SceneHarness harness{engine};
};
