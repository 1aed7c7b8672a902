#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The point shown beside a baccarat hand; it unfolds from a line each time it changes.
//
// File fields: "panel", "txtStatus".
class BaccaratPoint : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void OnPoint(int point);
    void OnClear();

    Ref<View> panel;
    Ref<Text> txtStatus;
};
