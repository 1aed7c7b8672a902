/*
 * Runs one reel's travel as a tween on the panel, or on its own view when there is none. The cells
 * take the result when the tween starts, and the strip is told which ids they replace. The end
 * puts the view back at the origin before the callback runs.
 */
#include "slots/machines/ISlotGroup.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "platform/services/Log.h"
#include "slots/rules/SlotRule.h"

void ISlotGroup::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.components("symbols", symbols);
    binder.component("strip", strip);
}

View& ISlotGroup::travellingView() {
    return panel ? *panel : view();
}

void ISlotGroup::OnSpin(const std::vector<int>& datas, int reelIndex, float position, float time,
                        OnCallbackFinishSpin finished) {
    index = reelIndex;
    callback = std::move(finished);
    View& moving = travellingView();
    // A tween still running on this view would fight the new one over its height.
    Tweens::killTarget(&moving);
    Ref<ISlotGroup> self(this);
    Tweens::moveYTo(&moving, position, time)
        .ease(Ease::Linear)
        .delay(static_cast<float>(reelIndex) * kStartStagger)
        .onStart([self, datas, position] {
            if (self)
                self->ShowResult(datas, position);
        })
        .onComplete([self] {
            if (self)
                self->OnFinishSpin();
        });
}

void ISlotGroup::ShowResult(const std::vector<int>& datas, float position) {
    // The ids are read before OnShow overwrites them; a missing cell counts as 0, so the list
    // stays aligned with symbols.
    std::vector<int> oldIds;
    for (const auto& symbol : symbols)
        oldIds.push_back(symbol ? symbol->getId() : 0);
    OnShow(datas);
    if (strip)
        strip->OnTravelStart(symbols, oldIds, position);
}

void ISlotGroup::OnShow(const std::vector<int>& datas) {
    // The shorter list sets the end: three datas on four cells leave the fourth as it was.
    for (size_t i = 0; i < datas.size() && i < symbols.size(); ++i) {
        if (symbols[i])
            symbols[i]->OnParseData(datas[i]);
    }
}

void ISlotGroup::OnFinishSpin() {
    // The view is at rest before the callback, so a spin started from there begins at the origin.
    travellingView().setLocalPosition({0, 0});
    if (strip)
        strip->OnTravelEnd(symbols);
    if (callback)
        callback(index);
}

void ISlotGroup::OnWin(int row) {
    if (row < 0 || row >= static_cast<int>(symbols.size())) {
        Log::debug("K LAY DUOC REEL WIN: {}", row);
        return;
    }
    if (symbols[static_cast<size_t>(row)])
        symbols[static_cast<size_t>(row)]->OnWin();
}

void ISlotGroup::OnWinFreeSpin() {
    for (const auto& symbol : symbols) {
        if (symbol && symbol->getId() == SlotRule::SYMBOL_SCATTER)
            symbol->OnWin();
    }
}

void ISlotGroup::OnClear() {
    for (const auto& symbol : symbols) {
        if (symbol)
            symbol->OnClear();
    }
}

void ISlotGroup::onDisable() {
    // A travel cut short leaves the strip's copies standing; put the reel at rest.
    if (Engine::hasCurrent())
        Tweens::killTarget(&travellingView());
    travellingView().setLocalPosition({0, 0});
    if (strip)
        strip->OnTravelEnd(symbols);
}
