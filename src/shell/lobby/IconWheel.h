#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "shell/lobby/IconGame.h"

class View;

// The lucky-wheel tile: its wheel turns without end, a badge counts the free
// tickets ("{0} Free", hidden when there are none) and a click opens the wheel.
//
// File fields: "circle" (the turning view), "txtTicket" (the badge's label; the badge
// is its parent).
class IconWheel : public IconGame {
  public:
    static constexpr float kTurnTime = 1.5f;
    static constexpr float kTurnDegrees = 180;
    static constexpr int kTicketTextId = 1341;

    Ref<View> circle;
    Ref<Text> txtTicket;

    void bind(Binder& binder) override;
    void Init() override;
    void OnClear() override;
    void OnClick() override;

  protected:
    void update(float dt) override;

  private:
    void showTickets();
};
