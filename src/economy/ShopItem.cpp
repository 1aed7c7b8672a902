/*
 * Shows one product and starts its purchase. OnParseData keeps a copy of the product and fills the
 * views that are bound; OnClick later buys by that copy's id, so the data must be set before a
 * click.
 */
#include "economy/ShopItem.h"

#include <algorithm>
#include <string>

#include "base/MoneyArithmetic.h"
#include "economy/IAPManager.h"
#include "platform/core/Binder.h"
#include "shell/frame/GameUtils.h"

void ShopItem::bind(Binder& binder) {
    binder.component("txtFree", txtFree);
    binder.component("txtCost", txtCost);
    binder.component("txtChip", txtChip);
    binder.component("txtMoney", txtMoney);
    binder.view("panelNoads", panelNoads);
    binder.component("imgPack", imgPack);
    binder.view("panelBest", panelBest);
    binder.handler("OnClick", [this](const std::string&) { OnClick(); });
}

void ShopItem::OnParseData(const ShopModel& model) {
    data = model;
    if (panelNoads)
        panelNoads->setActive(model.noads == 1);
    // A bonus of 20 reads "20%" with "FREE" on the line below.
    if (txtFree)
        txtFree->setText(Texts::PlainNumber(model.free) + kFreeSuffix);
    if (txtCost)
        txtCost->setText(host().money(MoneyArithmetic::wholeCoins(model.cost)));
    if (txtChip)
        txtChip->setText(host().money(MoneyArithmetic::wholeCoins(model.chip)));
    // The price comes from the shop manager by product id, not from the model's cost, which is
    // shown as a coin amount. Without a manager the label is emptied.
    if (txtMoney) {
        IAPManager* shop = IAPManager::Instance();
        txtMoney->setText(shop ? shop->GetLocalPrice(model.id) : std::string());
    }
}

void ShopItem::SetLook(int place, bool best) {
    // Place 8 uses picture 6, and a place below 1 would use picture 1.
    int picture = std::clamp(place, 1, kPackPictures);
    if (imgPack)
        imgPack->setSprite("GUI/Common/Art/shop_pack_" + std::to_string(picture));
    if (panelBest)
        panelBest->setActive(best);
}

void ShopItem::OnClick() {
    if (IAPManager* shop = IAPManager::Instance())
        shop->BuyProductID(data.id);
}
