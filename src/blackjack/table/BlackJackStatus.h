#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A seat's status plate ("Bust"): unfolds from a line when a text is shown.
//
// File fields: "panel", "txtStatus".
class BlackJackStatus : public Behaviour {
  public:
    void bind(Binder& binder) override;

    // An empty text changes nothing.
    void OnStatus(const std::string& text);
    void OnClear();

    Ref<View> panel;
    Ref<Text> txtStatus;
};
