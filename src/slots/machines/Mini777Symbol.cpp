/*
 * Stores the id through the base class and also writes it as text when a text field is bound.
 */
#include "slots/machines/Mini777Symbol.h"

#include <string>

#include "platform/core/Binder.h"

void Mini777Symbol::bind(Binder& binder) {
    ISlotSymbol::bind(binder);
    binder.component("txtSymbols", txtSymbols);
}

void Mini777Symbol::OnParseData(int value) {
    ISlotSymbol::OnParseData(value);
    if (txtSymbols)
        txtSymbols->setText(std::to_string(value));
}
