#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// The player's two sets of controls: the betting ones (chips, clear, deal) and the
// ones of his turn (hit, stand, double).
//
// File fields: "panelStart", "panelBet" (lists of views).
class BlackJackController : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void ShowStart(bool isShow);
    void ShowBet(bool isShow);
    void HideAll() {
        ShowStart(false);
        ShowBet(false);
    }

    std::vector<Ref<View>> panelStart;
    std::vector<Ref<View>> panelBet;
};
