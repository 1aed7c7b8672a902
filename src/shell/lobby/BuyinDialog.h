#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "shell/frame/BaseDialog.h"

class Slider;
class Text;

// Chooses how many coins the player takes to the poker cash table: a slider from 100
// to the whole balance (at most the chips a seat may hold), starting at the fraction chosen last
// time (half the balance the first time). The choice is remembered as that fraction in the player
// record; play hands the amount to JoinGameHelper and opens the table.
//
// File fields: "slider", "txtBuyin" (Text), and, when the template has them,
// "txtMin" and "txtMax" (the ends of the slider). Handlers offered: "ClickPlayGame"
// (and the base's "OnCloseDialog").
class BuyinDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Buyin/Buyin";
    static constexpr std::int64_t kMinBuyin = 100;
    // A stored fraction at or below this counts as none chosen yet.
    static constexpr float kUnsetRate = 0.01f;
    static constexpr float kFirstRate = 0.5f;

    void bind(Binder& binder) override;

    void OnShow(std::any data) override;
    void ParseData();
    void OnChangeBuyin(float m);
    void ClickPlayGame();

    Ref<Slider> slider;
    Ref<Text> txtBuyin;
    Ref<Text> txtMin;
    Ref<Text> txtMax;
    // The chosen buy-in.
    std::int64_t money = 0;
    bool isUpdateData = false;

  private:
    static std::int64_t balance();
    // The most the slider offers: the balance, or a seat's limit when that is less.
    static std::int64_t maxBuyin();
    // The slider works in float, which cannot hold every large amount: its value as
    // whole coins within the slider's ends.
    static std::int64_t coinsAt(float value);
    void showMoney();

    bool listening_ = false;
};
