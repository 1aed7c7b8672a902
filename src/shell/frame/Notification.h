#pragma once

#include <stack>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"

// The scene's toast ("GUI/Notification"): the panel slides down to y 330, stays a
// second and slides back up to 450. Texts that arrive while one shows wait on a
// stack and are shown afterwards, newest first.
//
// File fields: "panel" (the strip that slides), "txtContent".
class Notification : public Behaviour {
  public:
    static constexpr float SHOWN_Y = 330;
    static constexpr float HIDDEN_Y = 450;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kStaySeconds = 1.0f;

    void bind(Binder& binder) override;

    void ShowNotification(const std::string& content);
    // True when no toast is on screen.
    bool isGetComplete() const { return isComplete; }

    Ref<View> panel;
    Ref<Text> txtContent;
    bool isComplete = true;
    std::string content;
    std::stack<std::string> contents;

  private:
    // The panel, or the toast's own view without one.
    Ref<View> slidingView();
    void OnShow();
    void OnHide();
    void OnComplete();
};
