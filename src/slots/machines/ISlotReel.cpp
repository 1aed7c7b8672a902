/*
 * Passes a reel's calls on to its group and turns the end of the group's travel into the machine's
 * callback, run for the last index alone.
 */
#include "slots/machines/ISlotReel.h"

#include "platform/core/Binder.h"

void ISlotReel::bind(Binder& binder) {
    binder.component("group", group);
}

void ISlotReel::OnSpin(const std::vector<int>& datas, int index, int reelCount, float position,
                       float time, OnFinishReelSpin finished) {
    callback = std::move(finished);
    // Five reels give 4, the index OnFinishSpin compares with.
    maxReel = reelCount - 1;
    if (!group)
        return;
    // The travel ends after this call has returned, so the reference is tested again before use.
    Ref<ISlotReel> self(this);
    group->OnSpin(datas, index, position, time, [self](int stopped) {
        if (self)
            self->OnFinishSpin(stopped);
    });
}

void ISlotReel::OnFinishSpin(int index) {
    if (index == maxReel && callback)
        callback();
}

void ISlotReel::OnShow(const std::vector<int>& datas) {
    if (group)
        group->OnShow(datas);
}

void ISlotReel::OnWin(int row) {
    if (group)
        group->OnWin(row);
}

void ISlotReel::OnWinFreeSpin() {
    if (group)
        group->OnWinFreeSpin();
}

void ISlotReel::OnClear() {
    if (group)
        group->OnClear();
}
