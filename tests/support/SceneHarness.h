#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/script/ScriptDriver.h"

// What the scene tests do to a headless engine, the way the UI script driver does it: find
// views by path, click them through the input system (a click the pointer could not reach
// fails the test), read what their texts show and advance game time in whole frames.
// It follows the fixture's engine pointer, so a restarted engine is driven the same way.
class SceneHarness {
  public:
    static constexpr float kFrame = ScriptDriver::kFrameTime;

    explicit SceneHarness(const std::unique_ptr<Engine>& engine) : engine_(engine) {}

    // A bare scene: a "Root" view filling the screen whose "Popup" child, filling it too,
    // takes the dialogs of the scene component added to the root (a BaseScene or one
    // derived from it).
    template <class Scene>
    Scene& addPopupRoot() {
        auto root = std::make_unique<View>("Root");
        root->setFillParent(true);
        View* popup = root->createChild("Popup");
        popup->setFillParent(true);
        Scene* scene = root->addComponent<Scene>();
        scene->popup = popup;
        engine_->sceneRoot().addChild(std::move(root));
        return *scene;
    }

    void step(int frames = 1) const {
        for (int i = 0; i < frames; ++i)
            engine_->step(kFrame);
    }
    // Whole frames until that much game time has passed, rounded as the script's wait.
    void advance(double seconds) const {
        step(static_cast<int>(std::ceil(seconds / kFrame - 1e-4)));
    }

    View* find(const std::string& path) const { return engine_->findView(path); }
    bool isActive(const std::string& path) const {
        View* view = find(path);
        return view && view->activeInHierarchy();
    }
    // What the Text at the path shows, or a marker naming the path when there is none.
    std::string textOf(const std::string& path) const {
        View* view = find(path);
        auto shown = view ? ScriptDriver::shownText(*view) : std::nullopt;
        return shown ? *shown : "<no text at " + path + ">";
    }

    // The script's click: the pointer pressed at the view's centre, released a frame
    // later, and a frame run.
    void click(const std::string& path) const { drive(&ScriptDriver::click, path); }
    void click(const View& view) const { drive(&ScriptDriver::click, view); }
    // Pressed and released in one frame, for a view that is still moving (a dialog
    // scaling in or out), then a frame run.
    void tap(const std::string& path) const { drive(&ScriptDriver::tap, path); }
    void tap(const View& view) const { drive(&ScriptDriver::tap, view); }

  private:
    using Press = std::optional<std::string> (ScriptDriver::*)(const View&);

    void drive(Press press, const std::string& path) const {
        if (View* view = find(path))
            drive(press, *view);
        else
            ADD_FAILURE() << "no view at " << path;
    }
    void drive(Press press, const View& view) const {
        ScriptDriver driver(*engine_);
        if (auto failure = (driver.*press)(view))
            ADD_FAILURE() << *failure;
    }

    const std::unique_ptr<Engine>& engine_;
};
