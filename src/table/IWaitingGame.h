#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// The view a table shows while it waits for players.
//
// File fields: "panel".
class IWaitingGame : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void OnShowWaiting(bool isWaiting);

    Ref<View> panel;
};
