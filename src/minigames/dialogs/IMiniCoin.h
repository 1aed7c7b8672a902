#pragma once

#include <cstdint>
#include <functional>

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The floating coin label of a mini game: "+1.234" rises and fades away.
//
// File fields: "panel" (the label that moves), "txtMoney".
class IMiniCoin : public Behaviour, public GameHostClient {
  public:
    static constexpr float kRise = 150.0f;
    static constexpr float kRiseSeconds = 1.0f;

    void bind(Binder& binder) override;

    virtual void OnShowCoin(std::int64_t money, std::function<void()> callback = nullptr);

    Ref<View> panel;
    Ref<Text> txtMoney;

  private:
    bool isComplete = true;
};
