#pragma once

#include "economy/ShopModel.h"
#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One product card of the shop: bonus, coin amounts, the store's price and, for a
// no-ads product, its badge; the buy button starts the purchase.
//
// File fields: "txtFree", "txtCost", "txtChip", "txtMoney", "panelNoads", and for the
// look only "imgPack" (the pack picture) and "panelBest" (the best-value badge).
// Handler offered: "OnClick".
class ShopItem : public Behaviour, public GameHostClient {
  public:
    static constexpr const char* kFreeSuffix = "%\nFREE";
    static constexpr int kPackPictures = 6;

    void bind(Binder& binder) override;

    void OnParseData(const ShopModel& model);
    // The pack picture for the card's place in the list (from 1, the last picture for
    // any after it) and whether it carries the best-value badge.
    void SetLook(int place, bool best);
    void OnClick();

    Ref<Text> txtFree;
    Ref<Text> txtCost;
    Ref<Text> txtChip;
    Ref<Text> txtMoney;
    Ref<View> panelNoads;
    Ref<Image> imgPack;
    Ref<View> panelBest;
    ShopModel data;
};
