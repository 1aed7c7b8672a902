/*
 * Holds a cell's id and runs its pulse, a scale tween tagged with the symbol so that clearing or
 * destroying it can stop that tween.
 */
#include "slots/machines/ISlotSymbol.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void ISlotSymbol::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("imgSymbol", imgSymbol);
}

View& ISlotSymbol::scaledView() {
    return panel ? *panel : view();
}

void ISlotSymbol::OnParseData(int value) {
    id = value;
}

void ISlotSymbol::ShowSprite(std::shared_ptr<Sprite> sprite) {
    if (!imgSymbol)
        return;
    // Read before the move below, which can leave sprite empty.
    imgSymbol->view().setActive(sprite != nullptr);
    imgSymbol->setSprite(std::move(sprite));
}

void ISlotSymbol::OnWin() {
    Tweens::scaleTo(&scaledView(), kWinScale, kWinSeconds)
        .loops(kWinLoops, LoopType::Yoyo)
        .tag(this);
}

void ISlotSymbol::OnClear() {
    Tweens::killTag(this);
    // A pulse stopped midway leaves a scale between 1 and 1.3.
    scaledView().setLocalScale({1, 1});
}

void ISlotSymbol::onDestroy() {
    if (Engine::hasCurrent())
        Tweens::killTag(this);
}
