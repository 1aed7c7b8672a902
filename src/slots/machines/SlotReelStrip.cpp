/*
 * Dresses a reel's moving panel for one travel. OnTravelStart has Layout place the copies and
 * fillers, hides the result cells through their alpha and gives the copies their symbols;
 * OnTravelEnd reverses this. The two must be called in pairs, or the result cells stay invisible.
 * Between travels the cells are only hidden; they are made anew when the distance or the number of
 * result cells changes.
 */
#include "slots/machines/SlotReelStrip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

void SlotReelStrip::bind(Binder& binder) {
    binder.value("symbolTemplate", symbolTemplate);
    binder.value("pitch", pitch);
    binder.value("fillerIds", fillerIds);
}

ISlotSymbol* SlotReelStrip::MakeCell(Vec2 position) {
    if (symbolTemplate.empty())
        return nullptr;
    View* cell = Engine::current().resources().instantiate(symbolTemplate, view());
    if (!cell)
        return nullptr;
    cell->setLocalPosition(position);
    ISlotSymbol* symbol = cell->getComponent<ISlotSymbol>();
    // A template without a symbol component is of no use here, so its view is removed again and
    // the caller gets null.
    if (!symbol)
        cell->destroy();
    return symbol;
}

void SlotReelStrip::Layout(const std::vector<Ref<ISlotSymbol>>& results, float offset) {
    if (laidOutFor_ == offset && arriving_.size() == results.size())
        return;
    for (auto* list : {&leaving_, &arriving_, &fillers_}) {
        for (auto& cell : *list) {
            if (cell)
                cell->view().destroy();
        }
        list->clear();
    }
    laidOutFor_ = offset;
    float lowest = 0;
    float highest = 0;
    bool first = true;
    for (const auto& result : results) {
        if (!result)
            continue;
        Vec2 at = result->view().localPosition();
        lowest = first ? at.y : std::min(lowest, at.y);
        highest = first ? at.y : std::max(highest, at.y);
        first = false;
        leaving_.emplace_back(MakeCell(at));
        arriving_.emplace_back(MakeCell({at.x, at.y + offset}));
    }
    // A pitch of zero would keep the loop below from ending.
    if (first || pitch <= 0)
        return;
    // The window sweeps the band between the result cells and their copies.
    float direction = offset < 0 ? -1.0f : 1.0f;
    // Starts one pitch past the old symbols and stops one pitch short of the new ones. With
    // results at 130, 0 and -130, a pitch of 130 and an offset of 1300, the new copies stand at
    // 1430, 1300 and 1170, and seven fillers run from 260 to 1040.
    float from = direction > 0 ? highest + pitch : lowest - pitch;
    float to = direction > 0 ? lowest + offset - pitch : highest + offset + pitch;
    float x = results.front() ? results.front()->view().localPosition().x : 0;
    // The half unit of slack keeps the last filler when repeated adding has drifted slightly past
    // the end.
    for (float y = from; direction * (to - y) >= -0.5f; y += direction * pitch)
        fillers_.emplace_back(MakeCell({x, y}));
}

int SlotReelStrip::NextFillerId() {
    if (fillerIds.empty())
        return 0;
    // Unsigned overflow wraps, as the generator needs. The low bits of such a generator repeat
    // quickly, so they are shifted out before the remainder is taken.
    fillerState_ = fillerState_ * 1664525u + 1013904223u;
    return fillerIds[(fillerState_ >> 8) % fillerIds.size()];
}

void SlotReelStrip::SetShown(const Ref<ISlotSymbol>& cell, bool shown) {
    if (cell)
        cell->view().setActive(shown);
}

void SlotReelStrip::OnTravelStart(const std::vector<Ref<ISlotSymbol>>& results,
                                  const std::vector<int>& oldIds, float displacement) {
    // What shows at the end of the travel stands that far the other way.
    Layout(results, -displacement);
    for (size_t i = 0; i < results.size(); ++i) {
        if (results[i])
            results[i]->view().setAlpha(0);
        if (i < leaving_.size() && leaving_[i]) {
            SetShown(leaving_[i], true);
            leaving_[i]->OnParseData(i < oldIds.size() ? oldIds[i] : 0);
        }
        if (i < arriving_.size() && arriving_[i]) {
            SetShown(arriving_[i], true);
            arriving_[i]->OnParseData(results[i] ? results[i]->getId() : 0);
        }
    }
    for (auto& filler : fillers_) {
        SetShown(filler, true);
        if (!filler)
            continue;
        filler->OnParseData(NextFillerId());
        // Drawn a little stretched and faded, the column reads as moving fast.
        filler->view().setLocalScale({1, kBlurStretch});
        filler->view().setAlpha(kBlurAlpha);
    }
}

void SlotReelStrip::OnTravelEnd(const std::vector<Ref<ISlotSymbol>>& results) {
    for (const auto& result : results) {
        if (result)
            result->view().setAlpha(1);
    }
    for (auto* list : {&leaving_, &arriving_, &fillers_}) {
        for (auto& cell : *list)
            SetShown(cell, false);
    }
}
