// Feeds arbitrary text to the template and scene loader as a file beside the packaged
// templates, builds it every way the game can (template, scene, validation), then plays
// a press, drag, wheel turn and some typing at the centre of the canvas, where views sit
// by default, drawing every frame: views, components and bound fields made from hostile
// values go through their lifecycle, input handling and drawing too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzWorkspace.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/View.h"
#include "platform/ui/BuiltinComponents.h"

namespace {

constexpr const char* kPath = "FuzzInput";
constexpr float kFrame = 1.0f / 60.0f;

FuzzWorkspace& workspace() {
    static FuzzWorkspace instance({.packagedResources = true, .drawing = true});
    return instance;
}

void clearScene(Engine& engine) {
    std::vector<Ref<View>> roots;
    for (size_t i = 0; i < engine.sceneRoot().childCount(); ++i)
        roots.emplace_back(engine.sceneRoot().child(i));
    for (const auto& root : roots) {
        if (root)
            root->destroy();
    }
    engine.step(0);
}

void playGestures(Engine& engine) {
    Input& input = engine.input();
    input.pointerDown({0, 0});
    engine.step(kFrame);
    input.pointerMove({40, -30});
    engine.step(kFrame);
    input.pointerUp({40, -30});
    input.wheel({0, 0}, 3);
    engine.step(kFrame);
    input.pointerDown({0, 0});
    input.pointerUp({0, 0});
    input.textInput("Ab9 \u2660");
    input.keyDown(Key::Backspace);
    input.keyDown(Key::Left);
    input.keyDown(Key::Enter);
    engine.step(kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    registerBuiltinComponents();
    workspace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorkspace& space = workspace();
    Engine& engine = space.engine();
    space.writeResource(std::string(kPath) + ".json",
                        std::string_view(reinterpret_cast<const char*>(data), size));

    TemplateLoader loader(engine.resources());
    loader.instantiate(kPath, engine.sceneRoot());
    loader.buildScene(kPath, engine.sceneRoot());
    loader.validate(kPath);
    engine.step(kFrame);
    playGestures(engine);
    clearScene(engine);
    return 0;
}
