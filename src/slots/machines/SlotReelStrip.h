#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "slots/machines/ISlotSymbol.h"

// What travels past the window while a reel spins, on the reel's moving panel: a copy
// of the old symbols where they stood (the result cells are already showing the new
// ones), a column of filler symbols, and a copy of the new symbols exactly one travel
// above the result cells, so the panel can snap back to rest without a visible jump.
// The copies are made from a symbol template on the first spin.
//
// File fields: "symbolTemplate" (path), "pitch" (distance between two symbols),
// "fillerIds" (the ids the filler column draws from).
class SlotReelStrip : public Behaviour {
  public:
    static constexpr float kBlurStretch = 1.18f;
    static constexpr float kBlurAlpha = 0.82f;

    void bind(Binder& binder) override;

    // The panel is about to move by displacement (local units, signed); results are the
    // result cells on the panel, already showing the new ids, oldIds what they showed.
    void OnTravelStart(const std::vector<Ref<ISlotSymbol>>& results, const std::vector<int>& oldIds,
                       float displacement);
    // The panel is back at rest: only the result cells show.
    void OnTravelEnd(const std::vector<Ref<ISlotSymbol>>& results);

    // The filler cells laid out for the last travel.
    size_t fillerCount() const { return fillers_.size(); }

    std::string symbolTemplate;
    float pitch = 130;
    std::vector<int> fillerIds;

  private:
    // Cells for copies standing offset away from the result cells.
    void Layout(const std::vector<Ref<ISlotSymbol>>& results, float offset);
    ISlotSymbol* MakeCell(Vec2 position);
    int NextFillerId();
    static void SetShown(const Ref<ISlotSymbol>& cell, bool shown);

    float laidOutFor_ = 0;
    std::vector<Ref<ISlotSymbol>> leaving_;
    std::vector<Ref<ISlotSymbol>> arriving_;
    std::vector<Ref<ISlotSymbol>> fillers_;
    // Fillers are decoration: their own small generator keeps the game's random
    // sequence, which decides outcomes, untouched.
    std::uint32_t fillerState_ = 0x9e3779b9u;
};
