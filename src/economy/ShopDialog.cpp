/*
 * Builds the shop's cards from a copy of IAPManager's product list. A show clears old cards, sizes
 * the panel, picks the best offer and adds a card per product, with the loading display on
 * meanwhile; a hide destroys the cards.
 */
#include "economy/ShopDialog.h"

#include <algorithm>

#include "economy/IAPManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "shell/frame/GameManager.h"

void ShopDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.view("panelShop", panelShop);
    binder.value("item", item);
}

void ShopDialog::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    GameManager* manager = GameManager::Instance();
    manager->OnShowLoading(true);
    clearCards();
    IAPManager* shop = IAPManager::Instance();
    shopConfigs = shop ? shop->shopConfigs : std::vector<ShopModel>();
    // With no products or no shop manager the panel keeps its size and stays without cards, but
    // the loading display is still turned off below.
    if (panelShop && !shopConfigs.empty()) {
        panelShop->setSize(
            {panelShop->size().x, kRowHeight * static_cast<float>(shopConfigs.size())});
        // The largest bonus wins the badge, and max_element returns the first of equals: with free
        // at 0, 20, 50 and 50 the third card gets it.
        auto best = std::max_element(
            shopConfigs.begin(), shopConfigs.end(),
            [](const ShopModel& a, const ShopModel& b) { return a.free < b.free; });
        // Places count from 1, so the first card is "Pack1".
        for (size_t i = 0; i < shopConfigs.size(); ++i)
            addCard(shopConfigs[i], static_cast<int>(i) + 1, shopConfigs.begin() + i == best);
    }
    manager->OnShowLoading(false);
}

void ShopDialog::addCard(const ShopModel& row, int place, bool best) {
    View* built = Engine::current().resources().instantiate(item, *panelShop);
    ShopItem* card = built ? built->getComponent<ShopItem>() : nullptr;
    // Covers both a template that could not be built and one without the component; the other
    // cards are still added.
    if (!card) {
        Log::error("ShopDialog: card template {} has no ShopItem", item);
        if (built)
            built->destroy();
        return;
    }
    // Scripts and tests tell the cards apart by their place.
    built->setName("Pack" + std::to_string(place));
    built->setActive(true);
    card->OnParseData(row);
    card->SetLook(place, best);
    shops.emplace_back(card);
}

void ShopDialog::clearCards() {
    for (const Ref<ShopItem>& card : shops) {
        if (card)
            card->view().destroy();
    }
    shops.clear();
}

void ShopDialog::OnHide() {
    clearCards();
    BaseDialog::OnHide();
}
