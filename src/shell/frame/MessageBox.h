#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

enum class MESSAGETYPE { OK = 0, YES_NO = 1 };

using CallbackOk = std::function<void()>;

// The scene's modal message box ("GUI/MessageBox"): a title, a text and either one OK
// button or Yes / No. A second request while it is open replaces texts, type and
// callback.
//
// File fields: "panel", "txtTitle", "txtContent", "btnOk", "btnLeft" (Yes),
// "btnRight" (No). Handlers offered: "OnClickOk", "OnClickYes", "OnClickCancel".
class MessageBox : public Behaviour {
  public:
    static constexpr float kScaleSeconds = 0.3f;

    void bind(Binder& binder) override;

    void ShowMessageBox(const std::string& content, MESSAGETYPE type, CallbackOk callback);
    void ShowMessageBox(const std::string& title, const std::string& content, MESSAGETYPE type,
                        CallbackOk callback);
    void CloseMessageBox();

    // OK and Yes run the callback (once) and close; No closes without it.
    void OnClickOk();
    void OnClickYes();
    void OnClickCancel();

    const std::string& Title() const { return title; }
    const std::string& Content() const { return content; }
    MESSAGETYPE Type() const { return type; }

    Ref<View> panel;
    Ref<Text> txtTitle;
    Ref<Text> txtContent;
    Ref<Button> btnOk;
    Ref<Button> btnLeft;
    Ref<Button> btnRight;

  private:
    void OnShow();
    void OnHide();
    void Init();
    void Confirm();
    View& scaledView();

    std::string title;
    std::string content;
    MESSAGETYPE type = MESSAGETYPE::OK;
    CallbackOk callback;
};
