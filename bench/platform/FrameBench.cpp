// One frame of the engine, update and offscreen render, over view trees of 1,000 and
// 10,000 views. The tree is a grid of cards as a lobby or list screen has them: a
// group holding a rounded panel, an icon that a behaviour turns every frame, and a
// label. The grid fills the canvas whatever the count, so the pixels to fill stay
// about the same and the figures show what the views themselves cost. The heap
// allocations of a frame are counted too (allocs/frame).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/sdl/SdlGraphicsDevice.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kViewsPerCard = 4;
constexpr float kFrameTime = 1.0f / 60;

// Keeps the update pass honest: every card has a behaviour that moves something.
class Spin : public Behaviour {
  protected:
    void update(float dt) override { view().setRotation(view().rotation() + 90 * dt); }
};

void addCard(View& parent, int index, Vec2 position, Vec2 cell) {
    View* card = parent.createChild("Card" + std::to_string(index));
    card->setLocalPosition(position);
    card->setSize(cell * 0.9f);

    View* panel = card->createChild("Panel");
    panel->setFillParent(true);
    auto* panelImage = panel->addComponent<Image>();
    panelImage->setColor(Color{static_cast<std::uint8_t>(40 + index % 160), 60, 90, 255});
    RoundedRectStyle style;
    style.radius = cell.y * 0.15f;
    style.borderWidth = 1;
    style.borderColor = Color{255, 215, 0, 255};
    panelImage->setShape(style);

    View* icon = card->createChild("Icon");
    icon->setLocalPosition({-cell.x * 0.3f, 0});
    icon->setSize({cell.y * 0.5f, cell.y * 0.5f});
    icon->addComponent<Image>()->setColor(Color{230, 80, 60, 255});
    icon->addComponent<Spin>();

    View* label = card->createChild("Label");
    label->setLocalPosition({cell.x * 0.1f, 0});
    label->setSize({cell.x * 0.6f, cell.y * 0.8f});
    auto* text = label->addComponent<Text>();
    // A few hundred different labels, as a real screen repeats its strings.
    text->setText("Table " + std::to_string(index % 300));
    text->setFontSize(std::max(6.0f, cell.y * 0.3f));
    text->setColor(Color{255, 255, 255, 255});
}

// Cards in a square-ish grid over the whole canvas, one group per row.
void buildTree(View& root, int views) {
    int cards = views / kViewsPerCard;
    int columns = static_cast<int>(std::ceil(std::sqrt(cards * 16.0 / 9.0)));
    int rows = (cards + columns - 1) / columns;
    Vec2 cell{GraphicsDevice::kCanvasWidth / static_cast<float>(columns),
              GraphicsDevice::kCanvasHeight / static_cast<float>(rows)};
    for (int row = 0, index = 0; row < rows && index < cards; ++row) {
        View* line = root.createChild("Row" + std::to_string(row));
        line->setSize({GraphicsDevice::kCanvasWidth, cell.y});
        line->setLocalPosition({0, GraphicsDevice::kCanvasHeight / 2.0f - cell.y * (row + 0.5f)});
        for (int column = 0; column < columns && index < cards; ++column, ++index) {
            float x = -GraphicsDevice::kCanvasWidth / 2.0f + cell.x * (column + 0.5f);
            addCard(*line, index, {x, 0}, cell);
        }
    }
}

void BM_Frame(benchmark::State& state) {
    std::string error;
    EngineConfig config;
    config.resourceDir = CASINO_RESOURCE_DIR;
    config.graphics = SdlGraphicsDevice::createOffscreen(config.resourceDir, error);
    if (!config.graphics) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine(std::move(config));
    View* root = engine.sceneRoot().createChild("Grid");
    root->setFillParent(true);
    buildTree(*root, static_cast<int>(state.range(0)));
    // The first frame starts every component and rasterises every label.
    engine.step(kFrameTime);
    const std::uint64_t before = AllocationCounter::count();
    for (auto _ : state)
        engine.step(kFrameTime);
    state.counters["views"] = static_cast<double>(state.range(0));
    if (AllocationCounter::available()) {
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(AllocationCounter::count() - before),
                               benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
