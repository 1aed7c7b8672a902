#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "slots/machines/ISlotGroup.h"

// The machine's end-of-spin handler.
using OnFinishReelSpin = std::function<void()>;

// One reel of a slot machine (the five-reel machines and the mini 777 alike). Every reel
// travels equally long and starts a little after the one before, so the last reel stops
// last: only it calls the machine back.
//
// File fields: "group" (the reel's ISlotGroup).
class ISlotReel : public Behaviour {
  public:
    void bind(Binder& binder) override;

    virtual void OnSpin(const std::vector<int>& datas, int index, int maxReel, float position,
                        float time, OnFinishReelSpin callback);
    virtual void OnFinishSpin(int index);
    // Shows the symbols at once, without a spin.
    void OnShow(const std::vector<int>& datas);
    virtual void OnWin(int row);
    virtual void OnWinFreeSpin();
    virtual void OnClear();

    Ref<ISlotGroup> group;

  private:
    OnFinishReelSpin callback;
    // 0-based index of the last reel.
    int maxReel = 0;
};
