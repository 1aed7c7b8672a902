#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The ticker strip: shows MessageRunManager's texts one at a time, dropping each in
// from 100 units above over 0.5 s, then after 0.5 s scrolling it left for 10 s until
// it has left the strip, then asking for the next.
//
// File fields: "txtMessage" (the moving label, a child of the strip), "size" (the
// strip's width, 1080 by default).
class MessageRun : public Behaviour {
  public:
    static constexpr float kDropHeight = 100;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kPauseSeconds = 0.5f;
    static constexpr float kScrollSeconds = 10;

    void bind(Binder& binder) override;

    // Scrolls the label out to the left, then OnFinish.
    void OnStart();
    // Takes the next text and drops it in, then OnStart.
    void OnFinish();

    Ref<Text> txtMessage;
    float size = 1080;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    // The label's width on one line.
    float preferredWidth();
};
