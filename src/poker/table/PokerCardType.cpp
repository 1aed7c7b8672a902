/*
 * Slides the category panel in and out and lights at most one marker in it. Showing clears the old
 * markers before setting the new one, while hiding keeps the view active until the slide has
 * ended.
 */
#include "poker/table/PokerCardType.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void PokerCardType::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.view("panelContent", panelContent);
    binder.views("highCards", highCards);
}

void PokerCardType::OnShow(std::any value) {
    data = value;
    view().setAsLastSibling();
    if (panelContent) {
        Tweens::killTarget(panelContent.get());
        panelContent->setLocalPosition({kHiddenX, panelContent->localPosition().y});
        Tweens::moveXTo(panelContent, kShownX, kSlideSeconds);
    }
    host().playSound("Popup");
    hideMarkers();
    // The pointer form of any_cast gives null for another type instead of throwing, so a missing
    // or wrong value just leaves the markers off.
    const int* category = std::any_cast<int>(&value);
    if (category && *category >= 0 && *category < static_cast<int>(highCards.size()) &&
        highCards[*category])
        highCards[*category]->setActive(true);
}

void PokerCardType::OnHide() {
    // The slide can outlive the dialog, so its callback checks these Refs.
    Ref<View> self(&view());
    Ref<PokerCardType> dialog(this);
    auto close = [self, dialog] {
        if (dialog)
            dialog->hideMarkers();
        if (self)
            self->setActive(false);
    };
    if (!panelContent) {
        close();
        return;
    }
    Tweens::killTarget(panelContent.get());
    Tweens::moveXTo(panelContent, kHiddenX, kSlideSeconds).onComplete(close);
}

void PokerCardType::hideMarkers() {
    for (auto& marker : highCards) {
        if (marker)
            marker->setActive(false);
    }
}
