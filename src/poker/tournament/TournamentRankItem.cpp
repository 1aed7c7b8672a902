/*
 * Fills one standings row with place, nickname and chips, skipping labels that are not bound.
 */
#include "poker/tournament/TournamentRankItem.h"

#include "platform/core/Binder.h"

void TournamentRankItem::bind(Binder& binder) {
    binder.component("txtRank", txtRank);
    binder.component("txtNickname", txtNickname);
    binder.component("txtMoney", txtMoney);
}

void TournamentRankItem::ParseRank(int rank, const TournamentRoster::Entrant& model) {
    // The best entrant arrives as 0 and reads 1.
    if (txtRank)
        txtRank->setText(std::to_string(rank + 1));
    if (txtNickname)
        txtNickname->setText(model.nickname);
    if (txtMoney)
        txtMoney->setText(host().money(model.money));
}
