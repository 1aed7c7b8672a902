#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The total shown beside a blackjack hand; it unfolds from a line each time it changes.
//
// File fields: "panel", "txtStatus".
class BlackJackPoint : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void OnPoint(const std::string& text);
    void OnPoint(int point) { OnPoint(std::to_string(point)); }
    void OnClear();

    Ref<View> panel;
    Ref<Text> txtStatus;
};
