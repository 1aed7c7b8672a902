#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "slots/machines/ISlotSymbol.h"
#include "slots/machines/SlotReelStrip.h"

// Told when a reel's travel has ended, with the reel's index.
using OnCallbackFinishSpin = std::function<void(int index)>;

// The moving part of a reel: its panel travels, its symbol cells (top row first) take
// the result when the travel starts and pulse when they are part of a win.
//
// File fields: "panel", "symbols" (views with an ISlotSymbol), "strip" (an optional
// SlotReelStrip on the panel drawing what passes during the travel).
class ISlotGroup : public Behaviour {
  public:
    // Reel i starts this long after reel 0.
    static constexpr float kStartStagger = 0.2f;

    void bind(Binder& binder) override;

    // Moves the panel to height position over time seconds, linearly, after
    // index x kStartStagger; the cells show datas when it starts and callback(index)
    // runs once the panel is back at rest.
    virtual void OnSpin(const std::vector<int>& datas, int index, float position, float time,
                        OnCallbackFinishSpin callback);
    virtual void OnFinishSpin();

    // Shows datas at once, without travelling (the reel at rest when the machine opens).
    void OnShow(const std::vector<int>& datas);
    // Pulses the cell of that row; a row outside the cells is only logged.
    void OnWin(int row);
    // Pulses every cell showing the scatter.
    void OnWinFreeSpin();
    // Stops every pulse.
    void OnClear();

    Ref<View> panel;
    std::vector<Ref<ISlotSymbol>> symbols;
    Ref<SlotReelStrip> strip;

  protected:
    void onDisable() override;

  private:
    View& travellingView();
    void ShowResult(const std::vector<int>& datas, float position);

    int index = 0;
    OnCallbackFinishSpin callback;
};
