/*
 * Paints one calendar cell from the values its dialog passes in and runs the highlight's swing.
 * OnParseData may be called again for another day, since it sets both panels either way.
 */
#include "economy/DailyRewardItem.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void DailyRewardItem::bind(Binder& binder) {
    binder.view("panelDaily", panelDaily);
    binder.view("panelReward", panelReward);
    binder.component("txtMoney", txtMoney);
    binder.component("txtDay", txtDay);
    binder.handler("OnClickReward", [this](const std::string&) { OnClickReward(); });
}

void DailyRewardItem::OnParseData(int dayNumber, std::int64_t amount, bool isDaily, bool isReward) {
    day = dayNumber;
    money = amount;
    showHighlight(isDaily);
    if (panelReward)
        panelReward->setActive(isReward);
    if (txtDay)
        txtDay->setText(texts().fill(kDayId, std::to_string(day)));
    if (txtMoney)
        txtMoney->setText(host().money(money));
}

void DailyRewardItem::showHighlight(bool isDaily) {
    if (!panelDaily)
        return;
    // A cell reused for another day must not keep the swing of the last show.
    Tweens::killTarget(panelDaily.get());
    // Killing the tween leaves the panel at whatever angle it had reached, so the next swing needs
    // a fresh start from zero.
    panelDaily->setRotation(0);
    panelDaily->setActive(isDaily);
    if (isDaily)
        Tweens::rotateTo(panelDaily, kSwingDegrees, kSwingSeconds).loops(-1, LoopType::Yoyo);
}

// The swing loops without end (-1), so it has to be killed here when the cell is disabled.
void DailyRewardItem::onDisable() {
    if (panelDaily)
        Tweens::killTarget(panelDaily.get());
}
