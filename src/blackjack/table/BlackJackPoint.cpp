/*
 * Hands the hand's total to TablePlate, which puts it in the panel's text; the panel and text come
 * from bind().
 */
#include "blackjack/table/BlackJackPoint.h"

#include "platform/core/Binder.h"
#include "table/TablePlate.h"

void BlackJackPoint::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtStatus", txtStatus);
}

void BlackJackPoint::OnPoint(const std::string& text) {
    TablePlate::Show(panel, txtStatus, text);
}

void BlackJackPoint::OnClear() {
    TablePlate::Hide(panel);
}
