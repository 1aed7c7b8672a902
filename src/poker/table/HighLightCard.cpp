/*
 * Switches between lit and shadowed, which exclude each other, and a neutral look with both
 * elements off, which Clear restores.
 */
#include "poker/table/HighLightCard.h"

void HighLightCard::HighCard(bool isHighLight) {
    if (panelHighLight)
        panelHighLight->setActive(isHighLight);
    if (panelShadow)
        panelShadow->setActive(!isHighLight);
}

void HighLightCard::Clear() {
    if (panelHighLight)
        panelHighLight->setActive(false);
    if (panelShadow)
        panelShadow->setActive(false);
}
