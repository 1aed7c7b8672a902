/*
 * Writes one player's name, coins and place into whichever of the three labels are bound.
 */
#include "shell/profile/RankItem.h"

#include "platform/core/Binder.h"
#include "shell/frame/GameUtils.h"

void RankItem::bind(Binder& binder) {
    binder.component("txtNickname", txtNickname);
    binder.component("txtMoney", txtMoney);
    binder.component("txtRank", txtRank);
}

void RankItem::OnParseData(const std::string& nickname, int rank, std::int64_t money) {
    if (txtNickname)
        txtNickname->setText(nickname);
    if (txtMoney)
        txtMoney->setText(GameUtils::FormatMoneyDot(money, "."));
    // Widened before adding, so the largest int cannot overflow; rank 0 shows "1".
    if (txtRank)
        txtRank->setText(std::to_string(static_cast<std::int64_t>(rank) + 1));
}
