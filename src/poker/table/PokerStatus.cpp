/*
 * Shows what a seat just did or which blind it posts, on one plate that grows into view. Actions
 * and roles share the plate and its text, so the later of the two calls replaces the earlier. The
 * dealer marker is separate: roles and clearing change it, actions leave it alone.
 */
#include "poker/table/PokerStatus.h"

#include <string>

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void PokerStatus::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtStatus", txtStatus);
    binder.view("panelDealer", panelDealer);
}

int PokerStatus::statusTextId(PokerBetType type) {
    switch (type) {
        case PokerBetType::CHECK:
            return 3013;
        case PokerBetType::CALL:
            return 3012;
        case PokerBetType::RAISE:
            return 3014;
        case PokerBetType::ALLIN:
            return 3015;
        case PokerBetType::FOLD:
            return 3016;
        default:
            return 0;
    }
}

void PokerStatus::OnStatus(PokerBetType type) {
    if (type == PokerBetType::NONE) {
        HideLabel();
        return;
    }
    int textId = statusTextId(type);
    // A type without a text of its own still shows the plate, with an empty text, and plays the
    // sound.
    showLabel(textId ? host().text(textId) : "", true);
    host().playSound(std::string(pokerBetTypeName(type)));
}

void PokerStatus::OnRole(PokerRole role) {
    if (role == PokerRole::PLAYER) {
        HideLabel();
        return;
    }
    if (panelDealer)
        panelDealer->setActive(false);
    bool dealer = role == PokerRole::DEALER || role == PokerRole::DEALDER_BIGBLIND;
    if (dealer && panelDealer)
        panelDealer->setActive(true);
    // A plain dealer posts no blind, so the marker stands alone and the plate is hidden; a dealer
    // who is also big blind gets both.
    const char* text = role == PokerRole::SMALL_BLIND ? "SB"
                       : role == PokerRole::DEALER    ? nullptr
                                                      : "BB";
    if (text)
        showLabel(text, false);
    else
        HideLabel();
}

void PokerStatus::showLabel(const std::string& text, bool growVertically) {
    if (txtStatus)
        txtStatus->setText(text);
    if (!panel)
        return;
    // A growth still running from the previous label would go on changing the scale set below.
    Tweens::killTarget(panel.get());
    panel->setActive(true);
    if (growVertically) {
        // Both axes are set, so a plate stopped halfway along the other axis starts at full size
        // there.
        panel->setLocalScale({1, 0});
        Tweens::scaleYTo(panel, 1, kGrowSeconds);
    } else {
        panel->setLocalScale({0, 1});
        Tweens::scaleXTo(panel, 1, kGrowSeconds);
    }
}

void PokerStatus::HideLabel() {
    if (panel)
        panel->setActive(false);
}

void PokerStatus::OnClear() {
    HideLabel();
    if (panelDealer)
        panelDealer->setActive(false);
}
