#pragma once

#include <any>
#include <string>
#include <vector>

#include "economy/ShopItem.h"
#include "economy/ShopModel.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "shell/frame/BaseDialog.h"

// The coin shop: one card per product of the table, in table order, with the store's
// prices. Every show builds the cards afresh; a hide destroys them.
//
// File fields: "panelShop" (the scrolling content), "item" (the card template path).
class ShopDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Shop/Shop";
    static constexpr float kRowHeight = 85;

    void bind(Binder& binder) override;

    void OnShow(std::any data) override;
    void OnHide() override;

    std::vector<ShopModel> shopConfigs;
    Ref<View> panelShop;
    std::string item;
    std::vector<Ref<ShopItem>> shops;

  private:
    void clearCards();
    void addCard(const ShopModel& row, int place, bool best);
};
