/*
 * Puts a given text into one line's label, if the label is bound.
 */
#include "poker/tournament/TournamentInfoItem.h"

#include "platform/core/Binder.h"

void TournamentInfoItem::bind(Binder& binder) {
    binder.component("txtInfo", txtInfo);
}

void TournamentInfoItem::ParseInfo(const std::string& text) {
    if (txtInfo)
        txtInfo->setText(text);
}
