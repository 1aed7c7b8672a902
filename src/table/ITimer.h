#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// A seat's turn time as a filling picture. A display only: running past the total
// triggers nothing, the table waits for the player's action.
//
// File fields: "imgTimer" (an Image with a fill method).
class ITimer : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void OnTurn(float current, float total);
    void OnEndTurn();
    void OnClear();

    Ref<Image> imgTimer;
    float currentTime = 0;
    float totalTime = 0;
    bool isTurn = false;

  protected:
    void update(float dt) override;

  private:
    void showFill(float amount);
};
