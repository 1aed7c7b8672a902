#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/ChatType.h"

// The chat bubble over a seat: a text or an emoji picture pops up, stays two seconds
// and shrinks away. A new message cuts the running one short.
//
// File fields: "panel" (the text bubble), "txtMessage", "imgEmoji" (optional).
class IChat : public Behaviour {
  public:
    static constexpr const char* kEmojiFolder = "Users/Chats/";
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kStaySeconds = 2.0f;

    void bind(Binder& binder) override;

    void OnChat(const std::string& message, ChatType chatType, float timeDelay);
    void OnClear();

    Ref<View> panel;
    Ref<Text> txtMessage;
    Ref<Image> imgEmoji;
    SequenceId seq = 0;

  private:
    // The view that pops for this message, or null when nothing is to be shown.
    View* prepareEmoji(const std::string& message);
    View* prepareMessage(const std::string& message);
    void stopRunning();
    Sequence PopBubble(Ref<View> bubble, float timeDelay);
};
