/*
 * Works on the machine's own line list by reference: lines are built if absent, found by id and
 * switched on or off.
 */
#include "slots/machines/SlotLineBoard.h"

void SlotLineBoard::DrawIfMissing(const Line& lines) {
    // Lines already there, from the machine's file or an earlier call, are kept.
    if (lines_.empty() && drawer_)
        lines_ = drawer_->Build(lines);
}

void SlotLineBoard::HideAll() {
    for (const auto& line : lines_) {
        if (line)
            line->OnClear();
    }
}

void SlotLineBoard::ShowActive(const std::vector<int>& ids) {
    for (int id : ids) {
        if (ISlotLine* line = Find(id))
            line->OnWin();
    }
}

ISlotLine* SlotLineBoard::ShowInstead(ISlotLine* shown, int id) {
    if (shown)
        shown->OnClear();
    ISlotLine* line = Find(id);
    if (line)
        line->OnWin();
    return line;
}

ISlotLine* SlotLineBoard::Find(int id) const {
    // With duplicate ids the first line is taken.
    for (const auto& line : lines_) {
        if (line && line->id == id)
            return line.get();
    }
    return nullptr;
}
