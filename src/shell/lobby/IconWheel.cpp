/*
 * Spins the wheel while the tile is shown, keeps the ticket badge current and opens the wheel on a
 * click. The spin belongs to Init and OnClear, while the badge is refreshed from the player record
 * on each update. So a changed ticket count shows without anyone telling the tile.
 */
#include "shell/lobby/IconWheel.h"

#include <string>

#include "account/UserData.h"
#include "host/Texts.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "platform/core/View.h"
#include "shell/startup/LanguageManager.h"
#include "table/JoinGameHelper.h"

void IconWheel::bind(Binder& binder) {
    IconGame::bind(binder);
    binder.view("circle", circle);
    binder.component("txtTicket", txtTicket);
}

void IconWheel::Init() {
    IconGame::Init();
    if (!circle)
        return;
    // OnClear leaves the wheel at whatever angle it had, so the turn is started from 0 again.
    circle->setRotation(0);
    // Half a turn of an eight-fold wheel looks the same, so restarting shows no jump.
    Tweens::rotateTo(circle, kTurnDegrees, kTurnTime)
        .ease(Ease::Linear)
        .loops(-1, LoopType::Restart);
}

void IconWheel::OnClear() {
    IconGame::OnClear();
    if (circle)
        Tweens::killTarget(circle.get());
}

void IconWheel::OnClick() {
    if (JoinGameHelper* helper = JoinGameHelper::Instance())
        helper->OnJoinWheel();
}

void IconWheel::update(float) {
    showTickets();
}

void IconWheel::showTickets() {
    if (!txtTicket)
        return;
    // The parent is switched rather than the label, so the whole badge disappears with the text.
    View* badge = txtTicket->view().parent();
    if (!badge)
        return;
    const UserData* data = UserData::Instance();
    // A missing player record counts as no tickets.
    const int tickets = data ? data->UserStatistics.WheelLuckyTicket : 0;
    if (tickets <= 0) {
        badge->setActive(false);
        return;
    }
    badge->setActive(true);
    const LanguageManager* language = LanguageManager::Instance();
    // Without a LanguageManager, 3 tickets read "3 Free".
    const std::string format = language ? language->GetString(kTicketTextId) : "{0} Free";
    txtTicket->setText(Texts::Fill(format, std::to_string(tickets)));
}
