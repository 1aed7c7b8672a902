#include "shell/lobby/IconCasino.h"

#include "platform/core/Tweens.h"
#include "platform/core/View.h"
#include "platform/services/Random.h"

namespace {
constexpr float kUnfoldTime = 0.2f;
constexpr float kUnfoldStep = 0.1f;
}  // namespace

void IconCasino::Init() {
    IconGame::Init();
    startSequence(unfoldCycle());
}

Sequence IconCasino::unfoldCycle() {
    for (;;) {
        co_await Wait{motionRandom().rangeFloat(1.5f, 3.5f)};
        unfold();
        co_await WaitUntil{[this] { return folding_ == 0; }};
    }
}

// The breathing shake drives the same scale, so each panel's shake pauses while it
// unfolds and starts again once it is up.
void IconCasino::unfold() {
    folding_ = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
        Ref<View> panel = panels[i];
        if (!panel)
            continue;
        ++folding_;
        Tweens::killTarget(panel.get());
        panel->setLocalScale({1, 0});
        Tweens::scaleYTo(panel, 1, kUnfoldTime)
            .delay(kUnfoldStep * static_cast<float>(i))
            .onComplete([this, panel] {
                shake(panel);
                --folding_;
            });
    }
}
