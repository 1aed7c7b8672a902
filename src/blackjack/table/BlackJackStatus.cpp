#include "blackjack/table/BlackJackStatus.h"

#include "platform/core/Binder.h"
#include "table/TablePlate.h"

// Both show and hide work on the refs tied here.
void BlackJackStatus::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtStatus", txtStatus);
}

void BlackJackStatus::OnStatus(const std::string& text) {
    // Returning without a call leaves an earlier plate standing; OnClear is what hides it.
    if (!text.empty())
        TablePlate::Show(panel, txtStatus, text);
}

void BlackJackStatus::OnClear() {
    TablePlate::Hide(panel);
}
